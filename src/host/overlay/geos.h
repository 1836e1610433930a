#pragma once

#include "host/overlay/rings.h"

#define GEOS_USE_ONLY_R_API
#include <geos_c.h>

#include <memory>

// GEOS with owners for its objects, and std::runtime_error for its failures. GEOS computes parts
// of a geometry only when they are first needed, so two threads must not even read the same one.

namespace zembrolin::host {

struct TGeosDeleter {
    void operator()(GEOSGeometry* geometry) const;
    void operator()(const GEOSPreparedGeometry* prepared) const;
};

using TGeometry = std::unique_ptr<GEOSGeometry, TGeosDeleter>;

TGeometry MakePolygon(const TPolygon& polygon);
TGeometry MakeMultiPolygon(const std::vector<TPolygon>& polygons);

/// The rings of all polygons in the geometry; its lines and points are left out.
TShape RingsOf(const TGeometry& geometry);

bool IsValid(const TGeometry& geometry);
double Area(const TGeometry& geometry);

/// The area that an odd number of the edges enclose, as a valid geometry.
TGeometry MakeValid(const TGeometry& geometry);

// These take polygons, and give polygons: where the result has lines and points, they are dropped.
TGeometry Union(std::vector<TGeometry> geometries);
TGeometry Union(const TGeometry& a, const TGeometry& b);
TGeometry Intersection(const TGeometry& a, const TGeometry& b);
TGeometry Difference(const TGeometry& a, const TGeometry& b);

/// A geometry with an index of its edges, for many questions. The geometry must outlive it.
class TPreparedGeometry {
public:
    explicit TPreparedGeometry(const TGeometry& geometry);

    /// Whether the other lies inside, clear of the edges.
    bool ContainsProperly(const TGeometry& other) const;

private:
    std::unique_ptr<const GEOSPreparedGeometry, TGeosDeleter> FPrepared;
};

} // namespace zembrolin::host
