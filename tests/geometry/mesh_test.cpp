/*
 * Checks that a polygon mesh keeps its vertices, edges, rings and polygons linked while they are
 * added, moved and deleted. Deleting marks an object, and Pack removes the marked ones once their
 * share is above the given factor, so counts and indexes change at that later moment. The ring
 * tests follow the links from edge to edge and compare signed areas, where outer rings count as
 * positive and holes as negative.
 */
#include "support/mesh_builder.h"
#include "support/recording_notifier.h"

#include <gmock/gmock.h>

#include <random>

namespace zembrolin {
namespace {

TEST(Mesh, HasOneVertexPerPositionInAnyOrderOfAsking)
{
    // A fixed seed gives the same sequence in each run, so a failure can be repeated.
    std::mt19937 random(1);
    // The first pass draws from 200 rows, the second from 4 rows that move south by one every 20
    // steps, which keeps asking for positions beyond the edge of those known.
    for (const int driftSouth : {0, 1}) {
        T2DPolygonMesh mesh;
        std::map<std::pair<double, double>, T2DVertex*> known;
        for (int i = 0; i < 20000; ++i) {
            // Half of the draws are negative zero, which equals 0.0 and must lead to the same
            // vertex. The map of known positions treats the two as equal as well.
            const double x = random() % 2 ? -0.0 : random() % 30 * 0.5;
            const double y =
                static_cast<int>(random() % (driftSouth ? 4 : 200)) - driftSouth * i / 20;
            bool isNew = false;
            T2DVertex* vertex = mesh.FindOrAddVertex({x, y}, isNew);
            const auto [entry, firstTime] = known.insert({{x, y}, vertex});
            ASSERT_EQ(isNew, firstTime);
            // The pointers are kept through 20000 calls, so adding vertices must not move the
            // earlier ones.
            ASSERT_EQ(vertex, entry->second);
            ASSERT_EQ(vertex->FPoint, (T2DPosition{x, y}));
        }
    }
}

TEST(Mesh, ARingIsClosedAfterEveryCorner)
{
    T2DPolygonMesh mesh;
    T2DPolygon& polygon = AddPolygon(mesh, {{0, 1}, {0, 0}, {3, 0}});
    EXPECT_EQ(polygon.FFace->FOuterRing.Area(), 1.5);
    // The corner (3, 1) lands between (3, 0) and (0, 1), which turns the triangle of area 1.5 into
    // a rectangle of 3 by 1.
    polygon.AddEdgeAfter(polygon.FirstEdge()->FNext, 3, 1);
    EXPECT_EQ(polygon.FFace->FOuterRing.Area(), 3);
    EXPECT_EQ(polygon.OuterEdgeCount(), 4);
    EXPECT_EQ(mesh.EdgeCount(), 4);

    const T2DEdge* edge = polygon.FirstEdge();
    // Going backwards, the fifth origin is the first one again, which shows that the ring is
    // closed.
    for (const T2DPosition origin : {T2DPosition{0, 1}, {3, 1}, {3, 0}, {0, 0}, {0, 1}}) {
        EXPECT_EQ(edge->FOrigin->FPoint, origin);
        EXPECT_EQ(edge->FPrev->FDestination, edge->FOrigin);
        EXPECT_EQ(edge->IncidentPolygon(), &polygon);
        edge = edge->FPrev;
    }
}

TEST(Mesh, WalksEndOnCyclesThatAreTooLongOrBroken)
{
    TRecordingNotifier user;
    T2DPolygonMesh mesh;
    T2DEdge* first = AddSquare(mesh, 0, 0, 1).FirstEdge();
    T2DRing ring, other;
    // The second argument limits the walk: a square has four edges, so a limit of 3 gives up with
    // 0 and a limit of 4 just suffices.
    EXPECT_EQ(ring.RebuildRingFrom(first, 3), 0);
    EXPECT_EQ(ring.RebuildRingFrom(first, 4), 4);

    // The cycle now ends after two edges. Those two get the new ring, and the edge before the
    // first keeps the old one.
    first->FNext->FNext = nullptr;
    EXPECT_EQ(first->ResetIncidentRing(&other), 2);
    EXPECT_EQ(first->FPrev->IncidentRing, &ring);
    EXPECT_THAT(user.Events,
                testing::ElementsAre("beep", "message: Error resetting IncidentRing for edges"));
    EXPECT_EQ(ring.RebuildRingFrom(first, 100), 0);
}

TEST(Mesh, APurgeWaitsForItsFactorAndKeepsTheOrder)
{
    constexpr int Count = 5000; // several blocks
    T2DPolygonMesh mesh;
    for (int i = 0; i < Count; ++i) {
        T2DPolygon& polygon = AddSquare(mesh, i, 0, 1);
        polygon.SetArea(i);
        if (i % 2 == 0) {
            polygon.DeleteEdge(polygon.FirstEdge());
            mesh.DeletePolygon(&polygon);
        }
    }
    // Exactly half of the polygons are marked, and a share equal to the factor is not enough. The
    // count still includes the marked ones.
    mesh.Pack(0.5);
    EXPECT_EQ(mesh.PolygonCount(), Count);

    mesh.Pack(0.49);
    mesh.RemovePolygon(0);
    mesh.AddPolygon()->SetArea(Count + 1);
    ASSERT_EQ(mesh.PolygonCount(), Count / 2);
    ASSERT_EQ(mesh.FaceCount(), Count / 2);
    for (int i = 0; i < Count / 2; ++i) {
        // The purge leaves the areas 1, 3, 5 and so on. Without the first and with 5001 at the
        // end, index 0 holds 3 and index 2499 holds 5001.
        ASSERT_EQ(mesh.Polygons(i).FArea, 2 * i + 3);
        ASSERT_EQ(mesh.Faces(i).Polygon, &mesh.Polygons(i));
    }
    // One edge in eight is marked, a share of 0.125 and below the factor, so the edges are not
    // purged.
    EXPECT_EQ(mesh.EdgeCount(), 4 * Count);
    EXPECT_THROW(mesh.RemovePolygon(Count / 2), EtdArrayException);
}

#ifdef __SANITIZE_ADDRESS__
TEST(MeshDeathTest, TheSanitizerSeesTheUseOfAPurgedPolygonOrFace)
{
    T2DPolygonMesh mesh;
    T2DPolygon& polygon = AddSquare(mesh, 0, 0, 1);
    // The references are taken before the purge and are volatile, so that the reads below really
    // happen.
    const volatile double& area = polygon.FArea;
    const volatile bool& faceMark = polygon.FFace->FDeleted;
    mesh.DeletePolygon(&polygon);
    mesh.Pack(0);
    EXPECT_DEATH(std::ignore = +area, "use-after-poison");
    EXPECT_DEATH(std::ignore = +faceMark, "use-after-poison");
}
#endif

TEST(Mesh, APurgedEdgeIsCutOnlyFromThoseThatStillPointAtIt)
{
    T2DPolygonMesh mesh;
    T2DEdge* doomed = AddSquare(mesh, 0, 0, 1).FirstEdge();
    T2DEdge *before = doomed->FPrev, *after = doomed->FNext;
    // The edge before already skips the doomed one and must keep its link, while the edge after
    // still points at it and gets null.
    before->FNext = after;
    mesh.DeleteEdge(doomed);
    mesh.Pack(0);
    EXPECT_EQ(mesh.EdgeCount(), 3);
    EXPECT_EQ(before->FNext, after);
    EXPECT_EQ(after->FPrev, nullptr);

    // An edge may still lead to one that an earlier purge took.
    after->FPrev = doomed;
    mesh.DeleteEdge(after);
    mesh.Pack(0);
    EXPECT_EQ(mesh.EdgeCount(), 2);
}

TEST(Mesh, HolesMoveBetweenPolygonsWithTheirEdges)
{
    T2DPolygonMesh mesh;
    T2DPolygon& giver = AddSquare(mesh, 0, 0, 10);
    AddSquareHole(mesh, 1, 1, 1);
    AddSquareHole(mesh, 4, 4, 2);
    EXPECT_EQ(giver.TotalEdgeCount(), 12);

    T2DPolygon& taker = AddSquare(mesh, 0, 0, 20);
    // The taker has no hole yet, so index 0 is out of range.
    EXPECT_THROW(taker.ExtractInnerRing(0), EtdArrayException);
    taker.AddInnerRing(giver.ExtractInnerRing(0));
    EXPECT_EQ(taker.InnerRings(0).FFirstEdge->IncidentPolygon(), &taker);
    // The second hole, 2 by 2 and clockwise, has moved up to index 0.
    EXPECT_EQ(giver.InnerRings(0).Area(), -4);
    EXPECT_EQ(giver.ClearInnerRings(), 1);
    EXPECT_EQ(giver.RingCount(), 1);
}

} // namespace
} // namespace zembrolin
