#pragma once

#include <string>
#include <string_view>

namespace zembrolin {

/// The UTF-8 text with its ASCII and Latin-1 capitals (A to Z, À to Þ) in lower case.
std::string LowerCase(std::string_view text);

/// Whether the texts are equal but for their case.
bool SameText(std::string_view a, std::string_view b);

/// The text without blanks and control characters at its start, and at both its ends.
std::string_view TrimLeft(std::string_view text);
std::string_view Trim(std::string_view text);

/// The text with every occurrence of `from` replaced. An empty `from` occurs nowhere.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

} // namespace zembrolin
