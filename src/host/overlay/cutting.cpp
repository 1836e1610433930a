#include "host/overlay/cutting.h"

#include "host/overlay/chains.h"
#include "host/overlay/parallel.h"
#include "host/overlay/rings.h"

#include <algorithm>
#include <array>
#include <span>

namespace zembrolin::host {

namespace {

/// What some blocks hold of a shape.
struct TPiece {
    TShape Shape;
    TBlockRange Blocks;
};

/// Before a line, and beyond it.
template <class T>
using TSides = std::array<T, 2>;

TPoint Crossing(TPoint a, TPoint b, const TGridLine& line)
{
    // The same point for an edge that two shapes share, whichever way each runs through it.
    if (b < a)
        std::swap(a, b);
    const double share = (line.Value - line.Across(a)) / (line.Across(b) - line.Across(a));
    const double along = line.Along(a) + share * (line.Along(b) - line.Along(a));
    return line.IsVertical ? TPoint{line.Value, along} : TPoint{along, line.Value};
}

/// Hands over each stretch of the ring between two marked edges, those edges included; false when
/// the ring has no such edge. The ring is used up unless the result is false.
template <class TIsMarked, class TTake>
bool BreakAtEdges(TRing& ring, TIsMarked isMarked, TTake take)
{
    auto edge = std::adjacent_find(ring.begin(), ring.end(), isMarked);
    if (edge == ring.end())
        return false;

    // Turn the ring so that it both begins and ends with that edge.
    std::rotate(ring.begin(), edge, ring.end() - 1);
    ring.back() = ring[0];
    ring.push_back(ring[1]);
    for (edge = ring.begin(); edge != ring.end() - 2;) {
        const auto next = std::adjacent_find(edge + 1, ring.end(), isMarked);
        take(std::span(edge, next + 2));
        edge = next;
    }
    return true;
}

TSides<TShape> Split(TShape shape, const TGridLine& line)
{
    TSides<TShape> halves;
    TSides<std::vector<TChain>> chains;
    const auto sideOf = [&](const TPoint& point) { return line.Across(point) > line.Value; };
    const auto crosses = [&](const TPoint& a, const TPoint& b) { return sideOf(a) != sideOf(b); };
    const auto addChain = [&](std::span<const TPoint> stretch) {
        std::vector<TPoint> points(stretch.begin(), stretch.end());
        points.front() = Crossing(stretch[0], stretch[1], line);
        points.back() = Crossing(stretch.end()[-2], stretch.back(), line);
        chains[sideOf(stretch[1])].push_back({line, line, std::move(points)});
    };

    for (TRing& ring : shape)
        if (!BreakAtEdges(ring, crosses, addChain))
            halves[sideOf(ring.front())].push_back(std::move(ring));
    for (const int side : {0, 1})
        Append(halves[side], CloseChains(chains[side]));
    return halves;
}

/// Cuts across the longer side.
TSides<TPiece> Halve(TPiece piece, const TBlockGrid& grid)
{
    TBlockRange before = piece.Blocks;
    TBlockRange beyond = piece.Blocks;
    TGridLine line;
    if (before.LastCol - before.FirstCol > before.LastRow - before.FirstRow) {
        before.LastCol = (before.FirstCol + before.LastCol) / 2;
        beyond.FirstCol = before.LastCol + 1;
        line = grid.WestOf(beyond.FirstCol);
    } else {
        before.LastRow = (before.FirstRow + before.LastRow) / 2;
        beyond.FirstRow = before.LastRow + 1;
        line = grid.SouthOf(beyond.FirstRow);
    }
    TSides<TShape> halves = Split(std::move(piece.Shape), line);
    return {TPiece{std::move(halves[0]), before}, TPiece{std::move(halves[1]), beyond}};
}

} // namespace

std::vector<std::vector<TShape>> CutIntoBlocks(std::vector<TShape> shapes, const TBlockGrid& grid)
{
    std::vector<std::vector<TShape>> blocks(grid.BlockCount());
    std::vector<TPiece> uncut;
    const auto place = [&](TPiece piece) {
        const TBlockRange& range = piece.Blocks;
        if (piece.Shape.empty())
            return;
        if (range.FirstCol == range.LastCol && range.FirstRow == range.LastRow)
            blocks[grid.BlockIndex(range.FirstCol, range.FirstRow)].push_back(
                std::move(piece.Shape));
        else
            uncut.push_back(std::move(piece));
    };

    for (TShape& shape : shapes)
        if (const std::optional<TBlockRange> range = grid.BlocksOf(Extent(shape)))
            place({std::move(shape), *range});
    while (!uncut.empty()) {
        std::vector<TSides<TPiece>> halves(uncut.size());
        ParallelFor(uncut.size(),
                    [&](std::size_t i) { halves[i] = Halve(std::move(uncut[i]), grid); });
        uncut.clear();
        for (TSides<TPiece>& pair : halves)
            for (TPiece& half : pair)
                place(std::move(half));
    }
    return blocks;
}

TShape SewTogether(std::vector<TShape> pieces, const TBlockGrid& grid)
{
    TShape whole;
    std::vector<TChain> chains;
    const auto isSeam = [&](const TPoint& a, const TPoint& b) {
        return grid.SeamThrough(a, b).has_value();
    };
    const auto addChain = [&](std::span<const TPoint> stretch) {
        chains.push_back({grid.SeamThrough(stretch[0], stretch[1]).value(),
                          grid.SeamThrough(stretch.end()[-2], stretch.back()).value(),
                          {stretch.begin() + 1, stretch.end() - 1}});
    };

    for (TShape& piece : pieces)
        for (TRing& ring : piece)
            if (!BreakAtEdges(ring, isSeam, addChain))
                whole.push_back(std::move(ring));
    // Pieces that touched at a corner may now be one, whose ring passes that corner twice.
    Append(whole, SplitAtTouches(CloseChains(chains)));
    return whole;
}

} // namespace zembrolin::host
