#pragma once

namespace zembrolin {

/// The common base of rings and edge lists.
struct T2DGeometricObject {};

/// A place in the plane, in metres; X grows to the east and Y to the north.
struct T2DPosition {
    double X = 0;
    double Y = 0;

    bool operator==(const T2DPosition&) const = default;
};

/// Orders by X, then by Y, exactly: -1 when p comes first, 0 when they are equal, else 1.
inline int ComparePoints(const T2DPosition& p, const T2DPosition& q)
{
    if (p.X != q.X)
        return p.X < q.X ? -1 : 1;
    if (p.Y != q.Y)
        return p.Y < q.Y ? -1 : 1;
    return 0;
}

/// What the step from p to q adds to twice the signed area of a ring.
inline double DoubledAreaOfStep(const T2DPosition& p, const T2DPosition& q)
{
    return (p.X + q.X) * (q.Y - p.Y);
}

/// A position that can be a member of a ring of points. The links own nothing.
struct T2DPoint : T2DPosition {
    T2DPoint* FNext = nullptr;
    T2DPoint* FPrev = nullptr;

    static T2DPoint CreateXY(double x, double y) { return {{x, y}}; }

    void SetXY(double x, double y)
    {
        X = x;
        Y = y;
    }

    /// Copies the coordinates and keeps the links.
    void Assign(const T2DPosition& source) { SetXY(source.X, source.Y); }

    void SetNext(T2DPoint* point) { FNext = point; }
    void SetPrev(T2DPoint* point) { FPrev = point; }
};

} // namespace zembrolin
