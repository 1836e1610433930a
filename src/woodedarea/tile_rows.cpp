/*
 * Reads a tile's grid row by row, ASCII or binary, into a ring of the latest RingSize rows. Each
 * row starts as nodata, takes its first columns from the left neighbour, then the file's values,
 * and at the end leaves its right columns and, near the bottom, the whole row for other tiles.
 * Rows are taken in file order. When FFileRowsLeft is 0, nothing more is read and rows hold only
 * the overlap.
 */
#include "woodedarea/tile.h"

#include "platform/format.h"
#include "ui/messages/catalogue.h"
#include "ui/messages/notifier.h"

#include <algorithm>
#include <cmath>

namespace zembrolin {

namespace {

/// Cells are often stored with fewer digits than the header's nodata value, so the two are
/// compared in single precision.
double HeightOf(double value, float noDataValue)
{
    return std::isfinite(value) && static_cast<float>(value) != noDataValue ? value : NoData;
}

using TFloatRow = std::array<float, TileWidth>;

/// Reads up to `count` values, which must fit the array, and returns how many there were.
int ReadFloats(TFileReader& stream, TFloatRow& values, int count)
{
    return static_cast<int>(stream.Read(values.data(), count * sizeof(float)) / sizeof(float));
}

/// False when the file ends first.
bool SkipFloats(TFileReader& stream, int count)
{
    TFloatRow dropped;
    while (count > 0) {
        const int step = std::min(count, TileWidth);
        if (ReadFloats(stream, dropped, step) < step)
            return false;
        count -= step;
    }
    return true;
}

} // namespace

TTile::TBufferRow& TTile::StartRow(int tileRow)
{
    FRingRow = (FRingRow + 1) % RingSize;
    FRowsInRing = std::min(FRowsInRing + 1, RingSize);
    TBufferRow& row = FHeights[FRingRow];
    row.fill(NoData);
    // The left neighbour must have finished this same tileRow already, or old columns would be
    // copied.
    if (FLeftNeighbor)
        std::copy_n(At(FLeftNeighbor->FRightColumns, tileRow).begin(), Overlap, row.begin());
    return row;
}

int TTile::FinishRow(int tileRow)
{
    const TBufferRow& row = FHeights[FRingRow];
    std::copy_n(row.end() - Overlap, Overlap, At(FRightColumns, tileRow).begin());
    // The last Overlap rows are kept: row TileHeight - Overlap goes to index 0, row TileHeight - 1
    // to Overlap - 1.
    if (const int savedRow = tileRow - (TileHeight - Overlap); savedRow >= 0)
        FBottomRows[savedRow] = row;
    return FRingRow;
}

int TTile::FillNoDataRow(int tileRow)
{
    StartRow(tileRow);
    return FinishRow(tileRow);
}

int TTile::ReadRow(int tileRow)
{
    if (FFileRowsLeft == 0)
        return FillNoDataRow(tileRow);
    // Counted before the read, because ReportEarlyEnd may set the count to 0 during it; a later
    // decrement would give -1, which the test above lets through.
    --FFileRowsLeft;
    return FFileType == TFileType::Ascii ? ReadAsciiRow(tileRow) : ReadBinaryRow(tileRow);
}

int TTile::ReadAsciiRow(int tileRow)
{
    TBufferRow& row = StartRow(tileRow);
    const auto noDataValue = static_cast<float>(FNoDataValue);
    // The buffer column of the file's first value. If FirstFileColumn() is 3, this is Overlap - 3,
    // and three words are read but dropped; left unread, they would shift all that follows.
    const std::int64_t firstColumn = std::int64_t{Overlap} - FirstFileColumn();
    bool told = false;
    for (std::int64_t column = firstColumn; column < firstColumn + FNCols; ++column) {
        const std::string_view word = FTextFile->ReadWord();
        if (word.empty()) {
            ReportEarlyEnd();
            break;
        }
        if (const std::optional<double> value = ParseGridNumber(word)) {
            if (column >= Overlap && column < FWidth)
                row[column] = HeightOf(*value, noDataValue);
        } else if (!told) {
            ShowMessage(
                Format("exception in row %d, col %d of %d - %d", tileRow, column, 0, FNCols - 1));
            told = true;
        }
    }
    return FinishRow(tileRow);
}

int TTile::ReadBinaryRow(int tileRow)
{
    TBufferRow& row = StartRow(tileRow);
    const auto noDataValue = static_cast<float>(FNoDataValue);

    // The file columns from `begin` up to `end` lie in the tile.
    const int first = FirstFileColumn();
    const int begin = std::clamp(first, 0, FNCols);
    // For a tile wholly west of the grid this is -1 + 1 = 0, the same as begin, so no value is
    // taken.
    const int end = std::clamp(LastFileColumn(), -1, FNCols - 1) + 1;

    TFloatRow values;
    const bool reached = SkipFloats(*FStream, begin);
    const int count = ReadFloats(*FStream, values, end - begin);
    // If the grid starts 3 columns inside the tile, first is -3 and begin 0, so values go in from
    // Overlap + 3.
    for (int i = 0; i < count; ++i)
        row[Overlap + (begin - first) + i] = HeightOf(values[i], noDataValue);
    // The columns east of the tile are skipped too, so that the next row starts at its own first
    // value.
    if (!reached || count < end - begin || !SkipFloats(*FStream, FNCols - end))
        ReportEarlyEnd();
    return FinishRow(tileRow);
}

void TTile::SkipRows(int count)
{
    for (; count > 0 && FFileRowsLeft > 0; --count) {
        --FFileRowsLeft;
        FFileType == TFileType::Ascii ? SkipAsciiRow() : SkipBinaryRow();
    }
}

void TTile::SkipAsciiRow()
{
    // Words are counted, not read as numbers: a bad one up here must not shift the rows below.
    int left = FNCols;
    while (left > 0 && !FTextFile->ReadWord().empty())
        --left;
    if (left > 0)
        ReportEarlyEnd();
}

void TTile::SkipBinaryRow()
{
    if (!SkipFloats(*FStream, FNCols))
        ReportEarlyEnd();
}

// With the count at 0, later rows come out as nodata and SkipRows stops, so the message comes once
// per opened file.
void TTile::ReportEarlyEnd()
{
    FFileRowsLeft = 0;
    ShowMessage(Format(MsgFileReadErrorFmt, DataFileName()));
}

} // namespace zembrolin
