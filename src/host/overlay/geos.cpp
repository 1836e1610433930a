/*
 * Turns rings into GEOS geometries, runs the overlay operations on them and turns the results back
 * into rings. Every call uses the handle of the current thread. A failed call leaves its message
 * beside that handle, and Check throws it. Results of operations pass through OwnPolygons, so
 * callers get nothing but polygons.
 */
#include "host/overlay/geos.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace zembrolin::host {

namespace {

// GEOS copies points from and to plain arrays of X and Y.
static_assert(sizeof(TPoint) == 2 * sizeof(double));

// Handle and LastError are set up before the constructor's body runs, so the handler can be
// registered there. LastError also outlives the call to GEOS_finish_r.
struct TContext {
    TContext()
    {
        const auto keep = [](const char* message, void* context) {
            static_cast<TContext*>(context)->LastError = message;
        };
        // GEOS keeps this address for its messages, so the context must stay where it is; hence no
        // copies.
        GEOSContext_setErrorMessageHandler_r(Handle, keep, this);
    }
    ~TContext() { GEOS_finish_r(Handle); }
    TContext(const TContext&) = delete;

    GEOSContextHandle_t Handle = GEOS_init_r();
    std::string LastError;
};

// One handle for each thread, because GEOS does not allow two threads to use the same one at once.
thread_local TContext Context;

// Call it right after the GEOS call in question: LastError is never cleared, and the next error
// overwrites it.
void Check(bool succeeded)
{
    if (!succeeded)
        throw std::runtime_error("The overlay failed: " + Context.LastError);
}

TGeometry Own(GEOSGeometry* geometry)
{
    Check(geometry != nullptr);
    return TGeometry(geometry);
}

// GEOS predicates return 0 for no, 1 for yes and 2 for an exception, so 2 must not pass as true.
bool Answer(char answer)
{
    Check(answer == 0 || answer == 1);
    return answer == 1;
}

// Space is reserved first, so no push_back can throw once a geometry has lost its owner. The
// caller must hand the pointers on to GEOS at once.
std::vector<GEOSGeometry*> ReleaseAll(std::vector<TGeometry>& geometries)
{
    std::vector<GEOSGeometry*> released;
    released.reserve(geometries.size());
    for (TGeometry& geometry : geometries)
        released.push_back(geometry.release());
    return released;
}

// The collection takes over the parts, but not the array that lists them. Without parts it is an
// empty geometry of that type.
TGeometry Collect(int type, std::vector<TGeometry> parts)
{
    std::vector<GEOSGeometry*> released = ReleaseAll(parts);
    return Own(GEOSGeom_createCollection_r(Context.Handle, type, released.data(), released.size()));
}

// The ring must repeat its first point at the end, or GEOS refuses it. The two false arguments say
// that there is no Z or M between the points.
TGeometry MakeRing(const TRing& ring)
{
    GEOSCoordSequence* points =
        GEOSCoordSeq_copyFromBuffer_r(Context.Handle, &ring.data()->X, ring.size(), false, false);
    Check(points != nullptr);
    // The new ring takes over the sequence, so it is not destroyed here.
    return Own(GEOSGeom_createLinearRing_r(Context.Handle, points));
}

TRing PointsOf(const GEOSGeometry* geometry, bool isHole)
{
    TRing ring(GEOSGeomGetNumPoints_r(Context.Handle, geometry));
    const GEOSCoordSequence* points = GEOSGeom_getCoordSeq_r(Context.Handle, geometry);
    Check(GEOSCoordSeq_copyToBuffer_r(Context.Handle, points, &ring.data()->X, false, false));
    // Outer rings leave with a positive area and holes with a negative one, which is how NestRings
    // tells them apart. An outer ring of area -6 is reversed to 6, while a hole of -6 stays as it
    // is.
    if ((SignedArea(ring) < 0) != isHole)
        std::ranges::reverse(ring);
    return ring;
}

// Goes down into nested collections. The pointers found still belong to the geometry and must not
// outlive it.
void FindPolygons(const GEOSGeometry* geometry, std::vector<const GEOSGeometry*>& polygons)
{
    const int type = GEOSGeomTypeId_r(Context.Handle, geometry);
    if (type == GEOS_POLYGON && !Answer(GEOSisEmpty_r(Context.Handle, geometry)))
        polygons.push_back(geometry);
    if (type == GEOS_MULTIPOLYGON || type == GEOS_GEOMETRYCOLLECTION)
        for (int i = 0; i < GEOSGetNumGeometries_r(Context.Handle, geometry); ++i)
            FindPolygons(GEOSGetGeometryN_r(Context.Handle, geometry, i), polygons);
}

std::vector<const GEOSGeometry*> PolygonsIn(const TGeometry& geometry)
{
    std::vector<const GEOSGeometry*> polygons;
    FindPolygons(geometry.get(), polygons);
    return polygons;
}

// Takes over the result, and throws when it is null. A collection of two polygons and a line
// becomes a multipolygon of the two.
TGeometry OwnPolygons(GEOSGeometry* result)
{
    TGeometry geometry = Own(result);
    const int type = GEOSGeomTypeId_r(Context.Handle, result);
    if (type == GEOS_POLYGON || type == GEOS_MULTIPOLYGON)
        return geometry;
    std::vector<TGeometry> polygons;
    // The collection still owns its polygons and is destroyed on return, so they are cloned.
    for (const GEOSGeometry* polygon : PolygonsIn(geometry))
        polygons.push_back(Own(GEOSGeom_clone_r(Context.Handle, polygon)));
    return Collect(GEOS_MULTIPOLYGON, std::move(polygons));
}

} // namespace

