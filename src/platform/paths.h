#pragma once

#include <string>
#include <string_view>

// Paths as texts: nothing here looks at the disk.

namespace zembrolin {

constexpr char PathDelim = '/';

/// The text before the last delimiter; "/" for a file in the root, empty without a delimiter.
std::string ExtractFileDir(std::string_view path);

/// The text after the last delimiter.
std::string ExtractFileName(std::string_view path);

/// The path with the file name's last dot and what follows it replaced; appends without a dot.
std::string ChangeFileExt(std::string_view path, std::string_view extension);

/// The directory with a delimiter at its end. The empty directory is the current one, "./".
std::string IncludeTrailingPathDelimiter(std::string_view directory);

/// The directory without one delimiter at its end.
std::string ExcludeTrailingPathDelimiter(std::string_view directory);

/// A directory as a person typed it, with every backslash turned into the delimiter.
std::string NormalizeDelimiters(std::string_view directory);

} // namespace zembrolin
