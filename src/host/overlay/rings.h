#pragma once

#include "host/data/shape.h"

#include <optional>

namespace zembrolin::host {

/// A shell, and after it its holes.
using TPolygon = std::vector<TRing>;

void Append(TShape& shape, TShape more);

/// Takes rings that pass a point twice apart there, into loops of the same total area: a ring that
/// pinches off a bay becomes a shell and a hole. Loops without area are dropped.
TShape SplitAtTouches(const TShape& shape);

/// Gives each hole to the smallest shell around it; nothing when a hole has none. The rings must
/// not cross.
std::optional<std::vector<TPolygon>> NestRings(TShape shape);

} // namespace zembrolin::host
