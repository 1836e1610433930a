/*
 * Writes a polygon shapefile row by row through shapelib. The constructor deletes the old set,
 * creates the new files and copies the companions; Add then appends a table row and its shape, and
 * Close finishes the files. Check looks at the result of a shapelib call and also at write errors
 * kept by the file hooks. Unless Close succeeds, Discard removes the set.
 */
#include "host/data/dataset_writer.h"

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/paths.h"

#include <array>
#include <cerrno>

namespace zembrolin::host {

namespace {

/// With the indexes that other programs add, which would describe shapes that are gone.
constexpr std::array Extensions = {".shp", ".shx", ".dbf", ".prj", ".cpg", ".qix", ".sbn", ".sbx"};

/// A protected set is refused before any of its files is touched.
void DeleteOldSet(const std::string& path)
{
    for (const char* extension : Extensions)
        if (const std::string file = ChangeFileExt(path, extension); FileIsReadOnly(file)) {
            errno = EACCES;
            RaiseFileError("replace", file);
        }
    for (const char* extension : Extensions)
        if (const std::string file = ChangeFileExt(path, extension);
            FileExists(file) && !DeleteFile(file))
            throw EInOutError("Cannot delete \"" + file + "\"");
}

void CopyCompanion(const std::string& fromSet, const std::string& toSet, const char* extension)
{
    const std::string source = ChangeFileExt(fromSet, extension);
    if (!FileExists(source))
        return;
    TFileWriter writer(ChangeFileExt(toSet, extension));
    writer.Write(ReadWholeFile(source));
    writer.Close();
}

} // namespace

TDatasetWriter::TDatasetWriter(const std::string& path, const std::vector<TColumn>& columns,
                               const TDataset& model)
    : FPath(ResolvePath(path))
{
    DeleteOldSet(FPath);
    // The destructor does not run for an object whose constructor throws, so the half-made set is
    // removed here.
    try {
        Create(columns, model);
    } catch (...) {
        Discard();
        throw;
    }
}

TDatasetWriter::~TDatasetWriter()
{
    if (!FIsWhole)
        Discard();
}

void TDatasetWriter::Create(const std::vector<TColumn>& columns, const TDataset& model)
{
    // Unlike shapelib, this minds a read-only folder also for root.
    TFileWriter(FPath).Close();

    // A write error left on this thread by earlier work would make the first Check fail.
    ForgetShapelibErrors();
    const std::string encoding = "LDID/" + std::to_string(model.Table.LanguageDriver());
    FShapes.reset(SHPCreateLL(FPath.c_str(), SHPT_POLYGON, FileHooks()));
    FTable.reset(DBFCreateLL(FPath.c_str(), encoding.c_str(), FileHooks()));
    Check(FShapes && FTable);
    for (const TColumn& column : columns)
        Check(DBFAddNativeFieldType(FTable.get(), column.Name.c_str(), column.Type, column.Width,
                                    column.Decimals) >= 0);
    // Until the last row; or else each row is followed by the mark, and a step back over it.
    DBFSetWriteEndOfFileChar(FTable.get(), false);

    CopyCompanion(model.Path, FPath, ".prj");
    CopyCompanion(model.Path, FPath, ".cpg");
}

void TDatasetWriter::Add(const TShape& shape, std::string_view cells)
{
    // The row is the mark and the cells, padded or cut to the record length. Writing it at index
    // nRecords appends it.
    std::string row = " "; // not deleted
    row.append(cells).resize(FTable->nRecordLength, ' ');
    Check(DBFWriteTuple(FTable.get(), FTable->nRecords, row.data()));
    AddShape(shape);
}

void TDatasetWriter::AddShape(const TShape& shape)
{
    std::vector<int> starts;
    int count = 0;
    // Rings of 5 and 4 points give the starts 0 and 5 and a count of 9.
    for (const TRing& ring : shape) {
        starts.push_back(count);
        count += static_cast<int>(ring.size());
    }
    std::vector<double> x;
    std::vector<double> y;
    x.reserve(count);
    y.reserve(count);
    for (const TRing& ring : shape)
        for (const TPoint& point : ring) {
            x.push_back(point.X);
            y.push_back(point.Y);
        }

    // SHPCreateObject would copy all points once more, and add Z and M to them.
    SHPObject object = {};
    object.nSHPType = shape.empty() ? SHPT_NULL : SHPT_POLYGON;
    object.nParts = static_cast<int>(starts.size());
    // The object borrows these local vectors, so it must not go to SHPDestroyObject, which would
    // free them.
    object.panPartStart = starts.data();
    object.nVertices = count;
    object.padfX = x.data();
    object.padfY = y.data();
    // The extent of no rings is an empty box with infinite borders, which must not get into the
    // file.
    const TBox extent = shape.empty() ? TBox{0, 0, 0, 0} : Extent(shape);
    object.dfXMin = extent.XMin;
    object.dfYMin = extent.YMin;
    object.dfXMax = extent.XMax;
    object.dfYMax = extent.YMax;
    Check(SHPWriteObject(FShapes.get(), -1, &object) >= 0);
}

void TDatasetWriter::Close()
{
    // Must precede the reset: closing the table writes the last row, still held in memory, and the
    // mark behind it.
    DBFSetWriteEndOfFileChar(FTable.get(), true);
    FTable.reset();
    FShapes.reset();
    // Closing returns no result here, so the kept write errors have to tell. If this throws,
    // FIsWhole stays false and the destructor removes the set.
    Check(true);
    FIsWhole = true;
}

void TDatasetWriter::Discard()
{
    // Closing comes first, as it may still write to the files; errors from that are dropped, since
    // the files go anyway.
    FTable.reset();
    FShapes.reset();
    ForgetShapelibErrors();
    for (const char* extension : Extensions)
        DeleteFile(ChangeFileExt(FPath, extension));
}

void TDatasetWriter::Check(bool succeeded) const
{
    if (!succeeded || ShapelibWriteFailed())
        RaiseShapelibError("write", FPath);
}

} // namespace zembrolin::host
