/*
 * Builds heights in three steps: random ground in every cell, tree crowns above it unless the
 * terrain is noise, and a final rounding. Random hashes coordinates and a purpose instead of
 * keeping a state, so neither the block's borders nor the order of the loops changes a cell.
 * GrowStand visits the lattice squares, and GrowTree decides for each whether a tree stands there
 * and draws its crown.
 */
#include "terrain/terrain.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace zembrolin {

namespace {

/// How trees stand: at most one in each square of a lattice.
struct TStand {
    int Spacing;       ///< the side of a square
    double Density;    ///< the mean share of squares with a tree
    double Patchiness; ///< how far that share swings from place to place
    double LeastRadius;
    double GreatestRadius;
    double Roughness; ///< metres of noise on a crown
};

constexpr TStand PastureStand{6, 0.2, 1.3, 2.2, 5.2, 1.0};
constexpr TStand ScatteredStand{4, 0.62, 0.8, 1.05, 1.9, 0.3};
// With a density above 1, every square has a tree where the patch is at least -0.225. Gaps open
// below that, and under -0.475 nothing grows.
constexpr TStand ForestStand{3, 1.9, 4.0, 2.2, 3.3, 2.5};

constexpr double GrassHeight = 0.4;

// Keeps the draws for one place independent. The values must stay below 8, the room that Random
// leaves for them.
enum TDraw { Presence, OffsetX, OffsetY, Size, Leaves, Ground, Patches };

/// A random number from 0 up to 1 that is the same for the same place and purpose.
double Random(int x, int y, TDraw draw)
{
    // The unsigned cast keeps the sign of a negative y out of the upper half, where x lies.
    std::uint64_t bits = (std::uint64_t(x) << 32 ^ std::uint32_t(y)) * 8 + draw;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    // Keeps the upper 53 bits, as many as a double holds exactly, so the result stays below 1.
    return static_cast<double>((bits ^ bits >> 31) >> 11) * 0x1p-53;
}

/// From -0.5 to 0.5, changing smoothly over `scale` metres.
double SmoothNoise(double x, double y, double scale)
{
    // Rounds down also below zero, so the fraction stays between 0 and 1: -10 at scale 170 gives
    // column -1 and fraction 0.94.
    const int col = static_cast<int>(std::floor(x / scale));
    const int row = static_cast<int>(std::floor(y / scale));
    const auto along = [&](int r) {
        return std::lerp(Random(col, r, Patches), Random(col + 1, r, Patches), x / scale - col);
    };
    return std::lerp(along(row), along(row + 1), y / scale - row) - 0.5;
}

void GrowTree(THeightGrid& grid, const TStand& stand, int col, int row)
{
    const double centreX = (col + Random(col, row, OffsetX)) * stand.Spacing;
    const double centreY = (row + Random(col, row, OffsetY)) * stand.Spacing;
    // Broad patches plus finer ones of half the weight, from -0.75 to 0.75 together. Swapping the
    // coordinates makes the two draw on different lattice points.
    const double patch = SmoothNoise(centreX, centreY, 170) + SmoothNoise(centreY, centreX, 45) / 2;
    if (Random(col, row, Presence) >= stand.Density + stand.Patchiness * patch)
        return;

    const double radius =
        std::lerp(stand.LeastRadius, stand.GreatestRadius, Random(col, row, Size));
    const double top = 4.5 * radius;
    for (int y = static_cast<int>(centreY - radius); y <= centreY + radius; ++y)
        for (int x = static_cast<int>(centreX - radius); x <= centreX + radius; ++x) {
            const double out = std::hypot(x - centreX, y - centreY) / radius;
            if (out > 1 || !grid.Contains(x, y))
                continue;
            // A dome that falls to 40 % of its top at the rim: a radius of 2 gives 9 m in the
            // middle and 3.6 m at the edge, before the noise.
            const double height =
                top * (1 - 0.6 * out * out) + stand.Roughness * (Random(x, y, Leaves) - 0.5);
            // Where crowns overlap the higher one wins, whichever tree is grown first.
            grid.At(x, y) = std::max(grid.At(x, y), static_cast<float>(height));
        }
}

void GrowStand(THeightGrid& grid, const TStand& stand)
{
    // Trees rooted outside the block can reach into it. The margin is 2 squares for the forest and
    // 1 for the other stands.
    const int margin = static_cast<int>(stand.GreatestRadius) / stand.Spacing + 1;
    for (int row = grid.SouthY() / stand.Spacing - margin;
         row <= grid.NorthY / stand.Spacing + margin; ++row)
        for (int col = grid.WestX / stand.Spacing - margin;
             col <= grid.EastX() / stand.Spacing + margin; ++col)
            GrowTree(grid, stand, col, row);
}

} // namespace

THeightGrid GenerateTerrain(TTerrain terrain, const TCellBlock& block)
{
    using enum TTerrain;
    THeightGrid grid(block);
    const double groundHeight = terrain == Noise ? 5 : GrassHeight; // 3 in 5 reach 2 m
    for (int y = grid.NorthY; y >= grid.SouthY(); --y)
        for (int x = grid.WestX; x <= grid.EastX(); ++x)
            grid.At(x, y) = static_cast<float>(groundHeight * Random(x, y, Ground));

    if (terrain != Noise)
        GrowStand(grid, terrain == Pasture  ? PastureStand
                        : terrain == Forest ? ForestStand
                                            : ScatteredStand);
    // Whole centimetres also keep the numbers short in an ASCII grid.
    for (float& height : grid.Heights)
        height = std::round(height * 100) / 100;
    return grid;
}

} // namespace zembrolin
