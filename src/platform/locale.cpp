/*
 * Picks number separators and a language code from environment variables rather than from
 * installed locales. Both public functions use the same lookup, each passing its own category
 * variable, which is asked after LC_ALL and before LANG. When the lookup yields no language, they
 * fall back to the data file format and to "en".
 */
#include "platform/locale.h"

#include "platform/text.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

namespace zembrolin {

namespace {

constexpr const char* Apostrophe = "\u2019";
constexpr const char* NarrowSpace = "\u202F";

/// The first two pieces of "language_TERRITORY.codeset@modifier", in lower case.
struct TLocaleName {
    std::string Language;
    std::string Territory;
};

TLocaleName LocaleOf(const char* category)
{
    // An empty variable counts as unset, but "C" or "POSIX" ends the search: with LC_ALL=C, LANG
    // is not asked.
    for (const char* variable : {"LC_ALL", category, "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value)
            continue;
        std::string name = LowerCase(value);
        name = name.substr(0, name.find_first_of(".@"));
        if (name == "c" || name == "posix")
            break;
        // "fr_CA.UTF-8" has become "fr_ca" here and gives "fr" and "ca".
        const auto cut = name.find_first_of("_-");
        return {name.substr(0, cut), cut == name.npos ? "" : name.substr(cut + 1)};
    }
    return {};
}

bool IsOneOf(std::string_view code, std::initializer_list<std::string_view> codes)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

} // namespace

TFormatSettings LocaleFormatSettings()
{
    const auto [language, territory] = LocaleOf("LC_NUMERIC");
    if (language.empty())
        return {};
    // The territory goes first, or de_CH would get the comma of "de".
    if (IsOneOf(territory, {"ch", "li"}))
        return {".", Apostrophe};
    if (IsOneOf(language, {"fr", "bg", "cs", "et", "fi", "hu", "lt", "lv", "nb", "nn", "pl", "ru",
                           "sk", "sv", "uk"}))
        return {",", NarrowSpace};
    if (IsOneOf(language,
                {"de", "ca", "da", "el", "es", "hr", "it", "lb", "nl", "pt", "ro", "sl", "tr"}))
        return {",", "."};
    return {".", ","};
}

std::string LocaleLanguage()
{
    const std::string language = LocaleOf("LC_MESSAGES").Language;
    return language.empty() ? "en" : language;
}

} // namespace zembrolin
