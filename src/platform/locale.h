#pragma once

#include <string>

namespace zembrolin {

/// How numbers are written. A separator is UTF-8 and may be several bytes long, or, for the
/// thousands, empty. The default is the form of data files: a point, and no grouping.
struct TFormatSettings {
    std::string DecimalSeparator = ".";
    std::string ThousandSeparator;
};

/// The separators of the locale that LC_ALL, LC_NUMERIC or LANG names, installed or not.
TFormatSettings LocaleFormatSettings();

/// The language ("fr", "de", ...) that LC_ALL, LC_MESSAGES or LANG names; "en" when none does.
std::string LocaleLanguage();

} // namespace zembrolin
