/*
 * Tells inside from outside by counting the edges that a ray from a point crosses. Once no edge is
 * near a box, its centre answers for all of it.
 */
#include "host/overlay/locate.h"

#include <algorithm>

namespace zembrolin::host {

bool Surrounds(const TRing& ring, const TPoint& point)
{
    bool inside = false;
    for (std::size_t i = 1; i < ring.size(); ++i) {
        const TPoint& a = ring[i - 1];
        const TPoint& b = ring[i];
        // An end level with the point counts as below, so a shared vertex is not counted twice and
        // level edges never divide by zero.
        if ((a.Y > point.Y) != (b.Y > point.Y) &&
            point.X - a.X < (point.Y - a.Y) / (b.Y - a.Y) * (b.X - a.X))
            inside = !inside;
    }
    return inside;
}

TLocation Locate(const TBox& box, const TShape& shape, const TBlockGrid& grid)
{
    const auto isNear = [&](const TPoint& a, const TPoint& b) {
        return box.Meets({std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X),
                          std::max(a.Y, b.Y)}) &&
               !grid.SeamThrough(a, b);
    };
    const TPoint centre{(box.XMin + box.XMax) / 2, (box.YMin + box.YMax) / 2};
    bool inside = false;
    for (const TRing& ring : shape) {
        if (std::ranges::adjacent_find(ring, isNear) != ring.end())
            return TLocation::OnBorder;
        // Rings toggle the answer: within both shell and hole it is true, then false again.
        inside ^= Surrounds(ring, centre);
    }
    return inside ? TLocation::Inside : TLocation::Outside;
}

} // namespace zembrolin::host
