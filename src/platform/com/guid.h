#pragma once

#include "platform/errors.h"

#include <array>
#include <string>
#include <string_view>

namespace zembrolin {

/// The identifier of an interface, a class, a category or a type library.
class TGuid {
public:
    /// Reads the form with braces, in either case. Throws EConvertError for any other text.
    constexpr explicit TGuid(std::string_view text)
    {
        for (std::size_t i = 0; i < Pattern.size(); ++i) {
            if (text.size() != Pattern.size() || !Fits(Upper(text[i]), Pattern[i]))
                throw EConvertError("'" + std::string(text) + "' is not a valid GUID");
            FText[i] = Upper(text[i]);
        }
    }

    /// The registry form: upper-case hexadecimal in braces.
    std::string Text() const { return {FText.begin(), FText.end()}; }

    bool operator==(const TGuid&) const = default;
    bool operator<(const TGuid& other) const { return FText < other.FText; }

private:
    static constexpr std::string_view Pattern = "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}";

    static constexpr char Upper(char c) { return c >= 'a' && c <= 'f' ? char(c - 'a' + 'A') : c; }

    static constexpr bool Fits(char c, char wanted)
    {
        return wanted == 'x' ? (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') : c == wanted;
    }

    std::array<char, Pattern.size()> FText{};
};

} // namespace zembrolin
