#pragma once

#include <ogr_geometry.h>

#include <geos_c.h>

#include <memory>
#include <string>
#include <vector>

namespace zembrolin {

/// The yardstick for the host's overlay: the same job in single calls to GEOS, on files that GDAL
/// reads. Every failure throws.
class TPlainOverlay {
public:
    /// Reads the polygons of the shapefiles, and repairs those that are invalid.
    explicit TPlainOverlay(const std::vector<std::string>& paths);

    /// One unary union of them all.
    void Unite();

    double AreaWithin(const OGRGeometry& parcel) const;

private:
    struct TDeleter {
        GEOSContextHandle_t Context;
        void operator()(GEOSGeometry* geometry) const { GEOSGeom_destroy_r(Context, geometry); }
    };
    using TGeometry = std::unique_ptr<GEOSGeometry, TDeleter>;

    TGeometry Own(GEOSGeometry* geometry) const;

    std::unique_ptr<GEOSContextHandle_HS, decltype(&GEOS_finish_r)> FContext;
    TGeometry FWood;
};

} // namespace zembrolin
