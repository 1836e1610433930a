#pragma once

#include "host/overlay/block_grid.h"

// Questions that are much cheaper than an overlay, and that often make one needless.

namespace zembrolin::host {

enum class TLocation { Outside, OnBorder, Inside };

/// Whether the ring goes around the point, which must not lie on it.
bool Surrounds(const TRing& ring, const TPoint& point);

/// Where a box within one block lies. OnBorder says that an edge of the shape is near, perhaps
/// without meeting the box. Seams are no border: they cannot lead through a block.
TLocation Locate(const TBox& box, const TShape& shape, const TBlockGrid& grid);

} // namespace zembrolin::host
