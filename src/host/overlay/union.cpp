#include "host/overlay/overlay.h"

#include "host/overlay/cutting.h"
#include "host/overlay/geos.h"
#include "host/overlay/parallel.h"
#include "host/overlay/repair.h"

#include <utility>

namespace zembrolin::host {

namespace {

TShape UnionInBlock(const std::vector<TShape>& shapes)
{
    std::vector<TGeometry> geometries;
    for (const TShape& shape : shapes)
        for (const TPolygon& polygon : PolygonsOf(shape))
            geometries.push_back(MakePolygon(polygon));
    return RingsOf(Union(std::move(geometries)));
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
                [&](std::size_t i) { unions[i] = UnionInBlock(std::exchange(blocks[i], {})); });
    return SewTogether(std::move(unions), grid);
}

} // namespace zembrolin::host
