/*
 * Finds wooded areas by handing whole polygons to GEOS. The constructor gathers the polygons of
 * all files into one collection, Unite replaces it by its union, and AreaWithin intersects FWood
 * with a parcel, so Unite comes first. All geometries belong to the one context in FContext.
 */
#include "plain_overlay.h"

#include "support/shape_witness.h"

namespace zembrolin {

TPlainOverlay::TPlainOverlay(const std::vector<std::string>& paths)
    : FContext(GEOS_init_r(), GEOS_finish_r)
{
    std::vector<GEOSGeometry*> polygons;
    for (const std::string& path : paths)
        for (const OGRFeatureUniquePtr& feature : ReadFeatures(path)) {
            TGeometry polygon = Own(feature->GetGeometryRef()->exportToGEOS(FContext.get()));
            // A buffer of no width opens a ring that touches itself into a shell and a hole.
            if (GEOSisValid_r(FContext.get(), polygon.get()) != 1)
                polygon = Own(GEOSBuffer_r(FContext.get(), polygon.get(), 0, 1));
            // The collection takes over the polygons but not the array, so each is released from
            // its own pointer first.
            polygons.push_back(polygon.release());
        }
    FWood = Own(GEOSGeom_createCollection_r(FContext.get(), GEOS_GEOMETRYCOLLECTION,
                                            polygons.data(), polygons.size()));
}

void TPlainOverlay::Unite()
{
    FWood = Own(GEOSUnaryUnion_r(FContext.get(), FWood.get()));
}

double TPlainOverlay::AreaWithin(const OGRGeometry& parcel) const
{
    const TGeometry ground = Own(parcel.exportToGEOS(FContext.get()));
    const TGeometry share = Own(GEOSIntersection_r(FContext.get(), FWood.get(), ground.get()));
    double area = 0;
    GEOSArea_r(FContext.get(), share.get(), &area);
    return area;
}

// GEOS reports failure by a null geometry, which becomes an exception here. The deleter carries
// the context that destroying needs.
TPlainOverlay::TGeometry TPlainOverlay::Own(GEOSGeometry* geometry) const
{
    if (!geometry)
        throw std::runtime_error("GEOS failed");
    return {geometry, {FContext.get()}};
}

} // namespace zembrolin
