/*
 * Walks the edge cycles of rings along FNext to relabel, measure and recount them. Each walk is
 * bounded by a count, so a damaged chain cannot keep it going for ever.
 */
#include "geometry/mesh_elements.h"

#include "ui/messages/notifier.h"

namespace zembrolin {

int T2DEdge::ResetIncidentRing(T2DRing* newRing)
{
    // Read before the loop, which changes the IncidentRing of this very edge.
    const int steps = IncidentRing->FEdgeCount;
    int count = 0;
    for (T2DEdge* edge = this; count < steps;) {
        edge->IncidentRing = newRing;
        edge = edge->FNext;
        ++count;
        if (!edge) {
            Alert("Error resetting IncidentRing for edges");
            break;
        }
    }
    return count;
}

double T2DRing::Area() const
{
    double sum = 0;
    int count = 0;
    for (const T2DEdge* edge = FFirstEdge; edge;) {
        sum += DoubledAreaOfStep(edge->FOrigin->FPoint, edge->FDestination->FPoint);
        edge = edge->FNext;
        if (edge == FFirstEdge || ++count > FEdgeCount)
            break;
    }
    return sum / 2;
}

int T2DRing::RebuildRingFrom(T2DEdge* start, int maxCount)
{
    int count = 0;
    T2DEdge* edge = start;
    do {
        edge->IncidentRing = this;
        edge = edge->FNext;
        ++count;
    } while (edge && edge != start && count <= maxCount);
    // A triangle gives 3 when maxCount is at least 3; with maxCount 2 the walk stops at count 3
    // and the result is 0. The edges visited name this ring even then.
    FEdgeCount = edge == start && count <= maxCount ? count : 0;
    return FEdgeCount;
}

T2DRing& T2DFace::InnerRings(int index) const
{
    CheckListIndex(index, InnerRingCount());
    return FInnerRings->Items(index);
}

int T2DFace::TotalEdgeCount() const
{
    int count = OuterEdgeCount();
    for (int i = 0; i < InnerRingCount(); ++i)
        count += InnerRings(i).FEdgeCount;
    return count;
}

} // namespace zembrolin
