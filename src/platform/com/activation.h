#pragma once

#include "platform/com/unknown.h"

#include <functional>

// How an object comes into being, from its ProgID or its class identifier.

namespace zembrolin {

struct IClassFactory : virtual IUnknown {
    static constexpr TGuid Iid{"{951CE311-4D4F-4C6C-AC39-4E5F17E250FD}"};

    virtual TComResult<TComPtr<IUnknown>> CreateInstance() = 0;
};

/// Makes a new object.
using TObjectMaker = std::function<TComPtr<IUnknown>()>;

/// Offers a class of the running program to the whole process, for as long as it lives. A ProgID,
/// if the class has one, is entered in the registry.
class TClassRegistration {
public:
    /// Throws EOleError when the class is on offer already.
    TClassRegistration(const TGuid& classId, TObjectMaker make, std::string progId = {});
    ~TClassRegistration();
    TClassRegistration(const TClassRegistration&) = delete;
    TClassRegistration& operator=(const TClassRegistration&) = delete;

private:
    TGuid FClassId;
    std::string FProgId;
};

/// A library of classes, reached through its four exports.
///
/// It stays loaded until the process ends, since the window toolkit keeps pointers into the data
/// of whoever has shown a window.
class TComLibrary {
public:
    /// Throws EOleError when the file cannot be loaded; the others do when it lacks their export.
    explicit TComLibrary(const std::string& path);

    HResult GetClassObject(const TGuid& classId, TComPtr<IClassFactory>& factory) const;
    HResult CanUnloadNow() const;
    HResult RegisterServer() const;
    HResult UnregisterServer() const;

private:
    template <class TFunction>
    TFunction* Export(const char* name) const;

    void* FHandle;
};

/// Throws EOleError when the registry does not know the ProgID.
TGuid ProgIDToClassID(std::string_view progId);

/// A new object of a class that the program offers, or else of the library that the registry
/// names for it. Throws EOleError when that fails.
TComPtr<IUnknown> CreateComObject(const TGuid& classId);

} // namespace zembrolin
