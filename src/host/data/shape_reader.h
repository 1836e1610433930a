#pragma once

#include "host/data/file_stamp.h"
#include "host/data/shape.h"
#include "host/data/shapelib.h"

#include <string>

namespace zembrolin::host {

enum class TShapeKind { Null, Point, Multipoint, Polyline, Polygon, Multipatch };

/// The .shp and .shx of a shapefile, opened for reading only. Not for two threads at once.
class TShapeReader {
public:
    /// Reads the index, but no shape yet. Throws EInOutError.
    explicit TShapeReader(const std::string& path);

    /// Z and M values make no difference.
    TShapeKind Kind() const;
    int Count() const;

    /// The rings in the plane, closed if they were not; none for what is no polygon. Throws
    /// EInOutError for a damaged record, and for a FID that the file does not have.
    TShape Read(int fid) const;

    /// Throws EInOutError when the files are no longer those that were opened.
    void CheckUnchanged() const;

private:
    std::string FPath;
    TFileStamp FShpStamp;
    TFileStamp FShxStamp;
    TShpHandle FHandle;
};

} // namespace zembrolin::host
