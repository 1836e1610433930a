// Shapelib is not asked to change a table: it would move the rows about inside the only copy, cut
// values that are too long, and keep quiet about a write that fails.

#include "host/data/table.h"

#include "host/data/file_stamp.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/format.h"

#include <cerrno>
#include <cmath>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace zembrolin::host {

namespace {

// The file begins with a preamble, then one descriptor a column.
constexpr std::size_t PreambleSize = 32;
constexpr std::size_t HeaderSizeOffset = 8;
constexpr std::size_t RowSizeOffset = 10;

constexpr std::size_t DescriptorSize = 32;
constexpr std::size_t TypeOffset = 11;
constexpr std::size_t WidthOffset = 16;
constexpr std::size_t DecimalsOffset = 17;

constexpr std::size_t MaxNameLength = 10;
constexpr int MaxWidth = 255;
constexpr std::size_t MaxSize = 0xFFFF; // of the header, and of a row

bool HoldsNumbers(const TColumn& column)
{
    return column.Type == 'N' || column.Type == 'F';
}

bool IsWellFormed(const TColumn& column)
{
    return !column.Name.empty() && column.Name.size() <= MaxNameLength && HoldsNumbers(column) &&
           0 <= column.Decimals && column.Decimals < column.Width && column.Width <= MaxWidth;
}

std::string Descriptor(const TColumn& column)
{
    std::string bytes = column.Name;
    bytes.resize(DescriptorSize);
    bytes[TypeOffset] = column.Type;
    bytes[WidthOffset] = static_cast<char>(column.Width);
    bytes[DecimalsOffset] = static_cast<char>(column.Decimals);
    return bytes;
}

void PutSize(std::string& header, std::size_t offset, std::size_t size)
{
    header[offset] = static_cast<char>(size & 0xFF);
    header[offset + 1] = static_cast<char>(size >> 8);
}

/// The file, for as long as one change takes.
class TOpenTable {
public:
    TOpenTable(const std::string& path, std::string_view knownBytes)
        : FPath(path), FKnownBytes(knownBytes)
    {
        errno = EACCES;
        if (FileIsReadOnly(path) || (FFile = open(path.c_str(), O_RDWR | O_CLOEXEC)) < 0)
            RaiseFileError("write", path);
    }
    ~TOpenTable()
    {
        if (FFile >= 0)
            close(FFile);
    }
    TOpenTable(const TOpenTable&) = delete;

    void CheckUnchanged(std::size_t offset, std::size_t size) const
    {
        std::string found(size, '\0');
        const ssize_t count = pread(FFile, found.data(), size, static_cast<off_t>(offset));
        if (count < 0)
            RaiseFileError("read", FPath);
        found.resize(count);
        if (found != FKnownBytes.substr(offset, size))
            RaiseChangedFile(FPath);
    }

    void WriteAndClose(std::size_t offset, std::string_view bytes)
    {
        const std::size_t written = WriteAt(offset, bytes);
        if (written < bytes.size()) {
            // Half a number would read as another number.
            const int reason = errno;
            WriteAt(offset, FKnownBytes.substr(offset, written));
            errno = reason;
        }
        if (written < bytes.size() || close(std::exchange(FFile, -1)) != 0)
            RaiseFileError("write", FPath);
    }

private:
    std::size_t WriteAt(std::size_t offset, std::string_view bytes) const
    {
        std::size_t written = 0;
        while (written < bytes.size()) {
            const ssize_t count = pwrite(FFile, bytes.data() + written, bytes.size() - written,
                                         static_cast<off_t>(offset + written));
            if (count <= 0)
                break;
            written += count;
        }
        return written;
    }

    const std::string& FPath;
    std::string_view FKnownBytes;
    int FFile = -1;
};

} // namespace

void TTable::CheckUnchanged() const
{
    if (ReadWholeFile(FPath) != FBytes)
        RaiseChangedFile(FPath);
}

void TTable::Store(int row, const std::vector<TCellValue>& values)
{
    const std::size_t offset = RowOffset(row);
    std::string bytes = FBytes.substr(offset, FRowSize);
    for (const auto& [column, value] : values) {
        const std::string text = CellText(At(FColumns, column), value);
        bytes.replace(FColumnOffsets[column], text.size(), text);
    }

    // A row is overwritten where it lies: the file needs no new room, and its layout stays.
    TOpenTable file(FPath, FBytes);
    file.CheckUnchanged(0, FHeaderSize);
    file.CheckUnchanged(offset, FRowSize);
    file.WriteAndClose(offset, bytes);
    FBytes.replace(offset, FRowSize, bytes);
}

void TTable::Fill(int column, const std::function<double(int row)>& valueOfRow)
{
    std::string bytes = FBytes;
    for (int row = 0; row < FRowCount; ++row) {
        const std::string text = CellText(At(FColumns, column), valueOfRow(row));
        bytes.replace(RowOffset(row) + FColumnOffsets[column], text.size(), text);
    }
    Replace(std::move(bytes));
}

void TTable::AddColumn(const TColumn& column, std::optional<double> value)
{
    const std::size_t headerSize = FHeaderSize + DescriptorSize;
    const std::size_t rowSize = FRowSize + column.Width;
    if (!IsWellFormed(column) || FindColumn(column.Name) >= 0 || headerSize > MaxSize ||
        rowSize > MaxSize)
        throw EInOutError(Format("Cannot add the column %s to \"%s\"", column.Name, FPath));

    std::string bytes = FBytes.substr(0, FHeaderSize);
    bytes.insert(PreambleSize + FColumns.size() * DescriptorSize, Descriptor(column));
    PutSize(bytes, HeaderSizeOffset, headerSize);
    PutSize(bytes, RowSizeOffset, rowSize);
    const std::string cell = value ? CellText(column, *value) : std::string(column.Width, ' ');
    for (int row = 0; row < FRowCount; ++row)
        bytes.append(FBytes, RowOffset(row), FRowSize).append(cell);
    bytes.append(FBytes, FHeaderSize + FRowCount * FRowSize);
    Replace(std::move(bytes));

    FColumns.push_back(column);
    FColumnOffsets.push_back(FRowSize);
    FHeaderSize = headerSize;
    FRowSize = rowSize;
}

std::string TTable::CellText(const TColumn& column, double value) const
{
    const std::string text =
        std::isfinite(value) ? Format("%.*f", column.Decimals, value) : std::to_string(value);
    const bool takesIt = std::isfinite(value) && (HoldsNumbers(column) || column.Type == 'C');
    if (!takesIt || std::ssize(text) > column.Width)
        throw EInOutError(
            Format("The value %s does not fit the column %s of \"%s\"", text, column.Name, FPath));
    const std::string padding(column.Width - text.size(), ' ');
    return HoldsNumbers(column) ? padding + text : text + padding;
}

void TTable::Replace(std::string bytes)
{
    // One byte more than we know of shows a file that has grown.
    TOpenTable(FPath, FBytes).CheckUnchanged(0, FBytes.size() + 1);
    if (bytes == FBytes)
        return;
    TFileReplacement replacement(FPath);
    replacement.Write(bytes);
    replacement.Commit();
    FBytes = std::move(bytes);
}

} // namespace zembrolin::host
