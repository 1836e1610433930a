/*
 * Compares UnionOf and IntersectionsOf with what GDAL makes of the same ground. A seeded scene
 * draws wooded cells, discs and parcels; the union gets the cells as joined outlines, GDAL gets
 * them as single squares, and the union found is then cut by the parcels. Results must agree in
 * area and in symmetric difference, and must be valid. Two further tests use shapes set by hand,
 * on the lines of the block grid and very far apart.
 */
#include "host/overlay/overlay.h"

#include "host/overlay/block_grid.h"
#include "witness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <random>

namespace zembrolin::host {
namespace {

/// Random shapes on a square of several blocks, at the coordinates of a real map.
class TScene {
public:
    // One engine feeds all draws, so the seed and the order of the calls settle the scene, and the
    // seed in a failure's trace is enough to repeat it.
    explicit TScene(unsigned seed) : FRandom(seed) {}

    /// Wooded cells, as rings that touch themselves and each other at corners. `cells` gets the
    /// same ground as plain squares.
    TShape Wood(double density, std::vector<TShape>& cells)
    {
        // An edge that two cells share is walked both ways, and drops out.
        std::multimap<TPoint, TPoint> edges;
        // Looks for an edge from `to` back to `from` and removes it instead of adding its
        // opposite. The cells are walked clockwise: a cell goes down its east side, its eastern
        // neighbour goes up the same line, and the second of them deletes the first. What remains
        // is the outline.
        const auto walk = [&](const TPoint& from, const TPoint& to) {
            for (auto [edge, end] = edges.equal_range(to); edge != end; ++edge)
                if (edge->second == from)
                    return void(edges.erase(edge));
            edges.emplace(from, to);
        };
        for (int x = 0; x < Size; x += CellSize)
            for (int y = 0; y < Size; y += CellSize) {
                // A density of 1 keeps all 30 by 30 cells, since no draw exceeds 1. A density of 0
                // keeps a cell only if the draw is exactly 0.
                if (Between(0, 1) > density)
                    continue;
                const TRing cell =
                    Rectangle(West + x, South + y, West + x + CellSize, South + y + CellSize);
                for (std::size_t i = 1; i < cell.size(); ++i)
                    walk(cell[i - 1], cell[i]);
                cells.push_back({cell});
            }
        return FollowEdges(std::move(edges));
    }

    /// Around a whole metre, and often so wide that a vertex lies right on the side of a cell.
    TShape Disc()
    {
        // The second kind of radius ends in a half, as the sides of the cells do. From a centre at
        // 612346 a radius of 6.5 puts the first corner at 612352.5, which is West + 7 and so the
        // side of a cell.
        const double radius = FRandom() % 2 ? Between(1, 9) : 1.5 + FRandom() % 8;
        return {Star({West + 0.5 + FRandom() % Size, South + 0.5 + FRandom() % Size}, 12, radius,
                     radius)};
    }

    /// Either jagged and with a hole, or a rectangle along the sides of cells.
    TShape Parcel()
    {
        // A whole number of cells, from 7 to 210 metres, so the centre falls on a corner of the
        // cells and a rectangle's sides run along theirs.
        const auto cells = [&] { return 1.0 * CellSize * (1 + FRandom() % (Size / CellSize)); };
        const TPoint centre{West + cells(), South + cells()};
        if (FRandom() % 2)
            return {Rectangle(centre.X - cells(), centre.Y - cells(), centre.X, centre.Y)};
        // The hole cannot reach the border. Between two neighbouring corners at the least radius
        // of 20 the outline comes as near as 20 * cos(20°), about 18.8, to the centre, and the
        // hole's corners lie at most 15 from it.
        return {Star(centre, 9, 20, 150), Reversed(Star(centre, 5, 5, 15))};
    }

private:
    static constexpr double West = 612345.5;
    static constexpr double South = 234567.5;
    static constexpr int Size = 210;
    static constexpr int CellSize = 7;

    double Between(double low, double high)
    {
        // Both ends can occur, and equal ends give exactly that value, which keeps a disc's radius
        // free of rounding.
        return low + (high - low) * static_cast<double>(FRandom()) / std::mt19937::max();
    }

    TRing Star(const TPoint& centre, int corners, double minRadius, double maxRadius)
    {
        TRing ring;
        for (int i = 0; i < corners; ++i) {
            // The minus sign makes the ring run clockwise, as Rectangle does, so it counts as
            // land; Parcel reverses it for a hole.
            const double angle = -2 * std::numbers::pi * i / corners;
            const double radius = Between(minRadius, maxRadius);
            ring.push_back(
                {centre.X + radius * std::cos(angle), centre.Y + radius * std::sin(angle)});
        }
        // The first point is copied, not computed again from a full turn, so that the ring closes
        // without a rounding gap.
        ring.push_back(ring.front());
        return ring;
    }

