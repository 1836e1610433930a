/*
 * Builds nested polygons by hand and checks which clearings are filled. Links lead from a hole to
 * the polygon lying in it, so the check can go down from the outer wood to the innermost clearing.
 */
#include "support/mesh_builder.h"
#include "woodedarea/run_fixture.h"

namespace zembrolin {
namespace {

/// A wood of 20 m, with a clearing of 9 m, with an island of 7 m, with a clearing of 3 m.
struct NestedHoles : TRunFixture {
    T2DPolygon& AddFrame(int side, int holeSide, bool wooded)
    {
        T2DPolygon& frame = AddSquare(Mesh, -side / 2.0, -side / 2.0, side);
        AddSquareHole(Mesh, -holeSide / 2.0, -holeSide / 2.0, holeSide);
        frame.FWooded = wooded;
        frame.SetArea(side * side - holeSide * holeSide);
        return frame;
    }

    NestedHoles()
    {
        Wood.InnerRings(0).FInnerPolygon = &Clearing;
        Clearing.InnerRings(0).FInnerPolygon = &Island;
    }

    // Must stay the first member, since the frames below are added to it during construction.
    T2DPolygonMesh Mesh;
    T2DPolygon& Wood = AddFrame(20, 9, true);
    T2DPolygon& Clearing = AddFrame(9, 7, false);
    T2DPolygon& Island = AddFrame(7, 3, true);
};

TEST_F(NestedHoles, AreFilledFromTheInsideOutWhenBelowTheMinimum)
{
    // The innermost clearing has just 9 square metres and stays, as only smaller ones are filled.
    Calc.FMinClearingArea = 9;
    Calc.CheckHolesOfWoodedAreas(Mesh);
    EXPECT_EQ(Wood.InnerRingCount() + Island.InnerRingCount(), 2);

    // Just above the outer hole's 9 * 9 = 81, so both holes go and the full squares remain.
    Calc.FMinClearingArea = 82;
    EXPECT_TRUE(Calc.CheckHoleOnSmallNonWoodedAreas(Wood, 0, &Wood.InnerRings(0)));
    EXPECT_EQ(Wood.InnerRingCount() + Island.InnerRingCount(), 0);
    EXPECT_EQ(Wood.FArea, 400);
    EXPECT_EQ(Island.FArea, 49);
}

TEST_F(NestedHoles, ThatLeadBackToTheStartAreKept)
{
    // Closes a loop from Wood through Clearing to Wood, which must not be followed forever.
    Clearing.InnerRings(0).FInnerPolygon = &Wood;
    Calc.CheckHolesOfWoodedAreas(Mesh);
    EXPECT_EQ(Wood.InnerRingCount(), 1);
    EXPECT_THAT(User.Events, testing::ElementsAre("beep", testing::HasSubstr("Recursive loop")));
}

} // namespace
} // namespace zembrolin
