#pragma once

#include <array>

namespace zembrolin {

struct TPixelOffset {
    int Dx; ///< columns to the east
    int Dy; ///< rows to the south
};

/// The neighbours that a tree top is compared with: 5 by 5 cells, less corners and centre.
struct TOffsetVector {
    static constexpr int FOffsetCount = 20;

    // clang-format off
    static constexpr std::array<TPixelOffset, FOffsetCount> FOffsets = {{
                  {-1, -2}, {0, -2}, {1, -2},
        {-2, -1}, {-1, -1}, {0, -1}, {1, -1}, {2, -1},
        {-2,  0}, {-1,  0},          {1,  0}, {2,  0},
        {-2,  1}, {-1,  1}, {0,  1}, {1,  1}, {2,  1},
                  {-1,  2}, {0,  2}, {1,  2},
    }};
    // clang-format on
};

} // namespace zembrolin
