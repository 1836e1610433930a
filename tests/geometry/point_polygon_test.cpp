/*
 * Checks a polygon made of points, built either point by point or as a circle. Points form a ring
 * through their next and previous links, and the area is signed by direction. A circle instead
 * reports the area of the true disc, whichever way it runs.
 */
#include "geometry/point_polygon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace zembrolin {
namespace {

TEST(Polygon0, LinksItsPointsIntoARingWithASignedArea)
{
    T2DPolygon0 polygon;
    polygon.AddPoint(0, 0);
    // A single point is both first and last, so it must link to itself.
    EXPECT_EQ(polygon.FirstPoint().FNext, &polygon.LastPoint());
    polygon.AddPoint(0, 3);
    polygon.AddPoint(2, 0);
    for (int i = 0; i < 3; ++i) {
        // Index 3 of three points wraps round to the first. One further is refused.
        EXPECT_EQ(polygon.PointsCyclic(i).FNext, &polygon.PointsCyclic(i + 1));
        EXPECT_EQ(polygon.PointsCyclic(i + 1).FPrev, &polygon.PointsCyclic(i));
    }
    // The points run clockwise round a triangle of 2 by 3, hence minus 3.
    EXPECT_EQ(polygon.Area(), -3);
    EXPECT_THROW(polygon.PointsCyclic(4), EtdArrayException);
    EXPECT_THROW(polygon.AddPointObject(nullptr), EtdArrayException);

    polygon.Clear();
    EXPECT_EQ(polygon.Count(), 0);
    EXPECT_EQ(polygon.Area(), 0);
}

TEST(Polygon0, ACircleHasTheAreaOfTheDiscAndTheSamePointsInBothItsForms)
{
    const T2DPosition corners[] = {{12, 20}, {10, 22}, {8, 20}, {10, 18}};
    for (const bool counterClockwise : {true, false}) {
        T2DPolygon0 disc = T2DPolygon0::CreateCircle(4, 10, 20, 2, counterClockwise);
        // Clockwise, the same corners come in reverse, starting with (10, 18).
        const auto corner = [&](int i) { return corners[counterClockwise ? i : 3 - i]; };
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(disc.Position(i), corner(i));
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(T2DPosition(disc.PointsCyclic(i)), corner(i));
        EXPECT_EQ(disc.Count(), 4);
        // For radius 2 this is about 12.57, while the square through the four corners has an area
        // of just 8.
        EXPECT_DOUBLE_EQ(disc.Area(), 4 * std::numbers::pi);
    }
}

TEST(Polygon0, ACircleWithoutRadiusOrWithANegativeCountIsEmpty)
{
    // NaN fails each comparison, so a test for a radius of zero or less would let it through.
    for (const auto& [count, radius] : {std::pair{36, 0.0}, {36, std::nan("")}, {-1, 2.0}}) {
        const T2DPolygon0 disc = T2DPolygon0::CreateCircle(count, 0, 0, radius, true);
        EXPECT_EQ(disc.Count(), 0);
        EXPECT_EQ(disc.Area(), 0);
    }
}

} // namespace
} // namespace zembrolin
