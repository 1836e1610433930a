// Joining a run's rectangle with a polygon that it touches. Rings run counter-clockwise, so the
// two sides that touch run against each other, and a join splices them at both ends.

#include "woodedarea/calculation.h"

namespace zembrolin {

namespace {

/// Links the run's east side to the polygon above, whose bottom edge is q. Returns the edge that
/// follows the run's east side, or that has taken its place.
///
///     The ends differ                          The ends agree
///
///                  ^                  ^                  ^ next             ^
///     ------q----->+         +--q---->+        ----q---->+                  |
///     <-top--+          =>   ^                 <---top---+        =>        | next
///            ^ east          | east                      ^ east             |
T2DEdge* SpliceNorthEast(T2DPolygon& polygon, T2DEdge* east, T2DEdge* q)
{
    T2DVertex* corner = east->FDestination;
    if (corner != q->FDestination) {
        polygon.JoinEdgesAt(east, corner, q);
        return q;
    }
    T2DEdge* next = q->FNext;
    polygon.JoinEdgesAt(east->FPrev, east->FOrigin, next);
    polygon.DeleteEdge(q);
    polygon.DeleteEdge(east);
    return next;
}

/// Links the run's bottom to the polygon on its left, whose east edge is `left`. Returns the edge
/// along the run's bottom.
///
///     The left side goes on below                     The ends agree
///
///          ^ |                                             left ^ |
///          | v                                                  | v
///     left | +-bottom->   =>        +-bottom->        -previous>+ +-bottom->   =>   --previous-->
///          |                   left ^
T2DEdge* SpliceSouthWest(T2DPolygon& polygon, T2DEdge* left, T2DEdge* bottom)
{
    if (left->FOrigin != bottom->FOrigin) {
        polygon.JoinEdgesAt(left, bottom->FOrigin, bottom);
        return bottom;
    }
    T2DEdge* previous = left->FPrev;
    polygon.JoinEdgesAt(previous, bottom->FDestination, bottom->FNext);
    polygon.DeleteEdge(left);
    polygon.DeleteEdge(bottom);
    return previous;
}

int RelabellingCost(const T2DPolygon& polygon)
{
    return polygon.OuterEdgeCount() + polygon.InnerRingCount();
}

/// Hands the edges, holes and area of `absorbed` to `survivor` and marks it deleted. The two outer
/// cycles are then one ring in name and count, and wait to be spliced.
void Absorb(T2DPolygonMesh& mesh, T2DPolygon& survivor, T2DPolygon& absorbed)
{
    // Always relabelling the smaller side keeps a tile's joins from growing quadratically.
    if (RelabellingCost(absorbed) > RelabellingCost(survivor))
        survivor.SwapFaces(absorbed);

    absorbed.FirstEdge()->ResetIncidentRing(&survivor.FFace->FOuterRing);
    survivor.SetOuterEdgeCount(survivor.OuterEdgeCount() + absorbed.OuterEdgeCount());
    for (int i = absorbed.InnerRingCount() - 1; i >= 0; --i)
        survivor.AddInnerRing(absorbed.ExtractInnerRing(i));
    survivor.FArea += absorbed.FArea;
    mesh.DeletePolygon(&absorbed);
}

} // namespace

// Joins the run with the polygon above it, along that polygon's bottom edge edgeQ. If the run
// belongs to it already, the ring falls in two, and what remains of the top edge closes
// a hole around `enclosed`:
//
//     |  +----->-----+     ^          |  +----->-----+     ^
//     |  |  enclosed v     |          |  |    hole   v     |
//     |  ^           +-q-->+    =>    |  +<---top----+     |
//     |  +<------top-------+          |                    |
//     v        the run     ^          v                    |
//     +------------------->+          +------------------->+
void TWoodedAreaCalculation::JoinWithUpperPolygon(TRunOutline& run, T2DPolygon& upper,
                                                  T2DPolygon* enclosed, T2DEdge* edgeQ)
{
    const bool sameRing = run.Polygon == &upper;
    if (!sameRing)
        Absorb(*FMesh, upper, *run.Polygon);
    run.Polygon = &upper;

    T2DEdge* top = run.TopEdge;
    T2DEdge* bottom = top->FPrev->FPrev;
    T2DEdge* west = bottom->FPrev;
    T2DEdge* westAbove = edgeQ->FPrev;
    T2DVertex* cornerAbove = edgeQ->FOrigin;

    run.TopEdge = SpliceNorthEast(upper, top->FPrev, edgeQ);
    if (west->FOrigin != cornerAbove) {
        upper.JoinEdgesAt(westAbove, cornerAbove, top);
    } else {
        upper.JoinEdgesAt(westAbove, bottom->FOrigin, bottom);
        upper.DeleteEdge(top);
        upper.DeleteEdge(west);
    }
    upper.SetFirstEdge(run.TopEdge);

    if (sameRing)
        SplitOffHole(upper, top, enclosed);
}

// Joins a run at a tile's west border, still a plain rectangle, with the polygon whose east edge
// is leftEdge, if that is of its class. Returns true when that polygon is also the one above the
// run's first cell, and has been joined there too.
bool TWoodedAreaCalculation::JoinAtLeftBorder(TRunOutline& run, T2DEdge* leftEdge, T2DEdge* edgeQ,
                                              const T2DEdge* leftUpperEdge)
{
    T2DPolygon* left = leftEdge ? leftEdge->IncidentPolygon() : nullptr;
    if (!left || left->FWooded != run.Polygon->FWooded)
        return false;
    const bool closed = edgeQ && edgeQ->IncidentPolygon() == left;

    T2DEdge* top = run.TopEdge;
    T2DEdge* east = top->FPrev;
    T2DEdge* west = top->FNext;
    T2DEdge* beforeLeft = leftEdge->FPrev;
    T2DEdge* afterLeft = leftEdge->FNext;
    T2DVertex* leftEnd = leftEdge->FDestination;
    T2DVertex* northWest = west->FOrigin;

    // The polygon passes the run's north-west corner twice: the run seals off what lies between.
    //
    //         enclosed   | westAbove             hole   | westAbove
    //                    v                              v
    //                    +--q-->      =>    <-afterLeft-+
    //     <-afterLeft-+                                   +--q-->
    //            left ^    the run                   left ^
    if (closed && afterLeft != edgeQ) {
        T2DEdge* westAbove = edgeQ->FPrev;
        left->JoinEdgesAt(leftEdge, northWest, edgeQ);
        left->JoinEdgesAt(westAbove, northWest, afterLeft);
        SplitOffHole(*left, afterLeft, leftUpperEdge ? leftUpperEdge->IncidentPolygon() : nullptr);
    }

    Absorb(*FMesh, *left, *run.Polygon);
    run.Polygon = left;
    run.BottomEdge = SpliceSouthWest(*left, leftEdge, run.BottomEdge);

    if (!closed && leftEnd != northWest) {
        // The border goes on above the run; its west edge is turned round to be that part.
        left->JoinEdgesAt(west, leftEnd, afterLeft);
    } else {
        if (closed) {
            run.TopEdge = SpliceNorthEast(*left, east, edgeQ);
        } else {
            left->JoinEdgesAt(east, east->FDestination, afterLeft);
            run.TopEdge = afterLeft;
        }
        left->DeleteEdge(top);
        left->DeleteEdge(west);
    }
    left->SetFirstEdge(closed ? beforeLeft : run.TopEdge);
    return closed;
}

} // namespace zembrolin
