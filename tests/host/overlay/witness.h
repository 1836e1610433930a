/*
 * Turns the host's shapes into GDAL geometry, so that tests can judge results by other code than
 * the code under test, and builds simple rings for them. Rectangle runs clockwise and makes land;
 * Reversed turns a ring round to make a hole.
 */
#pragma once

#include "host/data/shape.h"

#include <ogr_api.h>
#include <ogr_geometry.h>

#include <vector>

namespace zembrolin::host {

/// The shape as GDAL takes it from a shapefile: it sorts shells from holes by their direction.
inline OGRGeometryUniquePtr AsGdalSeesIt(const TShape& shape)
{
    // Without rings there is nothing to organise, and callers still get a geometry they can ask
    // for its area and validity.
    if (shape.empty())
        return OGRGeometryUniquePtr(new OGRMultiPolygon);
    std::vector<OGRGeometry*> polygons;
    for (const TRing& ring : shape) {
        OGRLinearRing points;
        for (const TPoint& point : ring)
            points.addPoint(point.X, point.Y);
        OGRPolygon polygon;
        polygon.addRing(&points);
        // Each ring starts as a polygon of its own. The copies are handed to organizePolygons,
        // which takes them over and joins holes to their shells.
        polygons.push_back(polygon.clone());
    }
    const char* options[] = {"METHOD=ONLY_CCW", nullptr};
    return OGRGeometryUniquePtr(OGRGeometryFactory::organizePolygons(
        polygons.data(), static_cast<int>(polygons.size()), nullptr, options));
}

inline double AreaOf(OGRGeometry* geometry)
{
    // Points and lines count as 0, so a result that has shrunk to a border can be measured like
    // the rest.
    return geometry->getDimension() < 2 ? 0 : OGR_G_Area(OGRGeometry::ToHandle(geometry));
}

inline TRing Rectangle(double west, double south, double east, double north)
{
    return {{west, south}, {west, north}, {east, north}, {east, south}, {west, south}};
}

inline TRing Reversed(const TRing& ring)
{
    return {ring.rbegin(), ring.rend()};
}

} // namespace zembrolin::host
