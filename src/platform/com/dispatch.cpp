/*
 * Passes calls by name to IDispatch, with the names widened and failures thrown by OleCheck.
 * CreateOleObject goes from ProgID to class identifier to object, then asks that for IDispatch.
 */
#include "platform/com/dispatch.h"

#include "platform/com/activation.h"

namespace zembrolin {

TVariant TOleObject::Call(std::string_view method, const TArguments& arguments) const
{
    return OleCheck(FObject->Invoke(Widen(method), TInvokeKind::Method, arguments));
}

void TOleObject::Put(std::string_view property, const TVariant& value) const
{
    OleCheck(FObject->Invoke(Widen(property), TInvokeKind::PropertyPut, {value}));
}

TOleObject CreateOleObject(std::string_view progId)
{
    return TOleObject(CreateComObject(ProgIDToClassID(progId)).As<IDispatch>());
}

} // namespace zembrolin
