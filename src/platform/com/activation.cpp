/*
 * Turns a ProgID into a class identifier, and that into an object. Classes of the program come
 * from a map of makers; all others come from a library whose path the registry holds. A
 * registration fills the map and its destructor empties it again, so it has to be alive when the
 * object is asked for.
 */
#include "platform/com/activation.h"

#include "platform/com/registry.h"

#include <dlfcn.h>

namespace zembrolin {

namespace {

std::map<TGuid, TObjectMaker> ProgramClasses;

} // namespace

TClassRegistration::TClassRegistration(const TGuid& classId, TObjectMaker make, std::string progId)
    : FClassId(classId), FProgId(std::move(progId))
{
    // A duplicate throws before the constructor ends, so its destructor does not run and the first
    // registration keeps its maker and its ProgID.
    if (!ProgramClasses.emplace(classId, std::move(make)).second)
        throw EOleError(E_INVALIDARG, "The class " + classId.Text() + " is registered already");
    if (!FProgId.empty())
        ClassesRoot().Write(FProgId + "\\Clsid", "", classId.Text());
}

TClassRegistration::~TClassRegistration()
{
    ProgramClasses.erase(FClassId);
    ClassesRoot().DeleteTree(FProgId);
}

// RTLD_NOW makes an unresolved function fail here rather than at some later call.
TComLibrary::TComLibrary(const std::string& path) : FHandle(dlopen(path.c_str(), RTLD_NOW))
{
    if (!FHandle)
        throw EOleError(E_FAIL, dlerror());
}

template <class TFunction>
TFunction* TComLibrary::Export(const char* name) const
{
    void* address = dlsym(FHandle, name);
    if (!address)
        throw EOleError(E_FAIL, dlerror());
    // Nothing checks this cast: TFunction has to match the signature that the library was built
    // with.
    return reinterpret_cast<TFunction*>(address);
}

HResult TComLibrary::GetClassObject(const TGuid& classId, TComPtr<IClassFactory>& factory) const
{
    using TFunction = HResult(const TGuid&, TComPtr<IClassFactory>&);
    return Export<TFunction>("DllGetClassObject")(classId, factory);
}

HResult TComLibrary::CanUnloadNow() const
{
    return Export<HResult()>("DllCanUnloadNow")();
}

HResult TComLibrary::RegisterServer() const
{
    return Export<HResult()>("DllRegisterServer")();
}

HResult TComLibrary::UnregisterServer() const
{
    return Export<HResult()>("DllUnregisterServer")();
}

TGuid ProgIDToClassID(std::string_view progId)
{
    if (const auto classId = ClassesRoot().Read(std::string(progId) + "\\Clsid"))
        return TGuid(*classId);
    throw EOleError(E_NOCLASS, "No class has the ProgID " + std::string(progId));
}

TComPtr<IUnknown> CreateComObject(const TGuid& classId)
{
    // The program's own classes win, even when the registry names a library for the same
    // identifier.
    if (const auto offered = ProgramClasses.find(classId); offered != ProgramClasses.end())
        return offered->second();
    const auto path = ClassesRoot().Read(ClassKey(classId) + "\\InprocServer32");
    if (!path)
        throw EOleError(E_NOCLASS, "The class " + classId.Text() + " is not registered");
    TComPtr<IClassFactory> factory;
    // The temporary TComLibrary closes no handle when it goes, so the factory's code is still
    // loaded on the next line.
    OleCheck(TComLibrary(*path).GetClassObject(classId, factory));
    return OleCheck(factory->CreateInstance());
}

} // namespace zembrolin
