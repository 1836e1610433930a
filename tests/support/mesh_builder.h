/*
 * Builds polygons for tests from lists of corners, through the mesh's own calls for rings and
 * edges. AddSquareHole works by way of a passing polygon, and needs a mesh that already has one to
 * receive the hole.
 */
#pragma once

#include "geometry/polygon_mesh.h"

#include <vector>

namespace zembrolin {

// Needs at least two corners, which start the ring; the rest go in one after another.
inline T2DPolygon& AddPolygon(T2DPolygonMesh& mesh, const std::vector<T2DPosition>& corners)
{
    T2DPolygon& polygon = *mesh.AddPolygon();
    polygon.StartOuterRing(corners[0].X, corners[0].Y, corners[1].X, corners[1].Y);
    T2DEdge* edge = polygon.FirstEdge();
    for (std::size_t i = 2; i < corners.size(); ++i)
        edge = polygon.AddEdgeAfter(edge, corners[i].X, corners[i].Y);
    return polygon;
}

/// Counter-clockwise, starting with the west side.
inline T2DPolygon& AddSquare(T2DPolygonMesh& mesh, double x, double y, double side)
{
    return AddPolygon(mesh, {{x, y + side}, {x, y}, {x + side, y}, {x + side, y + side}});
}

/// Gives the mesh's last polygon a clockwise square hole.
inline void AddSquareHole(T2DPolygonMesh& mesh, double x, double y, double side)
{
    const int last = mesh.PolygonCount() - 1;
    auto hole = std::make_unique<T2DRing>();
    hole->FFirstEdge =
        AddPolygon(mesh, {{x, y}, {x, y + side}, {x + side, y + side}, {x + side, y}}).FirstEdge();
    // Takes the edges into the hole's ring before the polygon that made them is removed.
    hole->RebuildRingFrom(hole->FFirstEdge, mesh.EdgeCount());
    mesh.RemovePolygon(last + 1);
    mesh.Polygons(last).AddInnerRing(std::move(hole));
}

} // namespace zembrolin
