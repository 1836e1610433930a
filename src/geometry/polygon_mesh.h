#pragma once

#include "geometry/edge_list.h"

#include <functional>
#include <string>

namespace zembrolin {

class T2DPolygonMesh;

/// A polygon with holes: one face of a mesh, which names the polygon in turn.
/// An index without a hole throws EtdArrayException.
class T2DPolygon : public T2DEdgelist {
public:
    T2DFace* FFace;
    double FArea = 0; ///< counted by the computation, not measured
    bool FWooded = false;
    bool FDeleted = false;

    explicit T2DPolygon(const T2DPolygonMesh& mesh);
    T2DPolygon(const T2DPolygon&) = delete;

    void SetArea(double area) { FArea = area; }

    /// Starts the outer ring with its first edge; AddEdgeAfter adds the other corners.
    void StartOuterRing(double x1, double y1, double x2, double y2)
    {
        SetFirstEdge(AddFirstEdge(FFace, x1, y1, x2, y2));
    }

    T2DEdge* FirstEdge() const { return FFace->FOuterRing.FFirstEdge; }
    void SetFirstEdge(T2DEdge* edge) { FFace->FOuterRing.FFirstEdge = edge; }
    int OuterEdgeCount() const { return FFace->OuterEdgeCount(); }
    void SetOuterEdgeCount(int count) { FFace->FOuterRing.FEdgeCount = count; }
    int TotalEdgeCount() const { return FFace->TotalEdgeCount(); }

    T2DRing& InnerRings(int index) const { return FFace->InnerRings(index); }
    int InnerRingCount() const { return FFace->InnerRingCount(); }
    int RingCount() const { return InnerRingCount() + 1; }

    /// Appends a hole and makes this polygon's face its face. Throws EtdArrayException for null.
    void AddInnerRing(std::unique_ptr<T2DRing> ring);

    /// Hands a hole over to the caller; it goes on naming this face.
    std::unique_ptr<T2DRing> ExtractInnerRing(int index);

    /// Frees all holes and returns how many there were.
    int ClearInnerRings();

    /// Trades all rings with the other polygon in constant time. Areas and marks stay.
    void SwapFaces(T2DPolygon& other);
};

/// Polygons in the order of adding, and everything they are made of.
///
/// Freeing a polygon leaves its edges and vertices in the mesh: their links to its rings, and any
/// hole's FInnerPolygon that names it, must not be followed afterwards.
class T2DPolygonMesh : public T2DEdgelist {
public:
    T2DPolygonMesh() : T2DEdgelist(&FOwnContainers) {}

    T2DPolygon* AddPolygon() { return &FPolygons.Add(*this); }

    /// Throws EtdArrayException outside 0 to PolygonCount() - 1.
    T2DPolygon& Polygons(int index) const { return FPolygons.Items(index); }

    /// Marked polygons count too.
    int PolygonCount() const { return FPolygons.Count(); }

    /// Marks the polygon and its face; both stay readable until a purge.
    void DeletePolygon(T2DPolygon* polygon);

    /// Frees a polygon and its face at once, marked or not.
    void RemovePolygon(int index);

    /// RemovePolygon for all that the predicate names, in one pass. It is asked twice about each
    /// polygon, and must not look at the rings.
    void RemovePolygonsIf(const std::function<bool(const T2DPolygon&)>& doomed);

    /// Purges the marked polygons by the rule of T2DEdgelist::Pack, then edges and faces.
    void Pack(double factor);

    /// Writes a shapefile set, see TShapeFile::WriteMesh. Defined in shapefile/.
    bool SaveToShapefile(const std::string& fileName) const;

private:
    TMeshContainers FOwnContainers;
    TBlockList<T2DPolygon> FPolygons;
    int FDeletedPolygonCount = 0;

    friend class T2DPolygon;
};

} // namespace zembrolin
