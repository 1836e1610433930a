/*
 * Converts between numbers and text with separators that the caller chooses. For output, a value
 * becomes a string of decimal digits with an exponent, is rounded in that form and is then laid
 * out plainly or scientifically. For input, the sign is taken off, the rest must parse to its last
 * character, and the sign is put back. The throwing parsers wrap the optional ones, and the output
 * side reads its exponent with the integer parser.
 */
#include "platform/number_text.h"

#include "platform/errors.h"
#include "platform/text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace zembrolin {

namespace {

constexpr int MaxPrecision = 18;

/// The magnitude 0.Digits x 10^Exponent. Digits has no zero at either end; it is empty for zero.
struct TDecimal {
    std::string Digits;
    int Exponent = 0;

    char Digit(int index) const
    {
        return index >= 0 && index < std::ssize(Digits) ? Digits[index] : '0';
    }
};

// Prints 18 significant digits and moves the point in front of the first, hence the + 1: 1234.5 is
// printed as 1.2345...e+03 and becomes 0.12345 x 10^4. Zeros at the end stay until RoundTo drops
// them.
TDecimal ToDecimal(long double magnitude)
{
    std::array<char, 32> buffer{};
    const auto written = std::to_chars(buffer.begin(), buffer.end(), magnitude,
                                       std::chars_format::scientific, MaxPrecision - 1);
    const std::string_view text(buffer.begin(), written.ptr); // d.ddde+dd
    const auto e = text.find('e');
    return {ReplaceAll(text.substr(0, e), ".", ""), StrToInt(text.substr(e + 1)) + 1};
}

// digitCount may be zero or negative for small values. 0.007 to two decimals is "7" with exponent
// -2, so no digit is kept, but the 7 rounds up to 0.1 x 10^-1, which is 0.01.
TDecimal RoundTo(TDecimal number, int digitCount)
{
    const bool up = number.Digit(digitCount) >= '5';
    std::string& digits = number.Digits;
    digits.resize(std::clamp<int>(digitCount, 0, digits.size()));
    // Nines that would carry are cut off first: 1.296 to three digits goes from 129 to 12 and then
    // to 13. If only nines were left, a single 1 one place higher replaces them, as when 9.99
    // becomes 10.
    digits.erase(digits.find_last_not_of(up ? '9' : '0') + 1);
    if (digits.empty())
        return up ? TDecimal{"1", number.Exponent + 1} : TDecimal{"", 1};
    if (up)
        ++digits.back();
    return number;
}

std::string FixedText(const TDecimal& number, int decimals, std::string_view decimalSeparator,
                      std::string_view thousandSeparator = {})
{
    std::string text = number.Exponent > 0 ? "" : "0";
    for (int i = 0; i < number.Exponent; ++i) {
        // Separates where a multiple of three digits is still to come: after the 1 and the 4 in
        // 1234567.
        if (i > 0 && (number.Exponent - i) % 3 == 0)
            text += thousandSeparator;
        text += number.Digit(i);
    }
    if (decimals > 0)
        text += decimalSeparator;
    // Digit gives 0 outside the stored digits, so "5" with exponent -1 comes out as 0.05.
    for (int i = 0; i < decimals; ++i)
        text += number.Digit(number.Exponent + i);
    return text;
}

std::string ScientificText(const TDecimal& number, int decimals, std::string_view separator,
                           std::string_view plusSign, int exponentDigits)
{
    const int exponent = number.Exponent - 1;
    std::string digits = std::to_string(std::abs(exponent));
    digits.insert(0, std::max<int>(exponentDigits - std::ssize(digits), 0), '0');
    // Exponent 1 puts exactly one digit before the separator.
    return FixedText({number.Digits, 1}, decimals, separator) + "E" +
           std::string(exponent < 0 ? "-" : plusSign) + digits;
}

std::string GeneralText(const TDecimal& number, int precision, std::string_view separator)
{
    constexpr int LeastPlainExponent = -4; // 0.00001
    const int count = static_cast<int>(number.Digits.size());
    if (number.Exponent > precision || number.Exponent < LeastPlainExponent)
        return ScientificText(number, count - 1, separator, "", 0);
    // The count of decimals may be negative, which means none: 1200 is "12" with exponent 4, and
    // Digit supplies the zeros.
    return FixedText(number, count - number.Exponent, separator);
}

/// Takes a leading sign off the text and returns it as 1 or -1.
int TakeSign(std::string_view& text)
{
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    return negative ? -1 : 1;
}

/// The number without a sign that fills the whole text.
template <class T, class... TBase>
std::optional<T> ParseMagnitude(std::string_view text, TBase... base)
{
    T value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value, base...);
    // from_chars takes a minus itself, so without the last test "--5" would pass after TakeSign.
    if (error != std::errc() || end != text.end() || text.starts_with('-'))
        return std::nullopt;
    return value;
}

} // namespace

