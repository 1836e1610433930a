#include "woodedarea/calculation.h"

#include "platform/finally.h"
#include "platform/format.h"
#include "platform/rounding.h"
#include "ui/messages/catalogue.h"

#include <algorithm>
#include <cmath>

namespace zembrolin {

namespace {

constexpr double CellSizeTolerance = 0.0001;
constexpr int RowsPerProgressText = 50;

/// Which rows of a tile are wanted, and where its file starts. Tile row i lies at NorthY - i.
struct TRowPlan {
    int SkipAbove;   ///< file rows north of the tile
    int NoDataUntil; ///< tile rows north of the file
    int FirstRow;
    int LastRow;
};

TRowPlan PlanRows(const TTile& tile, const T2DRect& extent)
{
    const double north = tile.NorthY();
    const double topY = (tile.FNRows - 0.5) * tile.FCellSize + tile.FYllCorner;
    return {.SkipAbove = std::max(Round(topY - north), 0),
            .NoDataUntil = std::max(Round(north - topY), 0),
            .FirstRow = std::max(Round(north - extent.FTop), 0),
            .LastRow = std::min(Round(north - extent.FBottom), TileHeight - 1)};
}

bool OpenTile(TTile& tile)
{
    if (!tile.OpenAndReadHeader()) {
        ShowMessage(Format(MsgFileReadErrorFmt, tile.FFileName));
        return false;
    }
    if (std::abs(tile.FCellSize - 1) >= CellSizeTolerance) {
        Alert(MsgDialogTitle + "\r" + MsgGridResolution);
        return false;
    }
    return true;
}

} // namespace

bool TWoodedAreaCalculation::ProcessTiles()
{
    const TFinally freeResults([this] {
        FMesh.reset();
        FCrowns.reset();
        FCrownShape.reset();
    });
    FMesh = std::make_unique<T2DPolygonMesh>();
    FCrowns = std::make_unique<T2DPolygons>();
    FCrowns->FWithHeight = true;

    if (!CheckTileFiles())
        return false;

    int tileCounter = 0;
    const bool traced =
        std::all_of(FTiles.All().begin(), FTiles.All().end(),
                    [&](const auto& tile) { return ProcessTile(*tile, tileCounter); });

    // What was traced before a failure is written too; it shows how far the run came.
    KeepWoodedPolygons();
    const bool written = WriteResults();
    if (!traced || !written) {
        ShowStatus(MsgTileProcessingError);
        FResult = ResultFailed;
        return false;
    }
    FResult = FinishedResult(FMesh->PolygonCount() > 0, FCrowns->Count() > 0);
    return true;
}

bool TWoodedAreaCalculation::CheckTileFiles()
{
    int found = 0;
    for (const auto& tile : FTiles.All()) {
        tile->Reset();
        tile->FFileType = FNhmFiletype;
        SetTileFileNames(*tile);
        tile->FMissing = !tile->FilesExist();
        if (!tile->FMissing)
            ++found;
    }
    const int total = FTiles.FCols * FTiles.FRows;
    if (found == total)
        return true;
    Beep();
    return UserNotifier().AskYesNo(Format(MsgMissingFilesFmt, found, total));
}

bool TWoodedAreaCalculation::ProcessTile(TTile& tile, int& tileCounter)
{
    ++tileCounter;
    const double left = tile.WestX() - 0.5;
    const double top = tile.NorthY() + 0.5;
    tile.FTileRect.SetBounds(left, top, left + TileWidth, top - TileHeight);

    const TFinally closeFiles([&tile] { tile.CloseFiles(); });
    if (!OpenTile(tile))
        return false;
    const TRowPlan plan = PlanRows(tile, FExtent);
    // The cells were found to be metres. From here on they are exactly so, for corners of
    // neighbouring rows and tiles must coincide to the last bit.
    tile.FCellSize = 1;

    tile.SkipRows(plan.SkipAbove);
    if (tile.FTopNeighbor)
        tile.TakeOverTopNeighbor();
    for (int row = 0; row <= plan.LastRow; ++row) {
        const bool inFile = row >= plan.NoDataUntil;
        if (row >= plan.FirstRow)
            inFile ? tile.ReadRow(row) : tile.FillNoDataRow(row);
        else if (inFile)
            tile.SkipRow();

        if (tile.FRowsInRing == RingSize && !ProcessRow(tile, row))
            return false;
        if (row % RowsPerProgressText == 0) {
            const int percent = row * 100 / std::max(plan.LastRow, 1);
            ShowStatus(Format(MsgTileProgressFmt, tileCounter, row, percent), true);
        }
    }
    return true;
}

void TWoodedAreaCalculation::KeepWoodedPolygons()
{
    FMesh->Pack(0);
    CheckHolesOfWoodedAreas(*FMesh);
    FMesh->RemovePolygonsIf([this](const T2DPolygon& polygon) {
        return !polygon.FWooded || polygon.FArea < FMinWoodedArea;
    });
    FMesh->Pack(0);
}

bool TWoodedAreaCalculation::WriteResults() const
{
    // The writer answers false for an empty set too, which is no failure.
    ShowStatus(MsgWritingShapefiles);
    const bool woodsDone = FMesh->SaveToShapefile(FWoodedShapefile) || FMesh->PolygonCount() == 0;
    const bool crownsDone = FCrowns->SaveToShapefile(FCrownShapefile) || FCrowns->Count() == 0;
    ShowStatus(MsgNhmDone);
    return woodsDone && crownsDone;
}

void TWoodedAreaCalculation::ShowStatus(const std::string& text, bool paintNow) const
{
    UserNotifier().SetStatusText(FStatusBar, text, paintNow);
}

} // namespace zembrolin
