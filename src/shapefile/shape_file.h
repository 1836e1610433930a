#pragma once

#include "shapefile/dbase_file.h"
#include "shapefile/main_file.h"

#include <functional>

namespace zembrolin {

/// Writes one shapefile set: ".shp", ".shx" and ".dbf", a record per polygon, in list order.
///
/// Both operations return true when the whole set was written, and then delete the spatial index
/// of that name, which is stale. With no polygon they say so and touch nothing. When writing
/// fails they show the error box, and what was written stays. An object serves one write.
class TShapeFile {
public:
    /// Throws EtdArrayException, touching nothing, for a polygon without points.
    bool WritePolygons(const T2DPolygons& polygons, const std::string& fileName);
    bool WriteMesh(const T2DPolygonMesh& mesh, const std::string& fileName);

private:
    /// Writes the shape and the table row of an index, and returns the length of the shape.
    using TRecordWriter = std::function<int(int index)>;

    void SetRecordCount(int count);
    void DescribeRecord(int index, const T2DRect& box, int parts, int points);
    bool WriteSet(const std::string& fileName, bool withHeight, const TRecordWriter& writeRecord);
    void FillTableHeader(bool withHeight);
    void FillShapeHeaders();
    void WriteFiles(const TRecordWriter& writeRecord);

    int FRecordCount = 0;
    TMainFile FMainFile;
    TIndexFile FIndexFile;
    TdBaseFile FdBaseFile;
};

} // namespace zembrolin
