#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace zembrolin {

using TFormatArgument = std::variant<long long, double, std::string_view>;

std::string FormatList(std::string_view pattern, std::initializer_list<TFormatArgument> arguments);

/// Fills in the placeholders `%[width][.decimals]` + `s`, `d` or `f`; `%%` is a percent sign.
///
/// A `*` takes the width or the decimals from the arguments. Texts are padded on the left. `%f`
/// writes a point in every locale and rounds halves away from zero. Spare arguments are ignored;
/// a missing one, or one of another kind, throws EConvertError.
template <class... TArguments>
std::string Format(std::string_view pattern, const TArguments&... arguments)
{
    return FormatList(pattern, {TFormatArgument(arguments)...});
}

} // namespace zembrolin
