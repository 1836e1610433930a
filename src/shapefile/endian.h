#pragma once

#include <bit>
#include <cstdint>

namespace zembrolin {

static_assert(std::endian::native == std::endian::little,
              "Little-endian fields are written as they lie in memory");

/// The four bytes of the value in reverse order.
constexpr std::int32_t SwapInt32(std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    return static_cast<std::int32_t>(bits << 24 | (bits & 0xFF00) << 8 | (bits >> 8 & 0xFF00) |
                                     bits >> 24);
}

} // namespace zembrolin