    /// Turning right at a corner keeps cells apart that have only that corner in common.
    static TShape FollowEdges(std::multimap<TPoint, TPoint> edges)
    {
        // The signed area is positive for clockwise rings. Going north from (0, 0) to (0, 7) and
        // then west to (-7, 7) gives a negative one, hence a left turn.
        const auto turnsLeft = [](const TPoint& a, const TPoint& b, const TPoint& c) {
            return SignedArea({a, b, c, a}) < 0;
        };
        TShape shape;
        while (!edges.empty()) {
            auto edge = edges.begin();
            TRing& ring = shape.emplace_back(1, edge->first);
            // A ring of one point has equal ends, so its size is tested first to let the walk
            // begin.
            while (ring.size() == 1 || ring.back() != ring.front()) {
                const auto [from, to] = *edge;
                edges.erase(edge);
                ring.push_back(to);
                edge = edges.lower_bound(to);
                // Two edges leave a corner where two cells meet diagonally, and they point in
                // opposite directions: if the first turns left, the other turns right. The count
                // also keeps `edge` from being read when no edge is left there.
                if (edges.count(to) == 2 && turnsLeft(from, to, edge->second))
                    ++edge;
            }
        }
        return shape;
    }

    std::mt19937 FRandom;
};

OGRGeometryUniquePtr PlainUnion(const std::vector<TShape>& shapes)
{
    // Each shape passed in is a single ring and so becomes a plain polygon, which a multipolygon
    // accepts. addGeometry copies it, so the temporary may go.
    OGRMultiPolygon all;
    for (const TShape& shape : shapes)
        all.addGeometry(AsGdalSeesIt(shape).get());
    return OGRGeometryUniquePtr(all.UnionCascaded());
}

/// A seam left in the shape would make it invalid.
void ExpectSameGround(const TShape& shape, OGRGeometry& expected)
{
    constexpr double Tolerance = 1e-5;
    EXPECT_NEAR(Area(shape), AreaOf(&expected), Tolerance);
    const OGRGeometryUniquePtr found = AsGdalSeesIt(shape);
    ASSERT_TRUE(found->IsValid());
    // Where a parcel merely touches the wood, GDAL's intersection also holds points and lines.
    // They have no area and are dropped before the comparison.
    const OGRGeometryUniquePtr polygons(
        OGRGeometryFactory::removeLowerDimensionSubGeoms(&expected));
    // Equal areas could still lie in different places; the symmetric difference shows that.
    EXPECT_LT(AreaOf(OGRGeometryUniquePtr(found->SymDifference(polygons.get())).get()), Tolerance);
}

class RandomScene : public testing::TestWithParam<double> {};

TEST_P(RandomScene, EqualsThePlainOverlay)
{
    for (unsigned seed = 0; seed < 8; ++seed) {
        SCOPED_TRACE(seed);
        TScene scene(seed);
        std::vector<TShape> simpleShapes;
        std::vector<TShape> shapes = {scene.Wood(GetParam(), simpleShapes)};
        // The seeds give 1, 101, 201 and 301 discs, and then the same numbers again with other
        // draws. Each disc goes into both lists.
        for (unsigned i = 0; i < 1 + seed % 4 * 100; ++i)
            simpleShapes.push_back(shapes.emplace_back(scene.Disc()));

        const OGRGeometryUniquePtr plain = PlainUnion(simpleShapes);
        const TShape wood = UnionOf(shapes);
        ExpectSameGround(wood, *plain);

        std::vector<TShape> parcels(6);
        std::ranges::generate(parcels, [&] { return scene.Parcel(); });
        const std::vector<TShape> shares = IntersectionsOf(wood, parcels);
        for (std::size_t i = 0; i < parcels.size(); ++i)
            ExpectSameGround(shares[i], *OGRGeometryUniquePtr(
                                            plain->Intersection(AsGdalSeesIt(parcels[i]).get())));
    }
}

INSTANTIATE_TEST_SUITE_P(WoodedShare, RandomScene, testing::Values(0, 0.3, 0.6, 0.9, 1));

TEST(Overlay, KeepsItsLinesOffTheVertices)
{
    const TShape frame = {Rectangle(0, 0, 300, 300), Reversed(Rectangle(10, 10, 290, 290))};
    const TBlockGrid grid({frame});
    // The grid of the frame alone tells where lines may fall, and a corner of the square is put
    // right on such a crossing. The square lies in the frame's open middle, so it adds its whole
    // 25.
    const double x = grid.WestOf(1).Value;
    const double y = grid.SouthOf(1).Value;
    const TShape onTheLines = {Rectangle(x, y, x + 5, y + 5)};
    EXPECT_NEAR(Area(UnionOf({frame, onTheLines})), Area(frame) + 25, 1e-6);

    // A parcel's border may lie on a line of the cover's grid.
    const TShape parcel = {Rectangle(x, -5, 400, y)};
    const TShape share = IntersectionsOf(frame, {parcel}).front();
    // The parcel takes the frame's southern strip from x to 300, which is 10 high, and of the
    // eastern strip, 10 wide, the part from 10 up to y.
    EXPECT_NEAR(Area(share), (300 - x) * 10 + (y - 10) * 10, 1e-6);
    EXPECT_TRUE(AsGdalSeesIt(share)->IsValid());
}

TEST(Overlay, TakesShapesThatLieFarApart)
{
    const TShape near = {Rectangle(0, 0, 2, 2)};
    const TShape far = {Rectangle(3e6, 2e6, 3e6 + 3, 2e6 + 3)};
    const TShape both = UnionOf({near, {}, far});
    EXPECT_EQ(Area(both), 13);
    // Shares come back in the order of the parcels, with an empty one for a parcel that has no
    // shape or lies off the cover.
    const auto shares = IntersectionsOf(both, {far, {}, {Rectangle(-1e9, 1, -1e8, 2)}});
    EXPECT_EQ(Area(shares[0]), 9);
    EXPECT_TRUE(shares[1].empty() && shares[2].empty());
}

} // namespace
} // namespace zembrolin::host
