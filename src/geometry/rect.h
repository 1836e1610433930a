#pragma once

#include "geometry/point.h"

#include <algorithm>

namespace zembrolin {

/// An axis-parallel rectangle. Y points up, so FTop is the greater; nothing checks the order.
struct T2DRect {
    double FLeft = 0;
    double FTop = 0;
    double FRight = 0;
    double FBottom = 0;

    static T2DRect Around(const T2DPosition& p) { return {p.X, p.Y, p.X, p.Y}; }

    void SetBounds(double left, double top, double right, double bottom)
    {
        *this = {left, top, right, bottom};
    }

    /// Grows until it holds the other rectangle too.
    void Include(const T2DRect& other)
    {
        SetBounds(std::min(FLeft, other.FLeft), std::max(FTop, other.FTop),
                  std::max(FRight, other.FRight), std::min(FBottom, other.FBottom));
    }
};

} // namespace zembrolin
