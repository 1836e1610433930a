#pragma once

#include "terrain/height_grid.h"

namespace zembrolin {

enum class TTerrain {
    Pasture,   ///< groves and single trees: a quarter wooded
    Scattered, ///< small trees everywhere: a quarter wooded, in far more pieces
    Forest,    ///< a closed canopy with gaps
    Noise      ///< 60 % of the cells wooded at random; no landscape, but the hardest to trace
};

/// Believable heights, to the centimetre: crowns are noisy domes, and their density varies.
/// A cell's height depends on its coordinates alone, so neighbouring blocks fit together.
THeightGrid GenerateTerrain(TTerrain terrain, const TCellBlock& block);

} // namespace zembrolin
