#pragma once

#include <optional>

// The fixed grid of map sheets, in metres. Sheets are numbered from 1000, row by row from the
// north-west. Each has sixteen tiles, whose two digits name a quarter and a quarter of that:
//
//     11 12 21 22
//     13 14 23 24
//     31 32 41 42
//     33 34 43 44
//
// A tile holds the points with WestX <= x < WestX + 4375 and NorthY - 3000 < y <= NorthY. Its
// cells are squares of 1 m centred on whole metres.

namespace zembrolin {

constexpr int GridWestX = 480000;
constexpr int GridNorthY = 302000;
constexpr int SheetColumns = 20;
constexpr int FirstSheetNumber = 1000;
constexpr int TilesPerSheetSide = 4;
constexpr int TileWidth = 4375;
constexpr int TileHeight = 3000;

/// A tile's place in the grid: tiles east and south of the grid's north-west corner.
struct TTilePlace {
    int Column = 0;
    int Row = 0;

    /// None west and east of the sheet columns. Rows have no bound.
    static std::optional<TTilePlace> At(double x, double y);
    static TTilePlace Of(int sheetNumber, int tileNumber);

    int SheetNumber() const;
    int TileNumber() const;
    int WestX() const { return GridWestX + Column * TileWidth; }
    int NorthY() const { return GridNorthY - Row * TileHeight; }

    TTilePlace Right() const { return {Column + 1, Row}; }
    TTilePlace Lower() const { return {Column, Row + 1}; }
};

} // namespace zembrolin
