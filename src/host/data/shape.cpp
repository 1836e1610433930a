#include "host/data/shape.h"

namespace zembrolin::host {

TBox Extent(const TRing& ring)
{
    TBox box;
    for (const TPoint& point : ring)
        box.Include({point.X, point.Y, point.X, point.Y});
    return box;
}

TBox Extent(const TShape& shape)
{
    TBox box;
    for (const TRing& ring : shape)
        box.Include(Extent(ring));
    return box;
}

double SignedArea(const TRing& ring)
{
    // Measured from the first point: products of whole map coordinates would lose the decimals.
    double twice = 0;
    for (std::size_t i = 1; i + 1 < ring.size(); ++i)
        twice += (ring[i].X - ring[0].X) * (ring[i - 1].Y - ring[i + 1].Y);
    return twice / 2;
}

double Area(const TShape& shape)
{
    double area = 0;
    for (const TRing& ring : shape)
        area += SignedArea(ring);
    return area;
}

} // namespace zembrolin::host
