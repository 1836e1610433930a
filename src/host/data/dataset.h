#pragma once

#include "host/data/shape_reader.h"
#include "host/data/table.h"

namespace zembrolin::host {

/// A shapefile: as many shapes as rows.
struct TDataset {
    /// `path` is that of the .shp. Throws EInOutError when a file is missing or damaged.
    explicit TDataset(const std::string& path);

    /// The numbers of the rows that are not deleted.
    std::vector<int> Fids() const;

    std::string Path;
    TShapeReader Shapes;
    TTable Table;
};

} // namespace zembrolin::host
