/*
 * Tries the cheap way first: split the rings where they touch themselves, nest them and test the
 * result. When that fails, Rebuild makes a region of each ring and adds or removes them one by
 * one.
 */
#include "host/overlay/repair.h"

#include "host/overlay/geos.h"

#include <algorithm>

namespace zembrolin::host {

namespace {

/// With its first point repeated.
constexpr std::size_t PointsOfTriangle = 4;

struct TRegion {
    TGeometry Ground;
    double Area;
    bool IsClockwise;
};

/// What each ring encloses, the largest first.
std::vector<TRegion> RegionsOf(const TShape& shape)
{
    std::vector<TRegion> regions;
    for (const TRing& ring : shape) {
        if (ring.size() < PointsOfTriangle)
            continue;
        TGeometry ground = MakeValid(MakePolygon({ring}));
        if (const double area = Area(ground); area > 0)
            regions.push_back({std::move(ground), area, SignedArea(ring) >= 0});
    }
    // A hole must come off before an island in it is added: areas 100, 16 and 4 give 100 - 16 + 4
    // = 88.
    std::ranges::stable_sort(regions, std::greater(), &TRegion::Area);
    return regions;
}

// Fails as well when some hole finds no shell around it.
bool FormValidPolygons(const TShape& loops)
{
    const auto polygons = NestRings(loops);
    return polygons && IsValid(MakeMultiPolygon(*polygons));
}

TShape Rebuild(const TShape& shape)
{
    const std::vector<TRegion> regions = RegionsOf(shape);
    TGeometry land = MakeMultiPolygon({});
    for (const TRegion& region : regions) {
        // The largest region meets empty land, so it is always added. A later one that runs the
        // same way is a hole only if it lies clear inside; one that merely overlaps is joined.
        const bool isHole = region.IsClockwise == regions.front().IsClockwise
                                ? TPreparedGeometry(land).ContainsProperly(region.Ground)
                                : Area(Intersection(land, region.Ground)) > 0;
        land = isHole ? Difference(land, region.Ground) : Union(land, region.Ground);
    }
    return RingsOf(land);
}

} // namespace

TShape Repair(const TShape& shape)
{
    // The wings of a bow tie can cancel out, so a ring without area may still enclose ground.
    const auto hasArea = [](const TRing& ring) { return SignedArea(ring) != 0; };
    TShape loops = SplitAtTouches(shape);
    // The original rings are tested, since SplitAtTouches drops loops without area.
    return std::ranges::all_of(shape, hasArea) && FormValidPolygons(loops) ? loops : Rebuild(shape);
}

double RepairedArea(const TShape& shape)
{
    return Area(Repair(shape));
}

std::vector<TPolygon> PolygonsOf(const TShape& shape)
{
    auto polygons = NestRings(SplitAtTouches(shape));
    // Validity is not tested here; only a hole without a shell leads to Rebuild.
    if (!polygons)
        polygons = NestRings(Rebuild(shape));
    return std::move(polygons).value();
}

} // namespace zembrolin::host
