#pragma once

#include "platform/locale.h"

#include <optional>
#include <string>
#include <string_view>

namespace zembrolin {

enum class TFloatFormat {
    ffGeneral,  ///< the shortest text: 1234.5
    ffExponent, ///< 1.2345000E+03, with at least `digits` digits in the exponent
    ffFixed,    ///< 1234.50, with `digits` decimals
    ffNumber    ///< 1,234.50: like ffFixed, with thousands separators
};

/// The value rounded to `precision` significant digits, halves away from zero. A value with more
/// whole digits than that gets an exponent. Throws EConvertError when the value is not finite.
std::string FloatToStrF(long double value, TFloatFormat format, int precision, int digits,
                        const TFormatSettings& settings = LocaleFormatSettings());

/// The shortest text of the value with up to 15 significant digits, without thousands separators.
std::string FloatToStr(long double value, const TFormatSettings& settings = LocaleFormatSettings());

/// The finite number in the text: blanks around it, a sign and an exponent are allowed, thousands
/// separators are not.
std::optional<long double> TryStrToFloat(std::string_view text,
                                         const TFormatSettings& settings = LocaleFormatSettings());

/// Like TryStrToFloat, but throws EConvertError when the text is no number.
long double StrToFloat(std::string_view text,
                       const TFormatSettings& settings = LocaleFormatSettings());

/// The integer in the text, hexadecimal after "0x": blanks may precede it, nothing may follow it.
std::optional<int> TryStrToInt(std::string_view text);

/// Like TryStrToInt, but throws EConvertError when the text is no integer.
int StrToInt(std::string_view text);

} // namespace zembrolin
