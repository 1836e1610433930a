/*
 * Holds the mosaic as one vector, row after row, and ties its tiles together. SetSize comes first,
 * since Arrange only numbers and links tiles that exist. Arrange goes from the north-west, so the
 * tile that a number is derived from already has its own.
 */
#include "woodedarea/mosaic.h"

#include "platform/format.h"

namespace zembrolin {

void TTiles::SetSize(int cols, int rows)
{
    // Checked before Clear, so a refused size leaves the old tiles in place.
    if (cols < 0 || rows < 0)
        RaiseRangeError();
    Clear();
    FTiles.resize(static_cast<std::size_t>(cols) * rows);
    for (auto& tile : FTiles)
        tile = std::make_unique<TTile>();
    FCols = cols;
    FRows = rows;
}

void TTiles::Clear()
{
    FTiles.clear();
    FCols = FRows = 0;
}

void TTiles::Arrange(TTilePlace topLeft)
{
    FTileList.clear();
    for (int row = 0; row < FRows; ++row)
        for (int col = 0; col < FCols; ++col) {
            TTile& tile = GetTile(row, col);
            TTile* above = row > 0 ? &GetTile(row - 1, col) : nullptr;
            TTile* left = col > 0 ? &GetTile(row, col - 1) : nullptr;
            if (left) {
                // Only column 0 takes its numbers from above; the first tile has neither neighbour
                // and starts from topLeft.
                tile.SetNumbers(left->RightSheetNumber(), left->RightTileNumber());
                left->FRightNeighbor = &tile;
            } else if (above) {
                tile.SetNumbers(above->LowerSheetNumber(), above->LowerTileNumber());
            } else {
                tile.SetNumbers(topLeft.SheetNumber(), topLeft.TileNumber());
            }
            tile.FTopNeighbor = above;
            tile.FLeftNeighbor = left;
            FTileList += Format("%d-%d,", tile.FSheetNumber, tile.FTileNumber);
        }
}

TTile& TTiles::GetTile(int row, int col) const
{
    // Without the column check, a column equal to FCols would land in the next row.
    if (row < 0 || row >= FRows || col < 0 || col >= FCols)
        RaiseRangeError();
    return *FTiles[row * FCols + col];
}

} // namespace zembrolin
