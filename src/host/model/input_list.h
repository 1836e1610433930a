#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zembrolin::host {

/// The inputs in a tool's list "first;second", where each may be followed by an empty rank: " ''".
///
/// Nothing in such a list is quoted, and a semicolon may as well be part of a name. So the list is
/// cut in the one way that leaves only inputs that exist. Throws EOleError when there is no such
/// way, or more than one.
std::vector<std::string> SplitInputList(const std::string& list,
                                        const std::function<bool(const std::string&)>& exists);

} // namespace zembrolin::host
