/*
 * Writes a grid either as text or as raw floats, with the same header lines for both. Rows go out
 * from the north, the order in which the grid stores them.
 */
#include "terrain/height_grid.h"

#include "platform/files.h"
#include "platform/format.h"
#include "platform/paths.h"

#include <array>
#include <charconv>

namespace zembrolin {

namespace {

// Gives the shortest digits that read back as the same float, with a decimal point in any locale.
// They fit well within 32 characters.
void AppendNumber(std::string& text, float value)
{
    std::array<char, 32> digits;
    text.append(digits.begin(), std::to_chars(digits.begin(), digits.end(), value).ptr);
}

std::string HeaderOf(const THeightGrid& grid)
{
    // Cells are named by their centres, but the header wants the outer corner, half a metre
    // further: west 510625 becomes 510624.5.
    std::string header =
        Format("ncols %d\nnrows %d\nxllcorner %.1f\nyllcorner %.1f\ncellsize 1\nNODATA_value ",
               grid.Cols, grid.Rows, grid.WestX - 0.5, grid.SouthY() - 0.5);
    AppendNumber(header, grid.NoDataValue);
    return header + "\n";
}

} // namespace

void WriteAsciiGrid(const THeightGrid& grid, const std::string& path)
{
    TFileWriter file(path);
    file.Write(HeaderOf(grid));
    for (int y = grid.NorthY; y >= grid.SouthY(); --y) {
        std::string line;
        for (int x = grid.WestX; x <= grid.EastX(); ++x) {
            AppendNumber(line, grid.At(x, y));
            line += x < grid.EastX() ? ' ' : '\n';
        }
        file.Write(line);
    }
    file.Close();
}

void WriteFloatGrid(const THeightGrid& grid, const std::string& path)
{
    TFileWriter header(ChangeFileExt(path, ".hdr"));
    header.Write(HeaderOf(grid) + "byteorder LSBFIRST\n");
    header.Close();

    TFileWriter data(ChangeFileExt(path, ".flt"));
    // The floats go out as they lie in memory, so the byte order named in the header is that of a
    // little-endian machine.
    data.Write(grid.Heights.data(), grid.Heights.size() * sizeof(float));
    data.Close();
}

} // namespace zembrolin
