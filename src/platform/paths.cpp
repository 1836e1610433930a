/*
 * Cuts and joins path texts, with one helper that finds where the file name starts, so that
 * directory, name and extension agree on the same boundary.
 */
#include "platform/paths.h"

#include <algorithm>

namespace zembrolin {

namespace {

std::size_t NameStart(std::string_view path)
{
    const auto delimiter = path.rfind(PathDelim);
    return delimiter == path.npos ? 0 : delimiter + 1;
}

} // namespace

std::string ExtractFileDir(std::string_view path)
{
    const auto start = NameStart(path);
    // The delimiter is dropped except in "/name", where it is the whole directory.
    return std::string(path.substr(0, start > 1 ? start - 1 : start));
}

std::string ExtractFileName(std::string_view path)
{
    return std::string(path.substr(NameStart(path)));
}

std::string ChangeFileExt(std::string_view path, std::string_view extension)
{
    const auto dot = path.rfind('.');
    // A dot in front of the name belongs to a directory, so "a.b/c" only gets the extension
    // appended. Without a dot, npos passes the test and substr keeps the whole path.
    return std::string(dot >= NameStart(path) ? path.substr(0, dot) : path).append(extension);
}

std::string IncludeTrailingPathDelimiter(std::string_view directory)
{
    return ExcludeTrailingPathDelimiter(directory.empty() ? "." : directory) + PathDelim;
}

std::string ExcludeTrailingPathDelimiter(std::string_view directory)
{
    if (directory.ends_with(PathDelim))
        directory.remove_suffix(1);
    return std::string(directory);
}

std::string NormalizeDelimiters(std::string_view directory)
{
    std::string result(directory);
    std::replace(result.begin(), result.end(), '\\', PathDelim);
    return result;
}

} // namespace zembrolin
