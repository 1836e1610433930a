// From cells to runs: every run of a row becomes a rectangle, which is joined at once with the
// polygons of its class that it touches above and, at a tile's west border, to its left.

#include "woodedarea/calculation.h"

#include "platform/format.h"
#include "platform/rounding.h"

#include <algorithm>

namespace zembrolin {

namespace {

// A cell is traced where its neighbours are in the buffer. So a tile leaves its last two columns
// to the tile on its right, for which they are buffer columns 2 and 3.
constexpr int BorderColumn = Reach;
constexpr int LastTracedColumn = BufferWidth - 1 - Reach;

constexpr int LeastCrownCorners = 3;

/// Never reached: marked polygons stay while slots and holes may still lead to them.
constexpr double PackFactorWhileTracing = 3.0;

T2DPolygon* PolygonOf(const T2DEdge* edge)
{
    return edge ? edge->IncidentFace()->Polygon : nullptr;
}

/// The east edge of the left neighbour's last run in the row before `row`.
const T2DEdge* LeftUpperEdge(const TTile& tile, int row)
{
    if (row > 0)
        return tile.FLeftNeighbor->GetRightEdge(row - 1).FEdge;
    if (tile.FTopNeighbor)
        return tile.FTopNeighbor->FLeftNeighbor->GetRightEdge(TileHeight - 1).FEdge;
    return nullptr;
}

} // namespace

bool TWoodedAreaCalculation::ProcessRow(TTile& tile, int row)
{
    TRowTrace trace{.Tile = tile,
                    .RingRow = (tile.FRingRow + RingSize - Reach) % RingSize,
                    .Row = row,
                    .Y = tile.FTileRect.FTop - (row + 0.5) * tile.FCellSize + Reach};

    const auto columnAt = [&tile](double x) {
        return Round((x - tile.WestX()) / tile.FCellSize) + Overlap;
    };
    const int firstCol =
        std::max(columnAt(FExtent.FLeft), tile.FLeftNeighbor ? 0 : Overlap) + Reach;
    const int lastCol = std::min(columnAt(FExtent.FRight) - Reach, LastTracedColumn);

    for (int col = firstCol; col <= lastCol; ++col)
        if (!ProcessPixel(trace, col, col == lastCol)) {
            Beep();
            return false;
        }
    FMesh->Pack(PackFactorWhileTracing);
    return true;
}

inline bool TWoodedAreaCalculation::ProcessPixel(TRowTrace& trace, int col, bool last)
{
    const double height = trace.Tile.GetHeight(trace.RingRow, col);
    const bool wooded = IsWooded(height);
    if (wooded && IsTreeTop(trace, col, height))
        AddCrown(trace.Tile.ColumnX(col), trace.Y, height);

    bool closed = true;
    if (!trace.RunOpen)
        OpenRun(trace, col, wooded);
    else if (IsWooded(trace.Tile.GetHeight(trace.RingRow, col - 1)) != wooded)
        closed = CloseRectangle(trace, col, wooded, false);
    if (closed && last)
        closed = CloseRectangle(trace, col, wooded, true);

    if (!closed) {
        Alert("Error in CloseRectangle");
    }
    return closed;
}

inline bool TWoodedAreaCalculation::IsTreeTop(const TRowTrace& trace, int col, double height) const
{
    for (const auto& [dx, dy] : FOffsets.FOffsets)
        if (trace.Tile.GetHeight((trace.RingRow + dy + RingSize) % RingSize, col + dx) > height)
            return false;
    return true;
}

void TWoodedAreaCalculation::AddCrown(double x, double y, double height)
{
    const double radius = FTreeRadiusParam1 * height + FTreeRadiusParam0;
    if (!(radius > 0) || FNumCirclePoints < LeastCrownCorners)
        return; // it would cover nothing
    if (!FCrownShape)
        FCrownShape = MakeUnitCircle(FNumCirclePoints, true);
    auto crown =
        std::make_unique<T2DPolygon0>(T2DPolygon0::CreateCircle(FCrownShape, x, y, radius));
    crown->FWooded = true;
    crown->FHeight = height;
    FCrowns->Add(std::move(crown));
}

void TWoodedAreaCalculation::OpenRun(TRowTrace& trace, int col, bool wooded)
{
    const double west = trace.Tile.ColumnX(col) - 0.5;
    T2DPolygon* polygon = FMesh->AddPolygon();
    polygon->StartOuterRing(west, trace.Y + 0.5, west, trace.Y - 0.5);
    polygon->FWooded = wooded;
    trace.RunOpen = true;
    trace.RunStart = col;
}

// With `last` the run ends with the cell; without, the cell is the first of the next run.
bool TWoodedAreaCalculation::CloseRectangle(TRowTrace& trace, int col, bool wooded, bool last)
{
    TTile& tile = trace.Tile;
    try {
        const int end = last ? col + 1 : col;
        TRunOutline run = CompleteRectangle(trace, end);
        JoinWithNeighbors(trace, end, run);
        for (int i = trace.RunStart; i < end; ++i)
            tile.GetTopEdge(i).FEdge = run.BottomEdge;

        trace.RunOpen = false;
        if (last)
            tile.GetRightEdge(trace.Row).FEdge = run.BottomEdge->FNext;
        else
            OpenRun(trace, col, wooded);
        return true;
    } catch (const std::exception&) {
        Alert(Format("Error in CloseRectangle, tile %d row %d, col %d", tile.FTileNumber, trace.Row,
                     col));
        return false;
    }
}

auto TWoodedAreaCalculation::CompleteRectangle(const TRowTrace& trace, int end) -> TRunOutline
{
    const double east = trace.Tile.ColumnX(end) - 0.5;
    T2DPolygon& polygon = FMesh->Polygons(FMesh->PolygonCount() - 1);
    T2DEdge* bottomEdge = polygon.AddEdgeAfter(polygon.FirstEdge(), east, trace.Y - 0.5);
    T2DEdge* eastEdge = polygon.AddEdgeAfter(bottomEdge, east, trace.Y + 0.5);
    polygon.SetArea(end - trace.RunStart);
    return {&polygon, eastEdge->FNext, bottomEdge};
}

void TWoodedAreaCalculation::JoinWithNeighbors(const TRowTrace& trace, int end, TRunOutline& run)
{
    TTile& tile = trace.Tile;
    for (int i = trace.RunStart; i < end; ++i) {
        T2DEdge* edgeQ = tile.GetTopEdge(i).FEdge;
        T2DPolygon* upper = PolygonOf(edgeQ);
        const bool joinedAbove =
            i == BorderColumn &&
            JoinAtLeftBorder(run, tile.FLeftNeighbor->GetRightEdge(trace.Row).FEdge, edgeQ,
                             LeftUpperEdge(tile, trace.Row));
        if (edgeQ && !upper)
            ShowMessage("EdgeQ.IncidentFace.Polygon nil");
        if (!upper || upper->FWooded != run.Polygon->FWooded)
            continue;

        // One join serves the whole run above, so the scan goes on behind it.
        const int lastColumnAbove = Round(edgeQ->FDestination->X() - 0.5 - tile.WestX()) + Overlap;
        if (!joinedAbove)
            JoinWithUpperPolygon(run, *upper, PolygonOf(tile.GetTopEdge(i - 1).FEdge), edgeQ);
        i = std::max(i, lastColumnAbove);
    }
}

} // namespace zembrolin
