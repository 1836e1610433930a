#pragma once

#include "geometry/block_list.h"
#include "geometry/mesh_elements.h"
#include "geometry/vertex_index.h"

namespace zembrolin {

/// What a mesh owns and all its polygons share. Marked edges and faces stay until a purge.
struct TMeshContainers {
    TVertexIndex FVertices;
    TBlockList<T2DEdge> FEdges;
    TBlockList<T2DFace> FFaces;
};

/// The operations that start, grow and relink rings; the base of the mesh and of its polygons.
///
/// Each edge list counts its own deletions, so the mesh never purges what a polygon deleted.
/// An index outside a list throws EtdArrayException.
class T2DEdgelist : public T2DGeometricObject {
public:
    explicit T2DEdgelist(TMeshContainers* containers) : FContainers(containers) {}

    T2DVertex& Vertices(int index) const { return FContainers->FVertices.Items(index); }
    T2DEdge& Edges(int index) const { return FContainers->FEdges.Items(index); }
    T2DFace& Faces(int index) const { return FContainers->FFaces.Items(index); }

    int VertexCount() const { return FContainers->FVertices.Count(); }
    int FaceCount() const { return FContainers->FFaces.Count(); }

    /// All edges of the mesh, marked ones included: no ring is longer.
    int EdgeCount() const { return FContainers->FEdges.Count(); }

    T2DFace* AddFace() { return &FContainers->FFaces.Add(); }

    /// The vertex at exactly this position, created if there is none.
    T2DVertex* FindOrAddVertex(const T2DPosition& point, bool& isNew);

    /// Starts the face's outer ring with one edge. The ring's FFirstEdge is left to the caller.
    T2DEdge* AddFirstEdge(T2DFace* face, double x1, double y1, double x2, double y2);

    /// Puts the corner (x, y) into the ring right after the edge, keeping the ring closed, and
    /// returns the new edge that ends there.
    T2DEdge* AddEdgeAfter(T2DEdge* edge, double x, double y);

    /// Lets b follow a. Their former neighbours and the ring counts are left to the caller.
    static void LinkEdges(T2DEdge* a, T2DEdge* b)
    {
        a->FNext = b;
        b->FPrev = a;
    }

    /// LinkEdges, with a ending and b starting at the vertex.
    static void JoinEdgesAt(T2DEdge* a, T2DVertex* vertex, T2DEdge* b)
    {
        LinkEdges(a, b);
        a->FDestination = b->FOrigin = vertex;
        vertex->FEdge = b;
    }

    /// Marks the edge and takes it off its ring's count. Its links stay.
    void DeleteEdge(T2DEdge* edge)
    {
        edge->FDeleted = true;
        --edge->IncidentRing->FEdgeCount;
        ++FDeletedEdgeCount;
    }

    /// Frees the marked edges, and the marked faces, where more were counted than `factor` times
    /// the length of their list.
    void Pack(double factor);

protected:
    TMeshContainers* FContainers;
    int FDeletedEdgeCount = 0;
    int FDeletedFaceCount = 0;

private:
    T2DEdge* AddEdge(T2DVertex* origin, T2DVertex* destination, T2DRing* ring);
};

} // namespace zembrolin
