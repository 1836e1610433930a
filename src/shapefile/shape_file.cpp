/*
 * Saves a polygon list or a mesh as three files that belong together: shapes, index and table. The
 * source first describes all its records by box, ring count and point count, because the file
 * headers hold totals and come before the data. WriteSet then fills the headers, opens the files
 * and calls back for one record at a time, so the writing steps need not know the source. The
 * totals are only ever added to, so one TShapeFile serves one set.
 */
#include "shapefile/shape_file.h"

#include "platform/paths.h"
#include "ui/messages/catalogue.h"
#include "ui/messages/notifier.h"

#include <ctime>
#include <utility>

namespace zembrolin {

namespace {

constexpr std::uint8_t DBaseVersion = 3;

// The order must match TColumn in the table writer. The height stays last, since FillTableHeader
// takes the first three columns or all four. The area has no decimals, as WriteRecord prints it.
constexpr TdBaseField Columns[] = {
    {.Name = "id", .Type = 'N', .Length = 10},
    {.Name = "boise", .Type = 'L', .Length = 1},
    {.Name = "Surface", .Type = 'N', .Length = 16},
    {.Name = "Hauteur", .Type = 'N', .Length = 16, .DecimalCount = 2},
};

T2DRect BoxOf(const T2DPolygon0& polygon)
{
    // Needs at least one point.
    T2DRect box = T2DRect::Around(polygon.Position(0));
    for (int i = 1; i < polygon.Count(); ++i)
        box.Include(T2DRect::Around(polygon.Position(i)));
    return box;
}

/// The holes lie inside the outer ring.
T2DRect BoxOf(const T2DPolygon& polygon)
{
    const T2DEdge* first = polygon.FirstEdge();
    T2DRect box = T2DRect::Around(first->FOrigin->FPoint);
    const T2DEdge* edge = first;
    // The last edge ends where the first starts, a point already in the box, so the walk stops
    // there. The count ends it even if the FNext links do not lead back to the first edge.
    for (int left = polygon.EdgeCount(); left > 0 && edge->FNext != first; --left) {
        box.Include(T2DRect::Around(edge->FDestination->FPoint));
        edge = edge->FNext;
    }
    return box;
}

void SetDateToToday(TdBaseHeader& header)
{
    const std::time_t now = std::time(nullptr);
    std::tm today = {};
    // tm_year counts from 1900 as the header does, and one byte holds it up to 2155.
    if (!localtime_r(&now, &today) || !std::in_range<std::uint8_t>(today.tm_year))
        RaiseRangeError();
    header.YearSince1900 = today.tm_year;
    header.Month = today.tm_mon + 1;
    header.Day = today.tm_mday;
}

} // namespace

bool T2DPolygons::SaveToShapefile(const std::string& fileName) const
{
    return TShapeFile().WritePolygons(*this, fileName);
}

bool T2DPolygonMesh::SaveToShapefile(const std::string& fileName) const
{
    return TShapeFile().WriteMesh(*this, fileName);
}

bool TShapeFile::WritePolygons(const T2DPolygons& polygons, const std::string& fileName)
{
    SetRecordCount(polygons.Count());
    // One point more than the polygon has, for the one that closes the ring. The count must equal
    // what WritePolygonRecord writes, or the file length in the header is wrong.
    for (int i = 0; i < FRecordCount; ++i)
        DescribeRecord(i, BoxOf(polygons.Items(i)), 1, polygons.Items(i).Count() + 1);

    // Both records are written in the same call, which keeps the table in step with the shapes:
    // row and shape belong together by their position.
    return WriteSet(fileName, polygons.FWithHeight, [&](int index) {
        const T2DPolygon0& polygon = polygons.Items(index);
        FdBaseFile.WriteRecord(index + 1, polygon.FWooded, polygon.Area(), polygons.FWithHeight,
                               polygon.FHeight);
        return FMainFile.WritePolygonRecord(index, polygon);
    });
}

bool TShapeFile::WriteMesh(const T2DPolygonMesh& mesh, const std::string& fileName)
{
    SetRecordCount(mesh.PolygonCount());
    for (int i = 0; i < FRecordCount; ++i) {
        const T2DPolygon& polygon = mesh.Polygons(i);
        // Each ring repeats its first point, hence one point more for each ring than it has edges.
        DescribeRecord(i, BoxOf(polygon), polygon.RingCount(),
                       polygon.TotalEdgeCount() + polygon.RingCount());
    }

    return WriteSet(fileName, false, [&](int index) {
        const T2DPolygon& polygon = mesh.Polygons(index);
        FdBaseFile.WriteRecord(index + 1, polygon.FWooded, polygon.FArea, false, 0);
        return FMainFile.WriteFaceRecord(index, polygon);
    });
}

void TShapeFile::SetRecordCount(int count)
{
    FRecordCount = count;
    FMainFile.FRecordBoxes.resize(count);
    FMainFile.FRecordPointCounts.resize(count);
    FMainFile.FRecordPartCounts.resize(count);
}

void TShapeFile::DescribeRecord(int index, const T2DRect& box, int parts, int points)
{
    FMainFile.FRecordBoxes[index] = box;
    FMainFile.FRecordPartCounts[index] = parts;
    FMainFile.FRecordPointCounts[index] = points;
    FMainFile.FTotalParts += parts;
    FMainFile.FTotalPoints += points;
}

bool TShapeFile::WriteSet(const std::string& fileName, bool withHeight,
                          const TRecordWriter& writeRecord)
{
    // FillShapeHeaders starts from the first record's box, so an empty set has to stop here.
    if (FRecordCount == 0) {
        ShowMessage(MsgNoPolygons);
        return false;
    }
    FMainFile.FFileName = ChangeFileExt(fileName, ".shp");
    FIndexFile.FFileName = ChangeFileExt(fileName, ".shx");
    FdBaseFile.FFileName = ChangeFileExt(fileName, ".dbf");
    FillTableHeader(withHeight);
    try {
        FillShapeHeaders();
        WriteFiles(writeRecord);
    } catch (const std::exception&) {
        MessageDlg(MsgShapefileWriteError + fileName);
        return false;
    }
    // Spatial index files left from an earlier set of this name would not match the new shapes.
    DeleteFile(ChangeFileExt(fileName, ".sbn"));
    DeleteFile(ChangeFileExt(fileName, ".sbx"));
    return true;
}

void TShapeFile::FillTableHeader(bool withHeight)
{
    const int fieldCount = withHeight ? 4 : 3;
    FdBaseFile.SetFieldCount(fieldCount);

    TdBaseHeader& header = FdBaseFile.FHeader;
    header.Version = DBaseVersion;
    SetDateToToday(header);
    header.RecordCount = FRecordCount;
    // Three columns give 32 + 96 + 1 = 129 bytes, the last for the terminator. Their records take
    // 1 + 10 + 1 + 16 = 28 bytes, or 44 with the height; WriteRecord checks each record against
    // this length.
    header.HeaderLength = sizeof(TdBaseHeader) + fieldCount * sizeof(TdBaseField) + 1;
    header.RecordLength = 1; // the deletion flag
    for (int i = 0; i < fieldCount; ++i) {
        FdBaseFile.FFields[i] = Columns[i];
        header.RecordLength += Columns[i].Length;
    }
}

void TShapeFile::FillShapeHeaders()
{
    // Computed in 64 bits, so that a length beyond the 32-bit field is noticed and not wrapped.
    // One square gives 50 + 68 = 118 words.
    const std::int64_t length =
        FileHeaderWords + RecordWords(FRecordCount, FMainFile.FTotalParts, FMainFile.FTotalPoints);
    if (!std::in_range<std::int32_t>(length))
        throw EInOutError("\"" + FMainFile.FFileName + "\" would be longer than the format allows");

    T2DRect box = FMainFile.FRecordBoxes.front();
    for (const T2DRect& recordBox : FMainFile.FRecordBoxes)
        box.Include(recordBox);
    FMainFile.FHeader = {static_cast<std::int32_t>(length), box};
    // The test above covers this length too: an entry takes 4 words, a shape record at least 26.
    FIndexFile.FHeader = {FileHeaderWords + IndexRecordWords * FRecordCount, box};
}

void TShapeFile::WriteFiles(const TRecordWriter& writeRecord)
{
    TFileWriter shapes(FMainFile.FFileName);
    TFileWriter index(FIndexFile.FFileName);
    TFileWriter table(FdBaseFile.FFileName);
    // The streams end with this function, so the three pointers are valid only until it returns.
    FMainFile.FStream = &shapes;
    FIndexFile.FStream = &index;
    FdBaseFile.FTextFile = &table;

    FMainFile.WriteHeader();
    FIndexFile.WriteHeader();
    FdBaseFile.WriteHeader();
    int offset = FileHeaderWords;
    for (int i = 0; i < FRecordCount; ++i) {
        const int length = writeRecord(i);
        // Of two squares, the first lies at offset 50 and the second at 50 + 68 = 118, each with a
        // content length of 64.
        FIndexFile.WriteRecord({offset, length - RecordHeaderWords});
        offset += length;
    }
    FdBaseFile.WriteEndOfFile();

    // An exception from closing still reaches the handler in WriteSet, which then reports the
    // failure and returns false.
    table.Close();
    shapes.Close();
    index.Close();
}

} // namespace zembrolin
