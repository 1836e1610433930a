#pragma once

#include "host/data/shape.h"

#include <optional>

namespace zembrolin::host {

/// A line of the grid: all points whose X, or whose Y, has one value.
struct TGridLine {
    bool IsVertical = false;
    double Value = 0;

    double Across(const TPoint& point) const { return IsVertical ? point.X : point.Y; }
    double Along(const TPoint& point) const { return IsVertical ? point.Y : point.X; }
    auto operator<=>(const TGridLine&) const = default;
};

/// The blocks of some columns and rows, the last ones included.
struct TBlockRange {
    int FirstCol = 0;
    int LastCol = 0;
    int FirstRow = 0;
    int LastRow = 0;
};

/// Square blocks over the extent of some shapes, in which they can be overlaid independently.
///
/// No line between blocks comes near a vertex of those shapes. So a ring either crosses a line or
/// stays clear of it, and an edge that runs along a line is a seam: it was made by cutting.
class TBlockGrid {
public:
    /// The shapes must have a vertex.
    explicit TBlockGrid(const std::vector<TShape>& shapes);

    std::size_t BlockCount() const { return BlockIndex(0, FRows); }
    std::size_t BlockIndex(int col, int row) const;

    /// The blocks that the box meets; nothing when it lies outside the grid.
    std::optional<TBlockRange> BlocksOf(const TBox& box) const;

    TGridLine WestOf(int col) const { return {true, FOrigin.X + col * FSize}; }
    TGridLine SouthOf(int row) const { return {false, FOrigin.Y + row * FSize}; }

    /// The line on which both points lie.
    std::optional<TGridLine> SeamThrough(const TPoint& a, const TPoint& b) const;

private:
    bool KeepsClearOf(const std::vector<TShape>& shapes) const;

    double FSize = 0; ///< a power of two, which keeps the sums that give the lines exact
    TPoint FOrigin;
    int FCols = 0;
    int FRows = 0;
};

} // namespace zembrolin::host
