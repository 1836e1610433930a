/*
 * Loads a whole .dbf into memory and answers from that copy, handing out views that last as long
 * as the bytes do. Shapelib opens the file as well, but just to interpret the header, and its
 * handle is closed when the constructor ends. Rows are reached through RowOffset, which checks
 * their number, and columns by offsets added up from the widths.
 */
#include "host/data/table.h"

#include "host/data/shapelib.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text.h"

#include <charconv>

namespace zembrolin::host {

namespace {

constexpr std::size_t LanguageDriverOffset = 29;
constexpr char DeletedMark = '*';

TColumn ColumnOf(DBFInfo& table, int index)
{
    TColumn column;
    char name[XBASE_FLDNAME_LEN_READ + 1];
    DBFGetFieldInfo(&table, index, name, &column.Width, &column.Decimals);
    column.Name = name;
    column.Type = DBFGetNativeFieldType(&table, index);
    return column;
}

} // namespace

TTable::TTable(const std::string& path)
    : FPath(ResolvePath(ChangeFileExt(path, ".dbf"))), FBytes(ReadWholeFile(FPath))
{
    ForgetShapelibErrors();
    const TDbfHandle table(DBFOpenLL(FPath.c_str(), "rb", FileHooks()));
    if (!table)
        RaiseShapelibError("read", FPath);
    FHeaderSize = table->nHeaderLength;
    FRowSize = table->nRecordLength;
    FRowCount = table->nRecords;

    // The mark takes the first byte: widths 10 and 5 give the offsets 1 and 11 and a row size of
    // 16.
    std::size_t offset = sizeof DeletedMark;
    for (int i = 0; i < table->nFields; ++i) {
        FColumns.push_back(ColumnOf(*table, i));
        FColumnOffsets.push_back(offset);
        offset += FColumns.back().Width;
    }
    // Where the widths do not add up, a value might land in another column.
    if (offset != FRowSize || FRowCount < 0 || FBytes.size() < FHeaderSize + FRowCount * FRowSize)
        RaiseShapelibError("read", FPath);
}

int TTable::FindColumn(std::string_view name) const
{
    // Of two columns with the same name the first is found.
    for (std::size_t i = 0; i < FColumns.size(); ++i)
        if (SameText(FColumns[i].Name, name))
            return static_cast<int>(i);
    return -1;
}

bool TTable::IsDeleted(int row) const
{
    return FBytes[RowOffset(row)] == DeletedMark;
}

std::string_view TTable::Cell(int row, int column) const
{
    const std::size_t offset = RowOffset(row) + At(FColumnOffsets, column);
    return std::string_view(FBytes).substr(offset, FColumns[column].Width);
}

std::string_view TTable::Cells(int row) const
{
    // Without the mark this is the layout that TDatasetWriter::Add takes, which puts its own in
    // front.
    return std::string_view(FBytes).substr(RowOffset(row), FRowSize).substr(sizeof DeletedMark);
}

std::optional<double> TTable::Number(int row, int column) const
{
    const std::string_view text = Trim(Cell(row, column));
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12a" gives nothing, and neither does an empty cell.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

int TTable::LanguageDriver() const
{
    // Where char is signed, a byte of 0xC9 would come out as -55 without the cast, instead of 201.
    return static_cast<unsigned char>(FBytes[LanguageDriverOffset]);
}

std::size_t TTable::RowOffset(int row) const
{
    if (row < 0 || row >= FRowCount)
        RaiseRangeError();
    // With a header of 97 bytes and rows of 16, row 2 starts at 97 + 32 = 129.
    return FHeaderSize + row * FRowSize;
}

} // namespace zembrolin::host
