// The minimum-area rules for holes. A hole of a wooded polygon is a clearing, and a hole of the
// polygon that fills the clearing is a wooded island.

#include "woodedarea/calculation.h"

namespace zembrolin {

// Takes the cycle through firstEdge, which a join has just cut off, out of the outer ring. It
// becomes a hole or, if it is too small for that, part of the polygon's area.
void TWoodedAreaCalculation::SplitOffHole(T2DPolygon& polygon, T2DEdge* firstEdge,
                                          T2DPolygon* enclosed)
{
    auto hole = std::make_unique<T2DRing>();
    hole->FFirstEdge = firstEdge;
    hole->FInnerPolygon = enclosed;
    if (hole->RebuildRingFrom(firstEdge, polygon.EdgeCount()) == 0) {
        Alert("RebuildRingFrom() failed");
    }
    polygon.SetOuterEdgeCount(polygon.OuterEdgeCount() - hole->FEdgeCount);

    const double area = -hole->Area();
    if (area >= (polygon.FWooded ? FMinClearingArea : FMinWoodedArea)) {
        polygon.AddInnerRing(std::move(hole));
        return;
    }
    polygon.FArea += area;
    if (enclosed)
        FMesh->DeletePolygon(enclosed);
}

bool TWoodedAreaCalculation::CheckHolesOfWoodedAreas(T2DPolygonMesh& mesh) const
{
    for (int i = 0; i < mesh.PolygonCount(); ++i)
        if (T2DPolygon& polygon = mesh.Polygons(i); polygon.FWooded)
            for (int k = polygon.InnerRingCount() - 1; k >= 0; --k)
                CheckHoleOnSmallNonWoodedAreas(polygon, k, &polygon.InnerRings(k));
    return true;
}

bool TWoodedAreaCalculation::CheckHoleOnSmallNonWoodedAreas(T2DPolygon& polygon, int index,
                                                            const T2DRing* startRing) const
{
    const T2DRing& hole = polygon.InnerRings(index);
    const double area = -hole.Area();
    if (area >= FMinClearingArea)
        return false;

    const T2DPolygon* clearing = hole.FInnerPolygon;
    for (int s = clearing ? clearing->InnerRingCount() - 1 : -1; s >= 0; --s) {
        T2DPolygon* island = clearing->InnerRings(s).FInnerPolygon;
        for (int t = island ? island->InnerRingCount() - 1 : -1; t >= 0; --t) {
            if (&island->InnerRings(t) == startRing) {
                Alert("Error: Recursive loop in CheckHoleOnSmallNonWoodedAreas");
                return false;
            }
            if (!CheckHoleOnSmallNonWoodedAreas(*island, t, startRing))
                polygon.AddInnerRing(island->ExtractInnerRing(t));
        }
    }
    polygon.FArea += area;
    polygon.ExtractInnerRing(index);
    return true;
}

} // namespace zembrolin
