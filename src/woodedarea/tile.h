#pragma once

#include "geometry/mesh_elements.h"
#include "geometry/rect.h"
#include "platform/errors.h"
#include "woodedarea/grid_text.h"
#include "woodedarea/sheet_grid.h"

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

namespace zembrolin {

enum class TFileType : std::uint8_t { Ascii = 0, Binary = 1 };

/// How far the search for a higher cell reaches, and so how far tracing lags behind reading.
constexpr int Reach = 2;

/// The columns that a tile takes over from its left neighbour, and the rows from the one above.
constexpr int Overlap = 2 * Reach;

constexpr int RingSize = Overlap + 1;
constexpr int BufferWidth = Overlap + TileWidth;

/// A cell without data, whatever its file calls it. It is neither above nor below any height.
constexpr double NoData = std::numeric_limits<double>::quiet_NaN();

/// An edge slot: where tracing left off, for the next row or the next tile to go on from.
struct TNeighborPixel {
    T2DEdge* FEdge = nullptr;
};

/// What a grid file says of itself.
struct TGridHeader {
    int FNCols = 0;
    int FNRows = 0;
    double FXllCorner = 0; ///< the lower-left corner of the lower-left cell
    double FYllCorner = 0;
    double FCellSize = 0;
    double FNoDataValue = -9999;
    bool FMsbFirst = false;
};

/// One tile of canopy heights, of which only the five rows read last are in memory.
///
/// Those form a ring, with the newest in FRingRow. A buffer row starts with the last four columns
/// of the left neighbour, so buffer column k is tile column k - 4. The tile keeps its own last four
/// columns and rows for the tiles to the right and below. A bad index throws ERangeError.
class TTile : public TGridHeader {
public:
    static constexpr int FWidth = BufferWidth;
    static constexpr int FRowCount = TileHeight;

    // Its place in the grid and in the mosaic.

    int FSheetNumber = 0;
    int FTileNumber = 0;
    TTile* FTopNeighbor = nullptr;
    TTile* FLeftNeighbor = nullptr;
    TTile* FRightNeighbor = nullptr;
    T2DRect FTileRect; ///< the outer edges of its cells

    void SetNumbers(int sheet, int tile);
    int QuarterDigit() const { return FTileNumber / 10; }
    int SubQuarterDigit() const { return FTileNumber % 10; }
    int WestX() const { return FPlace.WestX(); }
    int NorthY() const { return FPlace.NorthY(); }
    int SouthY() const { return NorthY() - (TileHeight - 1); }
    int RightSheetNumber() const { return FPlace.Right().SheetNumber(); }
    int RightTileNumber() const { return FPlace.Right().TileNumber(); }
    int LowerSheetNumber() const { return FPlace.Lower().SheetNumber(); }
    int LowerTileNumber() const { return FPlace.Lower().TileNumber(); }

    /// The x of the cell centres of a buffer column.
    double ColumnX(int column) const { return WestX() + (column - Overlap) * FCellSize; }

    // Its files: tile_header.cpp.

    TFileType FFileType = TFileType::Ascii;
    std::string FFileName; ///< the ASCII grid, or what the next two are named after
    std::string FFltFileName;
    std::string FHdrFileName;
    bool FMissing = false; ///< it has no files, and no data

    void SetFileName(const std::string& name) { FFileName = name; }

    /// Tells the user of the first file that does not.
    bool FilesExist() const;

    /// False when a file is gone, or the header describes no grid that we can read or one that
    /// shares no cell with the tile. Throws EConvertError for a value that is no number, and
    /// EInOutError. Follow it by CloseFiles.
    bool OpenAndReadHeader();
    void CloseFiles();

    /// The header of a grid that covers exactly this tile.
    void SetDummyHeader();

    /// The file columns of the tile's first and last column; they may lie outside the file.
    int FirstFileColumn() const;
    int LastFileColumn() const;

    // Its rows: tile_rows.cpp. Cells that the file does not have are NoData.

    int FRingRow = -1;
    int FRowsInRing = 0; ///< how many rows of the ring hold heights of this run

    /// Both put a row into the ring as the given tile row, and return its ring row.
    int ReadRow(int tileRow);
    int FillNoDataRow(int tileRow);

    /// Passes over so many rows of the file, as far as it has them.
    void SkipRows(int count);
    void SkipRow() { SkipRows(1); }

    /// Starts the ring with the last rows of the tile above, and the top slots with its edges.
    void TakeOverTopNeighbor();

    double GetHeight(int ringRow, int column) const { return At(At(FHeights, ringRow), column); }
    double GetBottomRowHeight(int row, int column) const
    {
        return At(At(FBottomRows, row), column);
    }
    double GetRightColumnHeight(int tileRow, int column) const
    {
        return At(At(FRightColumns, tileRow), column);
    }

    // Its edge slots.

    /// The bottom edge of the run that covered this buffer column last.
    TNeighborPixel& GetTopEdge(int column) { return At(FTopEdges, column); }

    /// The east edge of the last run that was traced when this tile row had been read.
    TNeighborPixel& GetRightEdge(int row) { return At(FRightEdges, row); }

    /// Forgets the header and the edges of an earlier run.
    void Reset();

private:
    using TBufferRow = std::array<double, BufferWidth>;

    const std::string& DataFileName() const;
    bool ReadHeader(TGridText& text);
    bool GridMeetsTile() const;

    TBufferRow& StartRow(int tileRow);
    int FinishRow(int tileRow);
    int ReadAsciiRow(int tileRow);
    int ReadBinaryRow(int tileRow);
    void SkipAsciiRow();
    void SkipBinaryRow();
    void ReportEarlyEnd();

    TTilePlace FPlace;
    std::unique_ptr<TGridText> FTextFile;
    std::unique_ptr<TFileReader> FStream;
    int FFileRowsLeft = 0;

    std::array<TBufferRow, RingSize> FHeights{};
    std::array<TBufferRow, Overlap> FBottomRows{};
    std::array<std::array<double, Overlap>, TileHeight> FRightColumns{};
    std::array<TNeighborPixel, BufferWidth> FTopEdges;
    std::array<TNeighborPixel, TileHeight> FRightEdges;
};

} // namespace zembrolin
