#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zembrolin::host {

struct TColumn {
    std::string Name;
    char Type = 'N'; ///< the letter of dBase: 'N' and 'F' hold numbers, 'C' text
    int Width = 0;
    int Decimals = 0;
};

struct TCellValue {
    int Column;
    double Value;
};

/// The attribute table of a shapefile; a row's number is its FID.
///
/// The table may be the user's only copy. A change touches no byte of another column, and leaves a
/// readable file with all its rows whenever it is cut short. It throws EInOutError, and changes
/// nothing, when the file cannot be written, when a value does not fit its column, and when
/// someone else has changed the file since it was read. A bad index throws ERangeError.
class TTable {
public:
    /// Reads the .dbf that belongs to the path. Throws EInOutError when it is missing or damaged.
    explicit TTable(const std::string& path);

    int RowCount() const { return FRowCount; }
    const std::vector<TColumn>& Columns() const { return FColumns; }

    /// The column of that name, in any case, or -1.
    int FindColumn(std::string_view name) const;

    /// Whether an editor has marked the row as deleted: it is no feature, but keeps its number.
    bool IsDeleted(int row) const;

    /// The cell as it is stored, in the table's own encoding and with its padding.
    std::string_view Cell(int row, int column) const;

    /// All cells of the row, one after the other.
    std::string_view Cells(int row) const;

    /// Nothing when the cell is empty or holds no number.
    std::optional<double> Number(int row, int column) const;

    /// Throws EInOutError when the file no longer holds what was read and stored here.
    void CheckUnchanged() const;

    /// Writes the values, rounded to their columns' decimals, into the row in one step.
    void Store(int row, const std::vector<TCellValue>& values);

    /// Gives every row its value in the column, all or nothing.
    void Fill(int column, const std::function<double(int row)>& valueOfRow);

    /// Appends a column of numbers, all or nothing. Without a value its cells are empty.
    void AddColumn(const TColumn& column, std::optional<double> value);

    /// The number by which the header names the encoding; 0 when it does not say.
    int LanguageDriver() const;

private:
    std::size_t RowOffset(int row) const;
    std::string CellText(const TColumn& column, double value) const;
    void Replace(std::string bytes);

    std::string FPath;
    std::string FBytes; ///< the whole file
    std::vector<TColumn> FColumns;
    std::vector<std::size_t> FColumnOffsets; ///< within a row
    std::size_t FHeaderSize = 0;
    std::size_t FRowSize = 0;
    int FRowCount = 0;
};

} // namespace zembrolin::host
