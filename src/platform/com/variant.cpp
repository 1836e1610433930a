#include "platform/com/variant.h"

#include "platform/rounding.h"

namespace zembrolin {

double VarToDouble(const TVariant& value)
{
    if (const int* whole = std::get_if<int>(&value))
        return *whole;
    if (const double* number = std::get_if<double>(&value))
        return *number;
    throw EOleError(E_INVALIDARG, "The value is not a number");
}

int VarToInt(const TVariant& value)
{
    return Round(VarToDouble(value));
}

std::string VarToStr(const TVariant& value)
{
    if (const TWideString* text = std::get_if<TWideString>(&value))
        return Narrow(*text);
    if (std::holds_alternative<std::monostate>(value))
        return {};
    throw EOleError(E_INVALIDARG, "The value is not a text");
}

} // namespace zembrolin
