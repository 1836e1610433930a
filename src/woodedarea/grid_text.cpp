/*
 * Cuts a grid file into lines and turns words into numbers; FNext to FEnd is what has been read
 * but not taken, and Refill keeps it while it brings more.
 */
#include "woodedarea/grid_text.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>

namespace zembrolin {

namespace {

constexpr std::size_t LeastBufferSize = 1 << 17;

} // namespace

std::optional<double> ParseGridNumber(std::string_view word)
{
    // from_chars accepts no leading plus, so one is dropped; "+-5" keeps its plus and is refused.
    if (word.starts_with('+') && !word.starts_with("+-"))
        word.remove_prefix(1);
    double value = std::numeric_limits<double>::quiet_NaN(); // stays when out of range
    const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
    if (error == std::errc::invalid_argument || end != word.end())
        return std::nullopt;
    return value;
}

std::string_view TGridText::ReadLine()
{
    const char* stop = nullptr;
    while ((stop = std::find(FNext, FEnd, '\n')) == FEnd && !FAtEndOfFile)
        Refill();
    std::string_view line(FNext, stop);
    FNext = stop == FEnd ? stop : stop + 1;
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    return line;
}

void TGridText::Refill()
{
    const std::size_t kept = FEnd - FNext;
    // This comes before the resize, which may reallocate and leave FNext dangling.
    std::memmove(FBuffer.data(), FNext, kept);
    // A line that fills all 131072 characters doubles the buffer, so there is always room to read.
    FBuffer.resize(std::max({FBuffer.size(), LeastBufferSize, 2 * kept}));
    const std::size_t wanted = FBuffer.size() - kept;
    const std::size_t read = FFile.Read(FBuffer.data() + kept, wanted);
    FAtEndOfFile = read < wanted;
    FNext = FBuffer.data();
    FEnd = FNext + kept + read;
}

} // namespace zembrolin
