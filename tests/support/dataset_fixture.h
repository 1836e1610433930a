#pragma once

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <csignal>
#include <string>
#include <vector>

#include <sys/resource.h>

namespace zembrolin::host {

/// Has GDAL write a shapefile in Latin-1, of one feature for each well-known text; an empty text
/// gives no shape. The columns are `column`, which holds "Forêt 0" and so on, and a number, "SIZE".
inline void WriteFeatures(const std::string& path, const std::vector<std::string>& shapes,
                          OGRwkbGeometryType type = wkbPolygon, const char* column = "NAME")
{
    RegisterOGRShape();
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("ESRI Shapefile");
    const GDALDatasetUniquePtr dataset(driver->Create(path.c_str(), 0, 0, 0, GDT_Unknown, nullptr));
    OGRLayer* layer = dataset->CreateLayer("features", nullptr, type);
    OGRFieldDefn name(column, OFTString);
    name.SetWidth(12);
    OGRFieldDefn size("SIZE", OFTReal);
    size.SetWidth(7);
    size.SetPrecision(2);
    layer->CreateField(&name);
    layer->CreateField(&size);
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        OGRFeature feature(layer->GetLayerDefn());
        feature.SetField(0, ("Forêt " + std::to_string(i)).c_str());
        feature.SetField(1, i + 0.25);
        OGRGeometry* geometry = nullptr;
        OGRGeometryFactory::createFromWkt(shapes[i].c_str(), nullptr, &geometry);
        feature.SetGeometryDirectly(geometry);
        if (layer->CreateFeature(&feature) != OGRERR_NONE)
            throw std::runtime_error("GDAL cannot write " + shapes[i]);
    }
}

/// While it lives, no file can be written beyond a size. The write that tries fails, or with
/// SIG_DFL ends the process on the spot.
class TFullDisk {
public:
    explicit TFullDisk(rlim_t size, sighandler_t handler = SIG_IGN)
        : FOldHandler(std::signal(SIGXFSZ, handler))
    {
        getrlimit(RLIMIT_FSIZE, &FOldLimit);
        const rlimit limit{size, FOldLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~TFullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &FOldLimit);
        std::signal(SIGXFSZ, FOldHandler);
    }
    TFullDisk(const TFullDisk&) = delete;

private:
    sighandler_t FOldHandler;
    rlimit FOldLimit = {};
};

} // namespace zembrolin::host
