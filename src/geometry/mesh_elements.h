#pragma once

#include "geometry/point.h"
#include "platform/object_list.h"

#include <memory>

// The elements of a polygon mesh. A tile brings millions of each, so every byte here counts.
// A face owns its rings; every plain pointer owns nothing.

namespace zembrolin {

class T2DFace;
class T2DPolygon;
struct T2DEdge;
struct T2DRing;

/// A corner. A mesh has one vertex per position, so edges meet where they share the object.
struct T2DVertex {
    T2DPosition FPoint;
    T2DEdge* FEdge = nullptr; ///< an edge that starts or ends here

    double X() const { return FPoint.X; }
    double Y() const { return FPoint.Y; }
};

inline int CompareVertices(const T2DVertex& a, const T2DVertex& b)
{
    return ComparePoints(a.FPoint, b.FPoint);
}

/// A directed edge of one ring. A deleted edge keeps its links, so it may point at live edges.
struct T2DEdge {
    T2DVertex* FOrigin = nullptr;
    T2DVertex* FDestination = nullptr;
    T2DRing* IncidentRing = nullptr;
    T2DEdge* FNext = nullptr;
    T2DEdge* FPrev = nullptr;
    bool FDeleted = false;

    static T2DEdge CreateFromTo(T2DVertex* origin, T2DVertex* destination)
    {
        return {origin, destination};
    }

    /// Requires a ring.
    T2DFace* IncidentFace() const;

    /// Null for an edge without a ring.
    T2DPolygon* IncidentPolygon() const;

    /// Gives `newRing` to as many edges, from this one on, as the present ring counts, and returns
    /// how many. A broken chain ends the walk with a message.
    int ResetIncidentRing(T2DRing* newRing);
};

/// A closed cycle of edges.
///
/// FEdgeCount steps along FNext lead from FFirstEdge back to it, and FPrev is the exact reverse.
/// Each edge starts at the vertex where the one before it ends, and names this ring. Outer rings
/// run counter-clockwise, holes clockwise. A ring just started is one edge linked to itself and
/// counts 2: its closing edge is counted before it exists.
struct T2DRing : T2DGeometricObject {
    T2DEdge* FFirstEdge = nullptr;
    T2DPolygon* FInnerPolygon = nullptr; ///< of a hole: the polygon that fills it
    T2DFace* FFace = nullptr;
    int FEdgeCount = 0;
    bool FFlag = false;

    /// Both copy the fields only: the edges go on naming the source.
    static T2DRing CreateCopy(const T2DRing& source) { return source; }
    void Assign(const T2DRing& source) { *this = source; }

    /// The signed area: positive for an outer ring, negative for a hole, 0 without an edge.
    double Area() const;

    /// Takes over the cycle through `start` and returns its length, which becomes FEdgeCount: 0
    /// when the cycle is broken or longer than `maxCount`. FFirstEdge is left to the caller.
    int RebuildRingFrom(T2DEdge* start, int maxCount);
};

/// An outer ring with its holes. An index without a hole throws EtdArrayException.
class T2DFace {
public:
    [[no_unique_address]] T2DRing FOuterRing; // lends its padding to the mark
    bool FDeleted = false;
    T2DPolygon* Polygon = nullptr;

    T2DFace() { FOuterRing.FFace = this; }

    int InnerRingCount() const { return FInnerRings ? FInnerRings->Count() : 0; }
    T2DRing& InnerRings(int index) const;
    int OuterEdgeCount() const { return FOuterRing.FEdgeCount; }
    int TotalEdgeCount() const;

private:
    friend class T2DPolygon;

    std::unique_ptr<TtdObjectList<T2DRing>> FInnerRings; ///< made with the first hole
};

inline T2DFace* T2DEdge::IncidentFace() const
{
    return IncidentRing->FFace;
}

inline T2DPolygon* T2DEdge::IncidentPolygon() const
{
    return IncidentRing ? IncidentFace()->Polygon : nullptr;
}

} // namespace zembrolin
