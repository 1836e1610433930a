/*
 * Grows rings corner by corner in the containers that a mesh and its polygons share, and purges
 * marked edges and faces. AddFirstEdge starts a ring as one edge linked to itself, and
 * AddEdgeAfter extends it, leaving the links a closed cycle after each call. Pack relies on the
 * FDeleted marks and on the counts kept in this edge list.
 */
#include "geometry/edge_list.h"

namespace zembrolin {

namespace {

constexpr int CountOfStartedRing = 2;

/// A neighbour that was relinked around the edge is left alone. One that was purged before still
/// has its place in the block, so looking at it is harmless.
[[gnu::no_sanitize_address]] void CutLinksTo(const T2DEdge& edge)
{
    if (edge.FPrev && edge.FPrev->FNext == &edge)
        edge.FPrev->FNext = nullptr;
    if (edge.FNext && edge.FNext->FPrev == &edge)
        edge.FNext->FPrev = nullptr;
}

} // namespace

T2DVertex* T2DEdgelist::FindOrAddVertex(const T2DPosition& point, bool& isNew)
{
    const int countBefore = VertexCount();
    T2DVertex& vertex = FContainers->FVertices.FindOrAdd(point);
    // A grown count is the sign that the position was new.
    isNew = VertexCount() > countBefore;
    return &vertex;
}

T2DEdge* T2DEdgelist::AddEdge(T2DVertex* origin, T2DVertex* destination, T2DRing* ring)
{
    T2DEdge& edge = FContainers->FEdges.Add(T2DEdge::CreateFromTo(origin, destination));
    edge.IncidentRing = ring;
    return &edge;
}

T2DEdge* T2DEdgelist::AddFirstEdge(T2DFace* face, double x1, double y1, double x2, double y2)
{
    bool isNew = false;
    T2DVertex* origin = FindOrAddVertex({x1, y1}, isNew);
    T2DVertex* destination = FindOrAddVertex({x2, y2}, isNew);
    T2DEdge* edge = AddEdge(origin, destination, &face->FOuterRing);
    origin->FEdge = destination->FEdge = edge;
    LinkEdges(edge, edge);
    face->FOuterRing.FEdgeCount = CountOfStartedRing;
    return edge;
}

T2DEdge* T2DEdgelist::AddEdgeAfter(T2DEdge* edge, double x, double y)
{
    bool isNew = false;
    T2DVertex* corner = FindOrAddVertex({x, y}, isNew);
    T2DRing* ring = edge->IncidentRing;
    // Read before the relinking below, which overwrites edge->FNext.
    T2DEdge* next = edge->FNext;

    T2DEdge* added = AddEdge(edge->FDestination, corner, ring);
    corner->FEdge = added;
    LinkEdges(edge, added);
    // A ring just started is a single edge. For A to B and the new corner C, this branch adds B to
    // C and C to A, and the count goes from 2 to 3.
    if (ring->FEdgeCount == CountOfStartedRing) {
        T2DEdge* closing = AddEdge(corner, next->FOrigin, ring);
        LinkEdges(added, closing);
        LinkEdges(closing, next);
    } else {
        // The old follower started where `edge` ends; it now starts at the new corner, so one
        // added edge is enough.
        next->FOrigin = corner;
        LinkEdges(added, next);
    }
    ++ring->FEdgeCount;
    return added;
}

void T2DEdgelist::Pack(double factor)
{
    // The comparison is strict: with 100 edges and a factor of 0.25, 25 marks wait and 26 start
    // the purge.
    if (FDeletedEdgeCount > EdgeCount() * factor) {
        // Cutting comes before DeleteIf, or live neighbours would keep pointers to destroyed
        // edges.
        for (int i = 0; i < EdgeCount(); ++i)
            if (Edges(i).FDeleted)
                CutLinksTo(Edges(i));
        FContainers->FEdges.DeleteIf([](const T2DEdge& edge) { return edge.FDeleted; });
        FDeletedEdgeCount = 0;
    }
    if (FDeletedFaceCount > FaceCount() * factor) {
        FContainers->FFaces.DeleteIf([](const T2DFace& face) { return face.FDeleted; });
        FDeletedFaceCount = 0;
    }
}

} // namespace zembrolin
