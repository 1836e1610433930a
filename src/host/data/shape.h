#pragma once

#include <algorithm>
#include <limits>
#include <vector>

namespace zembrolin::host {

struct TPoint {
    double X = 0;
    double Y = 0;

    auto operator<=>(const TPoint&) const = default;
};

/// Clockwise around land, the other way around a hole. The last point repeats the first.
using TRing = std::vector<TPoint>;

/// The rings of all pieces and holes, in any order. A feature without a shape has none.
using TShape = std::vector<TRing>;

/// An upright rectangle, borders included. It starts empty.
struct TBox {
    double XMin = std::numeric_limits<double>::infinity();
    double YMin = XMin;
    double XMax = -XMin;
    double YMax = -XMin;

    bool IsEmpty() const { return XMin > XMax; }

    bool Contains(const TBox& box) const
    {
        return XMin <= box.XMin && box.XMax <= XMax && YMin <= box.YMin && box.YMax <= YMax;
    }

    bool Meets(const TBox& box) const
    {
        return XMin <= box.XMax && box.XMin <= XMax && YMin <= box.YMax && box.YMin <= YMax;
    }

    void Include(const TBox& box)
    {
        *this = {std::min(XMin, box.XMin), std::min(YMin, box.YMin), std::max(XMax, box.XMax),
                 std::max(YMax, box.YMax)};
    }
};

TBox Extent(const TRing& ring);
TBox Extent(const TShape& shape);

/// Positive for land, negative for a hole.
double SignedArea(const TRing& ring);

/// The land less the holes. Right for rings that keep to their direction and do not cross.
double Area(const TShape& shape);

} // namespace zembrolin::host
