#include "platform/com/wide_string.h"

#include <bit>
#include <optional>

namespace zembrolin {

namespace {

constexpr char32_t HighSurrogate = 0xD800;
constexpr char32_t LowSurrogate = 0xDC00;
constexpr char32_t SurrogateRange = 0x400;
constexpr char32_t FirstOfTwoUnits = 0x10000;
constexpr char32_t LastCodePoint = 0x10FFFF;

bool IsSurrogate(char32_t code, char32_t kind)
{
    return code >= kind && code < kind + SurrogateRange;
}

int Utf8Length(char32_t code)
{
    return code < 0x80 ? 1 : code < 0x800 ? 2 : code < FirstOfTwoUnits ? 3 : 4;
}

/// The code point at the start of the text, if its bytes are well formed.
std::optional<char32_t> Decode(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4 || text.size() < static_cast<std::size_t>(length))
        return std::nullopt;
    char32_t code = lead & (0x7F >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80)
            return std::nullopt;
        code = code << 6 | (byte & 0x3F);
    }
    if (Utf8Length(code) != length || code > LastCodePoint || IsSurrogate(code, HighSurrogate) ||
        IsSurrogate(code, LowSurrogate))
        return std::nullopt;
    return code;
}

void AppendUtf16(TWideString& text, char32_t code)
{
    if (code < FirstOfTwoUnits) {
        text += static_cast<char16_t>(code);
        return;
    }
    text += static_cast<char16_t>(HighSurrogate + (code - FirstOfTwoUnits) / SurrogateRange);
    text += static_cast<char16_t>(LowSurrogate + (code - FirstOfTwoUnits) % SurrogateRange);
}

void AppendUtf8(std::string& text, char32_t code)
{
    const int length = Utf8Length(code);
    const char32_t marker = length == 1 ? 0 : 0xFF00 >> length;
    text += static_cast<char>(marker | code >> 6 * (length - 1));
    for (int rest = length - 2; rest >= 0; --rest)
        text += static_cast<char>(0x80 | (code >> 6 * rest & 0x3F));
}

} // namespace

TWideString Widen(std::string_view text)
{
    TWideString result;
    while (!text.empty()) {
        const std::optional<char32_t> code = Decode(text);
        AppendUtf16(result, code.value_or(LowSurrogate + static_cast<unsigned char>(text[0])));
        text.remove_prefix(code ? Utf8Length(*code) : 1);
    }
    return result;
}

std::string Narrow(std::u16string_view text)
{
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t unit = text[i];
        const char32_t next = i + 1 < text.size() ? text[i + 1] : 0;
        if (IsSurrogate(unit, HighSurrogate) && IsSurrogate(next, LowSurrogate)) {
            AppendUtf8(result, FirstOfTwoUnits + (unit - HighSurrogate) * SurrogateRange +
                                   (next - LowSurrogate));
            ++i;
        } else if (unit >= LowSurrogate + 0x80 && unit <= LowSurrogate + 0xFF) {
            result += static_cast<char>(unit - LowSurrogate);
        } else {
            AppendUtf8(result, unit);
        }
    }
    return result;
}

} // namespace zembrolin
