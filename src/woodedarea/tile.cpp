#include "woodedarea/tile.h"

#include "ui/messages/notifier.h"

#include <algorithm>

namespace zembrolin {

void TTile::SetNumbers(int sheet, int tile)
{
    FSheetNumber = sheet;
    FTileNumber = tile;
    FPlace = TTilePlace::Of(sheet, tile);
}

void TTile::TakeOverTopNeighbor()
{
    if (!FTopNeighbor) {
        Alert("Error: Tile has no top neighbor!");
        return;
    }
    std::copy_n(FTopNeighbor->FBottomRows.begin(), Overlap, FHeights.begin());
    FRingRow = Overlap - 1;
    // Where the extent starts in the last rows of the tile above, that tile has read fewer.
    FRowsInRing = std::min(FTopNeighbor->FRowsInRing, Overlap);
    FTopEdges = FTopNeighbor->FTopEdges;
}

void TTile::Reset()
{
    static_cast<TGridHeader&>(*this) = {};
    FTopEdges.fill({});
    FRightEdges.fill({});
}

} // namespace zembrolin
