#pragma once

#include "host/data/shape.h"

// The cost of an overlay grows faster than its input, and GEOS does one on one thread. So the
// shapes are cut into small blocks, the blocks are overlaid on all cores, and the results are sewn
// together. Nothing is rounded or simplified on the way.

namespace zembrolin::host {

/// The ground that any of the shapes covers. The rings of one shape may touch, but not cross.
TShape UnionOf(std::vector<TShape> shapes);

/// For each parcel, what it shares with the cover. The cover's rings may touch, but not cross; the
/// parcels are repaired, and may overlap each other.
std::vector<TShape> IntersectionsOf(TShape cover, std::vector<TShape> parcels);

} // namespace zembrolin::host
