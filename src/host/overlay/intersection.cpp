#include "host/overlay/overlay.h"

#include "host/overlay/cutting.h"
#include "host/overlay/geos.h"
#include "host/overlay/locate.h"
#include "host/overlay/parallel.h"
#include "host/overlay/repair.h"

namespace zembrolin::host {

namespace {

/// What one block holds of a parcel.
struct TShare {
    std::size_t Parcel;
    TShape Shape;
};

/// For each block, a share without a shape for every parcel whose extent meets it.
std::vector<std::vector<TShare>> PlanShares(const std::vector<TShape>& parcels,
                                            const TBlockGrid& grid)
{
    std::vector<std::vector<TShare>> shares(grid.BlockCount());
    for (std::size_t parcel = 0; parcel < parcels.size(); ++parcel)
        if (const std::optional<TBlockRange> range = grid.BlocksOf(Extent(parcels[parcel])))
            for (int row = range->FirstRow; row <= range->LastRow; ++row)
                for (int col = range->FirstCol; col <= range->LastCol; ++col)
                    shares[grid.BlockIndex(col, row)].push_back({parcel, {}});
    return shares;
}

/// Most polygons lie wholly inside or outside, and need no overlay. One with holes gets it all the
/// same: cutting may have left it in parts that hang together at corners only, and GEOS parts them.
TShape ShareOf(const std::vector<TPolygon>& polygons, const TShape& parcel, const TBlockGrid& grid)
{
    TShape share;
    std::vector<TPolygon> doubtful;
    for (const TPolygon& polygon : polygons) {
        const TLocation location = Locate(Extent(polygon.front()), parcel, grid);
        if (location == TLocation::Inside && polygon.size() == 1)
            Append(share, polygon);
        else if (location != TLocation::Outside)
            doubtful.push_back(polygon);
    }
    if (!doubtful.empty())
        Append(share, RingsOf(Intersection(MakeMultiPolygon(doubtful),
                                           MakeMultiPolygon(PolygonsOf(parcel)))));
    return share;
}

void IntersectInBlock(const TShape& cover, const std::vector<TShape>& parcels,
                      const TBlockGrid& grid, std::vector<TShare>& shares)
{
    const std::vector<TPolygon> polygons = PolygonsOf(cover);
    for (TShare& share : shares)
        share.Shape = ShareOf(polygons, parcels[share.Parcel], grid);
}

} // namespace

std::vector<TShape> IntersectionsOf(TShape cover, std::vector<TShape> parcels)
{
    std::vector<TShape> results(parcels.size());
    if (cover.empty())
        return results;
    ParallelFor(parcels.size(), [&](std::size_t i) { parcels[i] = Repair(parcels[i]); });

    std::vector<TShape> covers;
    covers.push_back(std::move(cover));
    const TBlockGrid grid(covers);
    const std::vector<std::vector<TShape>> blocks = CutIntoBlocks(std::move(covers), grid);
    std::vector<std::vector<TShare>> shares = PlanShares(parcels, grid);
    ParallelFor(blocks.size(), [&](std::size_t i) {
        if (!blocks[i].empty() && !shares[i].empty())
            IntersectInBlock(blocks[i].front(), parcels, grid, shares[i]);
    });

    std::vector<std::vector<TShape>> pieces(parcels.size());
    for (std::vector<TShare>& block : shares)
        for (TShare& share : block)
            pieces[share.Parcel].push_back(std::move(share.Shape));
    ParallelFor(parcels.size(),
                [&](std::size_t i) { results[i] = SewTogether(std::move(pieces[i]), grid); });
    return results;
}

} // namespace zembrolin::host
