/*
 * Ties each polygon to a face in the shared containers and takes both away together. A polygon
 * gets its face on construction. DeletePolygon only marks the pair and counts it for a later Pack,
 * while RemovePolygon and RemovePolygonsIf delete at once.
 */
#include "geometry/polygon_mesh.h"

#include <utility>

namespace zembrolin {

T2DPolygon::T2DPolygon(const T2DPolygonMesh& mesh) : T2DEdgelist(mesh.FContainers), FFace(AddFace())
{
    FFace->Polygon = this;
}

void T2DPolygon::AddInnerRing(std::unique_ptr<T2DRing> ring)
{
    auto& holes = FFace->FInnerRings;
    if (!holes)
        holes = std::make_unique<TtdObjectList<T2DRing>>();
    holes->Items(holes->Add(std::move(ring))).FFace = FFace;
}

std::unique_ptr<T2DRing> T2DPolygon::ExtractInnerRing(int index)
{
    // Without holes FInnerRings is null; the count is then 0, so the check throws before the
    // pointer is followed.
    CheckListIndex(index, InnerRingCount());
    return FFace->FInnerRings->Extract(index);
}

int T2DPolygon::ClearInnerRings()
{
    const int count = InnerRingCount();
    FFace->FInnerRings.reset();
    return count;
}

void T2DPolygon::SwapFaces(T2DPolygon& other)
{
    // Swapping these two members along with the faces lets each face name its new polygon and
    // keeps the deletion mark with the polygon.
    std::swap(FFace->Polygon, other.FFace->Polygon);
    std::swap(FFace->FDeleted, other.FFace->FDeleted);
    std::swap(FFace, other.FFace);
}

void T2DPolygonMesh::DeletePolygon(T2DPolygon* polygon)
{
    polygon->FFace->FDeleted = true;
    ++FDeletedFaceCount;
    polygon->FDeleted = true;
    ++FDeletedPolygonCount;
}

void T2DPolygonMesh::RemovePolygon(int index)
{
    const T2DPolygon* doomed = &Polygons(index);
    RemovePolygonsIf([doomed](const T2DPolygon& polygon) { return &polygon == doomed; });
}

void T2DPolygonMesh::RemovePolygonsIf(const std::function<bool(const T2DPolygon&)>& doomed)
{
    // Faces go first, since the predicate reads the polygon behind each face. It is asked again
    // for the polygons below, so it must give the same answer both times.
    FContainers->FFaces.DeleteIf(
        [&](const T2DFace& face) { return face.Polygon && doomed(*face.Polygon); });
    FPolygons.DeleteIf(doomed);
}

void T2DPolygonMesh::Pack(double factor)
{
    if (FDeletedPolygonCount > PolygonCount() * factor) {
        FPolygons.DeleteIf([](const T2DPolygon& polygon) { return polygon.FDeleted; });
        FDeletedPolygonCount = 0;
    }
    T2DEdgelist::Pack(factor);
}

} // namespace zembrolin
