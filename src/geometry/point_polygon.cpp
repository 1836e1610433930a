/*
 * Builds linked rings of points, keeps discs compact and measures signed areas. A disc from
 * CreateCircle holds a shared corner list, a centre and a radius, with its area set at once. The
 * first call that needs point objects turns it into a ring; Count and Position serve both forms.
 */
#include "geometry/point_polygon.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace zembrolin {

using std::numbers::pi;

TUnitCircle MakeUnitCircle(int count, bool counterClockwise)
{
    std::vector<T2DPosition> corners(count);
    for (int k = 0; k < count; ++k) {
        const double angle = 2 * pi * k / count;
        corners[k] = {std::cos(angle), std::sin(angle)};
    }
    // Corners at 0, 90, 180 and 270 degrees become 270, 180, 90 and 0, so a clockwise ring starts
    // at the last angle.
    if (!counterClockwise)
        std::reverse(corners.begin(), corners.end());
    return std::make_shared<const std::vector<T2DPosition>>(std::move(corners));
}

T2DPolygon0 T2DPolygon0::CreateCircle(int count, double x, double y, double radius,
                                      bool counterClockwise)
{
    if (count < 0)
        return {};
    return CreateCircle(MakeUnitCircle(count, counterClockwise), x, y, radius);
}

T2DPolygon0 T2DPolygon0::CreateCircle(TUnitCircle corners, double x, double y, double radius)
{
    T2DPolygon0 polygon;
    if (radius > 0) {
        polygon.FDisc = {std::move(corners), {x, y}, radius};
        polygon.SetArea(pi * radius * radius);
    }
    return polygon;
}

void T2DPolygon0::TurnDiscIntoPoints()
{
    // FDisc is emptied before the loop because AddPoint comes back here through AddPointObject;
    // with the disc still set, the calls would recurse without end.
    if (const std::optional<TDisc> disc = std::exchange(FDisc, std::nullopt))
        for (const T2DPosition& corner : *disc->Corners) {
            const auto [x, y] = disc->Place(corner);
            AddPoint(x, y);
        }
}

T2DPoint& T2DPolygon0::PointsCyclic(int index)
{
    TurnDiscIntoPoints();
    return FPoints.Items(index == Count() ? 0 : index);
}

void T2DPolygon0::AddPoint(double x, double y)
{
    AddPointObject(std::make_unique<T2DPoint>(T2DPoint::CreateXY(x, y)));
}

void T2DPolygon0::AddPointObject(std::unique_ptr<T2DPoint> point)
{
    TurnDiscIntoPoints();
    T2DPoint& added = FPoints.Items(FPoints.Add(std::move(point)));
    T2DPoint& first = FirstPoint();
    // The very first point has no FPrev yet, so LastPoint cannot serve; the point is linked to
    // itself instead.
    T2DPoint& last = Count() == 1 ? added : LastPoint();
    added.SetPrev(&last);
    added.SetNext(&first);
    last.SetNext(&added);
    first.SetPrev(&added);
}

double T2DPolygon0::Area() const
{
    if (!FArea) {
        // Fewer than three points enclose nothing and give 0. For (0, 0), (2, 0), (2, 2) the steps
        // add 0, 8 and -4, so the area is 2.
        const int steps = Count() < 3 ? 0 : Count();
        double sum = 0;
        for (int i = 0; i < steps; ++i)
            sum += DoubledAreaOfStep(Position(i), Position((i + 1) % steps));
        FArea = sum / 2;
    }
    return *FArea;
}

void T2DPolygon0::Clear()
{
    FDisc.reset();
    FPoints.Clear();
    FArea.reset();
}

} // namespace zembrolin
