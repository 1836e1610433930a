#pragma once

#include <string>
#include <vector>

namespace zembrolin {

/// A block of 1 m cells, named by the whole metres of their centres.
struct TCellBlock {
    int WestX = 0;
    int NorthY = 0;
    int Cols = 0;
    int Rows = 0;

    int EastX() const { return WestX + Cols - 1; }
    int SouthY() const { return NorthY - Rows + 1; }
    bool Contains(int x, int y) const
    {
        return x >= WestX && x <= EastX() && y >= SouthY() && y <= NorthY;
    }
};

/// Canopy heights in memory, row by row from the north.
struct THeightGrid : TCellBlock {
    std::vector<float> Heights;
    float NoDataValue = -9999;

    explicit THeightGrid(const TCellBlock& block, float height = 0)
        : TCellBlock(block), Heights(static_cast<std::size_t>(Cols) * Rows, height)
    {
    }

    /// Requires Contains(x, y).
    float& At(int x, int y) { return Heights[(NorthY - y) * Cols + (x - WestX)]; }
    float At(int x, int y) const { return Heights[(NorthY - y) * Cols + (x - WestX)]; }
};

/// Writes an ASCII grid. Throws EInOutError.
void WriteAsciiGrid(const THeightGrid& grid, const std::string& path);

/// Writes a float grid: the path with the extensions ".hdr" and ".flt". Throws EInOutError.
void WriteFloatGrid(const THeightGrid& grid, const std::string& path);

} // namespace zembrolin