void TGeosDeleter::operator()(GEOSGeometry* geometry) const
{
    // The handle is that of the thread that lets go of the geometry, which need not be the one
    // that made it.
    GEOSGeom_destroy_r(Context.Handle, geometry);
}

void TGeosDeleter::operator()(const GEOSPreparedGeometry* prepared) const
{
    GEOSPreparedGeom_destroy_r(Context.Handle, prepared);
}

// The first ring is the outer one and the others are holes, so there must be at least one ring.
TGeometry MakePolygon(const TPolygon& polygon)
{
    std::vector<TGeometry> rings;
    for (const TRing& ring : polygon)
        rings.push_back(MakeRing(ring));
    std::vector<GEOSGeometry*> released = ReleaseAll(rings);
    return Own(GEOSGeom_createPolygon_r(Context.Handle, released.front(), released.data() + 1,
                                        released.size() - 1));
}

// An empty list is allowed and gives empty land, from which Rebuild starts.
TGeometry MakeMultiPolygon(const std::vector<TPolygon>& polygons)
{
    std::vector<TGeometry> parts;
    parts.reserve(polygons.size());
    for (const TPolygon& polygon : polygons)
        parts.push_back(MakePolygon(polygon));
    return Collect(GEOS_MULTIPOLYGON, std::move(parts));
}

TShape RingsOf(const TGeometry& geometry)
{
    TShape shape;
    for (const GEOSGeometry* polygon : PolygonsIn(geometry)) {
        shape.push_back(PointsOf(GEOSGetExteriorRing_r(Context.Handle, polygon), false));
        for (int i = 0; i < GEOSGetNumInteriorRings_r(Context.Handle, polygon); ++i)
            shape.push_back(PointsOf(GEOSGetInteriorRingN_r(Context.Handle, polygon, i), true));
    }
    return shape;
}

bool IsValid(const TGeometry& geometry)
{
    return Answer(GEOSisValid_r(Context.Handle, geometry.get()));
}

double Area(const TGeometry& geometry)
{
    double area = 0;
    Check(GEOSArea_r(Context.Handle, geometry.get(), &area));
    return area;
}

TGeometry MakeValid(const TGeometry& geometry)
{
    return OwnPolygons(GEOSMakeValid_r(Context.Handle, geometry.get()));
}

TGeometry Union(std::vector<TGeometry> geometries)
{
    // A general collection can hold polygons and multipolygons side by side, and its members may
    // overlap before the union.
    const TGeometry all = Collect(GEOS_GEOMETRYCOLLECTION, std::move(geometries));
    return OwnPolygons(GEOSUnaryUnion_r(Context.Handle, all.get()));
}

TGeometry Union(const TGeometry& a, const TGeometry& b)
{
    return OwnPolygons(GEOSUnion_r(Context.Handle, a.get(), b.get()));
}

TGeometry Intersection(const TGeometry& a, const TGeometry& b)
{
    return OwnPolygons(GEOSIntersection_r(Context.Handle, a.get(), b.get()));
}

TGeometry Difference(const TGeometry& a, const TGeometry& b)
{
    return OwnPolygons(GEOSDifference_r(Context.Handle, a.get(), b.get()));
}

TPreparedGeometry::TPreparedGeometry(const TGeometry& geometry)
    : FPrepared(GEOSPrepare_r(Context.Handle, geometry.get()))
{
    Check(FPrepared != nullptr);
}

bool TPreparedGeometry::ContainsProperly(const TGeometry& other) const
{
    return Answer(GEOSPreparedContainsProperly_r(Context.Handle, FPrepared.get(), other.get()));
}

} // namespace zembrolin::host
