#pragma once

#include "platform/com/activation.h"
#include "platform/com/dispatch.h"
#include "platform/com/object.h"
#include "platform/com/type_library.h"

// What a library of classes is built from.

namespace zembrolin {

/// The base of a class that a type library describes. Its interfaces are not late-bound, so its
/// IDispatch knows no member.
template <class... TInterfaces>
class TAutoObject : public TComObject<IDispatch, TInterfaces...> {
public:
    explicit TAutoObject(std::string progId) : FProgId(std::move(progId)) {}

    TComResult<TVariant> Invoke(const TWideString& name, TInvokeKind, const TArguments&) override
    {
        return Guarded([&] { throw EOleError(E_UNKNOWNNAME, "Unknown member " + Narrow(name)); });
    }

protected:
    /// SafeCall, with the class's ProgID as the source of an error.
    template <class TBody>
    auto Guarded(const TBody& body) const
    {
        return SafeCall(body, FProgId);
    }

    /// A text as the result of a method.
    TComResult<TWideString> Answer(std::string_view text) const
    {
        return Guarded([&] { return Widen(text); });
    }

private:
    std::string FProgId;
};

/// Makes a new object of the class T at every request.
template <class T>
class TAutoObjectFactory final : public TComObject<IClassFactory> {
public:
    TComResult<TComPtr<IUnknown>> CreateInstance() override
    {
        return SafeCall([] { return MakeCom<T>(); });
    }
};

/// Enters the type library and its classes in the registry, as served from the file at `path`
/// with apartment threading.
void RegisterServer(const TTypeLibrary& library, const std::string& path);

/// Takes back what RegisterServer wrote. Keys that others have added below it stay.
void UnregisterServer(const TTypeLibrary& library);

/// The file of the library that holds the address. Throws EOleError when there is none.
std::string ModuleFileName(const void* address);

} // namespace zembrolin
