/*
 * Runs Repair and RepairedArea over a table of sound and broken shapes, each with the area worked
 * out by hand. The repaired shape must be valid in GDAL's eyes and have that area, and
 * RepairedArea must give the same figure for the shape as it came.
 */
#include "host/overlay/repair.h"

#include "witness.h"

#include <gtest/gtest.h>

namespace zembrolin::host {
namespace {

TEST(Repair, GivesAValidShapeOfTheGroundThatWasMeant)
{
    const TRing field = Rectangle(0, 0, 10, 10);
    const TRing pond = Rectangle(2, 2, 6, 6);
    // Ground counts once however often it is covered or cut out. The overlapping holes take 16 + 4
    // - 1 from 100, which leaves 81, and the overlapping pieces give 100 + 40 - 20 = 120. The hole
    // over the border loses the half that lies outside, so 100 - 4 = 96 remain.
    const struct {
        const char* Name;
        TShape Shape;
        double Area;
    } cases[] = {
        {"sound, with an island", {Reversed(pond), Rectangle(3, 3, 4, 4), field}, 85},
        {"pinched at a corner",
         {{{0, 0}, {0, 3}, {2, 3}, {2, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 2}, {3, 2}, {3, 0}, {0, 0}}},
         7},
        {"bow tie", {{{0, 0}, {0, 10}, {10, 0}, {10, 10}, {0, 0}}}, 50},
        {"bow tie with a knot", {{{0, 0}, {0, 4}, {4, 0}, {6, -2}, {6, 0}, {4, 0}, {0, 0}}}, 10},
        {"lopsided bow tie", {{{0, 0}, {0, 4}, {6, -2}, {6, 0}, {0, 0}}}, 10},
        {"spike", {{{0, 0}, {0, 10}, {0, 20}, {0, 10}, {10, 10}, {10, 0}, {0, 0}}}, 100},
        {"wound backwards", {Reversed(field), pond}, 84},
        {"one piece wound backwards", {field, Reversed(Rectangle(20, 0, 22, 2))}, 104},
        {"hole wound like land", {field, pond}, 84},
        {"hole over the border", {field, Reversed(Rectangle(8, 2, 12, 4))}, 96},
        {"overlapping holes", {field, Reversed(pond), Reversed(Rectangle(5, 5, 7, 7))}, 81},
        {"overlapping pieces", {field, Rectangle(8, 0, 12, 10)}, 120},
        {"the same piece twice", {field, field}, 100},
        {"no area", {{{0, 0}, {5, 5}, {0, 0}}, {{1, 1}}, {{0, 0}, {1, 0}, {2, 0}, {0, 0}}}, 0},
        {"no shape", {}, 0},
    };
    for (const auto& [name, shape, area] : cases) {
        const OGRGeometryUniquePtr repaired = AsGdalSeesIt(Repair(shape));
        EXPECT_TRUE(repaired->IsValid()) << name;
        EXPECT_DOUBLE_EQ(AreaOf(repaired.get()), area) << name;
        // The areas must agree also where nothing is left: the shape without area and the empty
        // one both give 0.
        EXPECT_DOUBLE_EQ(RepairedArea(shape), area) << name;
    }
}

} // namespace
} // namespace zembrolin::host
