/*
 * Splits a tool's input list by trying every cut at a semicolon and keeping those whose parts all
 * exist. The caller's test decides what exists, and the result stands only if exactly one reading
 * is left.
 */
#include "host/model/input_list.h"

#include "platform/com/status.h"

namespace zembrolin::host {

namespace {

using TReading = std::vector<std::string>;

std::string WithoutRank(std::string_view input)
{
    constexpr std::string_view EmptyRank = " ''";
    if (input.ends_with(EmptyRank))
        input.remove_suffix(EmptyRank.size());
    return std::string(input);
}

// Each semicolon is tried as the last cut, and what lies left of it is read by recursion. With
// "a;b;c", where only "a;b" and "c" exist, the cut before "c" gives {"a;b", "c"}, and the cut
// before "b;c" is dropped.
std::vector<TReading> ReadingsOf(std::string_view list,
                                 const std::function<bool(const std::string&)>& exists)
{
    std::vector<TReading> readings;
    if (exists(WithoutRank(list)))
        readings.push_back({WithoutRank(list)});
    for (auto cut = list.rfind(';'); cut != list.npos; cut = list.substr(0, cut).rfind(';')) {
        const std::string last = WithoutRank(list.substr(cut + 1));
        if (!exists(last))
            continue;
        for (TReading& reading : ReadingsOf(list.substr(0, cut), exists)) {
            // Appending after the recursion keeps the inputs in the order of the list.
            reading.push_back(last);
            readings.push_back(std::move(reading));
        }
    }
    return readings;
}

} // namespace

std::vector<std::string> SplitInputList(const std::string& list,
                                        const std::function<bool(const std::string&)>& exists)
{
    const std::vector<TReading> readings = ReadingsOf(list, exists);
    if (readings.empty())
        throw EOleError(E_INVALIDARG, "One of these inputs does not exist: " + list);
    if (readings.size() > 1)
        throw EOleError(E_INVALIDARG, "These inputs can be read in several ways: " + list);
    return readings.front();
}

} // namespace zembrolin::host