std::string FloatToStrF(long double value, TFloatFormat format, int precision, int digits,
                        const TFormatSettings& settings)
{
    using enum TFloatFormat;
    if (!std::isfinite(value))
        throw EConvertError("The value is not a finite number");
    precision = std::clamp(precision, 2, MaxPrecision);
    digits = std::clamp(digits, 0, MaxPrecision);

    const TDecimal exact = ToDecimal(std::fabs(value));
    const bool fixed = format == ffFixed || format == ffNumber;
    // 1234.567 with two decimals keeps 4 + 2 digits, unless precision allows fewer.
    const TDecimal number =
        RoundTo(exact, fixed ? std::min(precision, exact.Exponent + digits) : precision);

    // Decided after rounding, so that -0.001 with two decimals gives "0.00" without a minus.
    const std::string sign = value < 0 && !number.Digits.empty() ? "-" : "";
    const std::string& point = settings.DecimalSeparator;
    if (format == ffExponent)
        return sign + ScientificText(number, precision - 1, point, "+", digits);
    if (!fixed || number.Exponent > precision)
        return sign + GeneralText(number, precision, point);
    return sign +
           FixedText(number, digits, point, format == ffNumber ? settings.ThousandSeparator : "");
}

std::string FloatToStr(long double value, const TFormatSettings& settings)
{
    return FloatToStrF(value, TFloatFormat::ffGeneral, 15, 0, settings);
}

std::optional<long double> TryStrToFloat(std::string_view text, const TFormatSettings& settings)
{
    // The separator becomes a point below, so a point already there must be refused: where the
    // comma is the separator, "1.234" would otherwise pass as a fraction.
    if (settings.DecimalSeparator != "." && text.find('.') != text.npos)
        return std::nullopt;
    text = Trim(text);
    const int sign = TakeSign(text);
    const auto magnitude =
        ParseMagnitude<long double>(ReplaceAll(text, settings.DecimalSeparator, "."));
    // from_chars also accepts "inf" and "nan".
    if (!magnitude || !std::isfinite(*magnitude))
        return std::nullopt;
    return sign * *magnitude;
}

long double StrToFloat(std::string_view text, const TFormatSettings& settings)
{
    if (const auto value = TryStrToFloat(text, settings))
        return *value;
    throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

std::optional<int> TryStrToInt(std::string_view text)
{
    text = TrimLeft(text);
    const int sign = TakeSign(text);
    const bool hexadecimal = text.starts_with("0x") || text.starts_with("0X");
    // A long long is needed because 2147483648 fits an int only once its minus is back.
    const auto magnitude = hexadecimal ? ParseMagnitude<long long>(text.substr(2), 16)
                                       : ParseMagnitude<long long>(text, 10);
    if (!magnitude || !std::in_range<int>(sign * *magnitude))
        return std::nullopt;
    return static_cast<int>(sign * *magnitude);
}

int StrToInt(std::string_view text)
{
    if (const auto value = TryStrToInt(text))
        return *value;
    throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
}

} // namespace zembrolin
