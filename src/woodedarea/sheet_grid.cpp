/*
 * Converts between points, tile places, and sheet and tile numbers, splitting a place by floor
 * division into a sheet and a position within it.
 */
#include "woodedarea/sheet_grid.h"

#include "platform/rounding.h"

namespace zembrolin {

namespace {

// North of the grid's corner rows are negative, and must still be divided downwards.
int FloorMod(int value, int divisor)
{
    // The remainder takes the sign of value: for -1 and 4 it is -1, which the added divisor turns
    // into 3.
    return (value % divisor + divisor) % divisor;
}

int FloorDiv(int value, int divisor)
{
    // For -1 and 4 this gives -1, where plain division would give 0.
    return (value - FloorMod(value, divisor)) / divisor;
}

int QuarterAt(int column, int row)
{
    return 1 + column + 2 * row;
}

} // namespace

std::optional<TTilePlace> TTilePlace::At(double x, double y)
{
    // Negated so that a NaN x is refused too.
    if (!(x >= GridWestX && x < GridWestX + SheetColumns * TilesPerSheetSide * TileWidth))
        return std::nullopt;
    return TTilePlace{Floor((x - GridWestX) / TileWidth), Floor((GridNorthY - y) / TileHeight)};
}

TTilePlace TTilePlace::Of(int sheetNumber, int tileNumber)
{
    // Needs tile digits from 1 to 4. Sheet 1021, tile 23 gives column 4 + 2 + 0 = 6 and row 4 + 0
    // + 1 = 5.
    const int sheet = sheetNumber - FirstSheetNumber;
    const int quarter = tileNumber / 10 - 1;
    const int subQuarter = tileNumber % 10 - 1;
    return {FloorMod(sheet, SheetColumns) * TilesPerSheetSide + quarter % 2 * 2 + subQuarter % 2,
            FloorDiv(sheet, SheetColumns) * TilesPerSheetSide + quarter / 2 * 2 + subQuarter / 2};
}

int TTilePlace::SheetNumber() const
{
    return FirstSheetNumber + SheetColumns * FloorDiv(Row, TilesPerSheetSide) +
           FloorDiv(Column, TilesPerSheetSide);
}

int TTilePlace::TileNumber() const
{
    const int column = FloorMod(Column, TilesPerSheetSide);
    const int row = FloorMod(Row, TilesPerSheetSide);
    return 10 * QuarterAt(column / 2, row / 2) + QuarterAt(column % 2, row % 2);
}

} // namespace zembrolin
