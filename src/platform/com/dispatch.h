#pragma once

#include "platform/com/variant.h"

#include <vector>

namespace zembrolin {

enum class TInvokeKind { Method, PropertyPut };

using TArguments = std::vector<TVariant>;

/// An object whose members are called by name, whatever its case.
struct IDispatch : virtual IUnknown {
    static constexpr TGuid Iid{"{F50A2918-21DB-4C96-B1E4-70681B843902}"};

    /// Fails with E_UNKNOWNNAME when the object has no such member of that kind.
    virtual TComResult<TVariant> Invoke(const TWideString& name, TInvokeKind kind,
                                        const TArguments& arguments) = 0;
};

/// The caller's side of IDispatch. Every failure throws EOleError.
class TOleObject {
public:
    TOleObject() = default;
    explicit TOleObject(TComPtr<IDispatch> object) : FObject(std::move(object)) {}

    TVariant Call(std::string_view method, const TArguments& arguments) const;
    void Put(std::string_view property, const TVariant& value) const;

private:
    TComPtr<IDispatch> FObject;
};

/// A new object of the class with that ProgID. Throws EOleError when there is none.
TOleObject CreateOleObject(std::string_view progId);

} // namespace zembrolin
