/*
 * Changes case, trims and replaces in UTF-8 text byte by byte, without a locale; the trimmed
 * results are views into the caller's text, which must outlive them.
 */
#include "platform/text.h"

namespace zembrolin {

namespace {

bool IsBlank(char c)
{
    // Without the cast, UTF-8 bytes from 0x80 up would be negative in a signed char and count as
    // blanks.
    return static_cast<unsigned char>(c) <= ' ';
}

// À to Þ are C3 80 to C3 9E in UTF-8, with the multiplication sign among them.
bool IsLatin1Capital(unsigned char lead, unsigned char trail)
{
    return lead == 0xC3 && trail >= 0x80 && trail <= 0x9E && trail != 0x97;
}

} // namespace

std::string LowerCase(std::string_view text)
{
    std::string result(text);
    char previous = 0;
    for (char& c : result) {
        // Both ranges lie 32 below their small letters: C3 80 becomes C3 A0. The length in bytes
        // never changes, which SameText relies on.
        if ((c >= 'A' && c <= 'Z') || IsLatin1Capital(previous, c))
            c = static_cast<char>(c + ('a' - 'A'));
        previous = c;
    }
    return result;
}

bool SameText(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && LowerCase(a) == LowerCase(b);
}

std::string_view TrimLeft(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    return text;
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return TrimLeft(text);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    // The search goes on behind each match, so inserted text is not searched again. An empty
    // `from` would match at 0 forever.
    for (auto at = text.find(from); !from.empty() && at != text.npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

} // namespace zembrolin
