#include "host/overlay/overlay.h"

#include "host/overlay/cutting.h"
#include "host/overlay/geos.h"
#include "host/overlay/locate.h"
#include "host/overlay/parallel.h"
#include "host/overlay/repair.h"

#include <algorithm>

namespace zembrolin::host {

namespace {

struct TItem {
    TShape Shape;
    TBox Extent;
    double Area;
};

/// The shapes that no larger one plainly covers. In closed forest that leaves few of the crowns.
std::vector<TItem> Uncovered(std::vector<TShape> shapes, const TBlockGrid& grid)
{
    std::vector<TItem> items;
    items.reserve(shapes.size());
    for (TShape& shape : shapes)
        items.emplace_back(TItem{{}, Extent(shape), Area(shape)}).Shape = std::move(shape);
    std::ranges::sort(items, std::greater(), &TItem::Area);

    std::vector<TItem> kept;
    for (TItem& item : items) {
        const auto covers = [&](const TItem& larger) {
            return larger.Extent.Contains(item.Extent) &&
                   Locate(item.Extent, larger.Shape, grid) == TLocation::Inside;
        };
        if (std::ranges::none_of(kept, covers))
            kept.push_back(std::move(item));
    }
    return kept;
}

/// Takes out the last item, those whose extents meet its own, those that meet these, and so on.
std::vector<TItem> TakeCluster(std::vector<TItem>& items)
{
    auto cluster = items.end() - 1;
    for (auto member = items.end(); member != cluster;) {
        const TBox extent = (--member)->Extent;
        cluster = std::partition(items.begin(), cluster,
                                 [&](const TItem& item) { return !item.Extent.Meets(extent); });
    }
    std::vector<TItem> taken(std::make_move_iterator(cluster),
                             std::make_move_iterator(items.end()));
    items.erase(cluster, items.end());
    return taken;
}

TShape UnionOfCluster(const std::vector<TItem>& cluster)
{
    std::vector<TGeometry> geometries;
    for (const TItem& item : cluster)
        for (const TPolygon& polygon : PolygonsOf(item.Shape))
            geometries.push_back(MakePolygon(polygon));
    return RingsOf(Union(std::move(geometries)));
}

/// GEOS would take every vertex through every round of its union, also where nothing is near.
TShape UnionInBlock(std::vector<TShape> shapes, const TBlockGrid& grid)
{
    TShape whole;
    for (std::vector<TItem> items = Uncovered(std::move(shapes), grid); !items.empty();)
        Append(whole, UnionOfCluster(TakeCluster(items)));
    return whole;
}

} // namespace

TShape UnionOf(std::vector<TShape> shapes)
{
    std::erase(shapes, TShape());
    if (shapes.empty())
        return {};
    const TBlockGrid grid(shapes);
    std::vector<std::vector<TShape>> blocks = CutIntoBlocks(std::move(shapes), grid);
    std::vector<TShape> unions(blocks.size());
    ParallelFor(blocks.size(),
                [&](std::size_t i) { unions[i] = UnionInBlock(std::move(blocks[i]), grid); });
    return SewTogether(std::move(unions), grid);
}

} // namespace zembrolin::host
