// What loading the library prepares, and the four functions through which it is reached.

#include "arcmap/button.h"
#include "arcmap/extension.h"
#include "arcmap/registration.h"
#include "arcmap/toolbar.h"
#include "ui/forms/windowed_notifier.h"

#include <map>

namespace zembrolin {

namespace {

// Has to stand before NotifierScope, which refers to it: objects of one source file are built in
// this order and destroyed in reverse.
TWindowedNotifier Notifier;
const TNotifierScope NotifierScope(Notifier);

const std::map<TGuid, TComPtr<IClassFactory>> Factories = {
    {ZembrolinButton.Id, MakeCom<TAutoObjectFactory<TZembrolinButton>>()},
    {ZembrolinExtension.Id, MakeCom<TAutoObjectFactory<TZembrolinExtension>>()},
    {ZembrolinToolbar.Id, MakeCom<TAutoObjectFactory<TZembrolinToolbar>>()}};

template <class TStep>
bool Succeeds(const TStep& step)
{
    return !Failed(SafeCall(step));
}

} // namespace

#pragma GCC visibility push(default)
extern "C" {

// An unknown class leaves factory untouched; the exception stays inside SafeCall and comes out as
// a failure code.
HResult DllGetClassObject(const TGuid& classId, TComPtr<IClassFactory>& factory)
{
    return SafeCall([&] {
        if (!Factories.contains(classId))
            throw EOleError(E_NOCLASS, "The library has no class " + classId.Text());
        factory = Factories.at(classId);
    });
}

HResult DllCanUnloadNow()
{
    // The factories live as long as the library and are counted as objects themselves. With three
    // of them, a count of 3 means that no other object is alive.
    return std::cmp_equal(ModuleObjectCount, Factories.size()) ? S_OK : S_FALSE;
}

HResult DllRegisterServer()
{
    // Both steps run before their results are combined, so a failed server entry does not keep the
    // categories from being written. The address of Factories serves to find the file of this
    // module.
    const bool server = Succeeds([] { RegisterServer(TypeLibrary, ModuleFileName(&Factories)); });
    const bool categories = Succeeds([] { RegisterCategories(true); });
    return server && categories ? S_OK : E_FAIL;
}

HResult DllUnregisterServer()
{
    // A class key that will not go is passed over.
    Succeeds([] { RegisterCategories(false); });
    return Succeeds([] { UnregisterServer(TypeLibrary); }) ? S_OK : E_FAIL;
}

} // extern "C"
#pragma GCC visibility pop

} // namespace zembrolin
