#pragma once

#include "host/overlay/rings.h"

namespace zembrolin::host {

/// The ground that the shape shows, as rings that neither cross nor touch themselves.
///
/// A shape whose rings merely touch keeps its area. Otherwise both wings of a ring that crosses
/// itself count, and ground under two pieces counts once. A ring is a hole when it lies inside
/// larger land, or overlaps such land and runs against the largest ring.
TShape Repair(const TShape& shape);

/// The area of the repaired shape: the one that a part of it is to be compared with.
double RepairedArea(const TShape& shape);

/// The shape as polygons for an overlay. It is cheaper than Repair, but counts on rings that at
/// most touch, as traced and cut ones do.
std::vector<TPolygon> PolygonsOf(const TShape& shape);

} // namespace zembrolin::host
