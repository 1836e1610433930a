#pragma once

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace zembrolin {

/// The features of a shapefile set as GDAL reads them. Throws when it cannot.
inline std::vector<OGRFeatureUniquePtr> ReadFeatures(const std::string& path)
{
    RegisterOGRShape();
    const GDALDatasetUniquePtr dataset(GDALDataset::Open(path.c_str(), GDAL_OF_VECTOR));
    if (!dataset)
        throw std::runtime_error("GDAL cannot open " + path);
    std::vector<OGRFeatureUniquePtr> features;
    while (OGRFeature* feature = dataset->GetLayer(0)->GetNextFeature())
        features.emplace_back(feature);
    return features;
}

} // namespace zembrolin
