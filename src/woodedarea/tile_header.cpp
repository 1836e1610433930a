#include "woodedarea/tile.h"

#include "platform/format.h"
#include "platform/number_text.h"
#include "platform/rounding.h"
#include "platform/text.h"
#include "ui/messages/catalogue.h"
#include "ui/messages/notifier.h"

namespace zembrolin {

namespace {

bool ExistsOrTell(const std::string& fileName)
{
    if (FileExists(fileName))
        return true;
    Alert(Format(MsgFileNotFoundFmt, fileName));
    return false;
}

/// The rest of the line, if it starts with the key in any case.
std::optional<std::string_view> ValueOf(std::string_view line, std::string_view key)
{
    if (!SameText(line.substr(0, key.size()), key))
        return std::nullopt;
    return line.substr(key.size());
}

double ToDecimal(std::string_view text)
{
    return static_cast<double>(StrToFloat(text, TFormatSettings{}));
}

/// Where a grid starts on one axis: at the corner or at the centre of its lower-left cell.
struct TOrigin {
    double Value;
    bool IsCentre;

    double Corner(double cellSize) const { return IsCentre ? Value - cellSize / 2 : Value; }
};

std::optional<TOrigin> OriginOf(std::string_view line, const std::string& axis)
{
    if (const auto value = ValueOf(line, axis + "llcorner"))
        return TOrigin{ToDecimal(*value), false};
    if (const auto value = ValueOf(line, axis + "llcenter"))
        return TOrigin{ToDecimal(*value), true};
    return std::nullopt;
}

/// The number on a nodata line, where "nan" is a common choice.
std::optional<double> NoDataValueOf(std::string_view line)
{
    for (const char* key : {"nodata_value", "nodata"})
        if (const auto value = ValueOf(TrimLeft(line), key))
            return ParseGridNumber(Trim(*value));
    return std::nullopt;
}

void ReadByteOrder(std::string_view line, TGridHeader& header)
{
    const std::string order = LowerCase(ValueOf(TrimLeft(line), "byteorder").value_or(""));
    if (order.find("msbfirst") != order.npos)
        header.FMsbFirst = true;
    else if (order.find("lsbfirst") != order.npos)
        header.FMsbFirst = false;
}

/// What follows the cell size: one line of an ASCII grid, or all the rest of a header file, in any
/// order. The first nodata value holds.
void ReadLastLines(TGridText& text, bool isHeaderFile, TGridHeader& header)
{
    std::string_view line = text.ReadLine();
    std::optional<double> noData = NoDataValueOf(line);
    // In its regular form and place, the line must hold a number.
    if (const auto value = ValueOf(line, "nodata_value"); value && !noData)
        noData = ToDecimal(*value);
    if (isHeaderFile) {
        ReadByteOrder(line, header);
        while (!text.PeekWord().empty()) {
            line = text.ReadLine();
            ReadByteOrder(line, header);
            if (!noData)
                noData = NoDataValueOf(line);
        }
    }
    header.FNoDataValue = noData.value_or(header.FNoDataValue);
}

} // namespace

bool TTile::FilesExist() const
{
    if (FFileType == TFileType::Ascii)
        return ExistsOrTell(FFileName);
    return ExistsOrTell(FFltFileName) && ExistsOrTell(FHdrFileName);
}

const std::string& TTile::DataFileName() const
{
    return FFileType == TFileType::Ascii ? FFileName : FFltFileName;
}

bool TTile::OpenAndReadHeader()
{
    FRingRow = -1;
    FRowsInRing = 0;
    FFileRowsLeft = 0;
    if (FMissing) {
        SetDummyHeader();
        return true;
    }

    const bool binary = FFileType == TFileType::Binary;
    const std::string& textFileName = binary ? FHdrFileName : FFileName;
    if (!FileExists(textFileName) || !FileExists(DataFileName()))
        return false;
    if (binary)
        FStream = std::make_unique<TFileReader>(FFltFileName);
    FTextFile = std::make_unique<TGridText>(textFileName);
    if (!ReadHeader(*FTextFile))
        return false;
    if (FMsbFirst) {
        Alert(MsgFltByteOrder);
        return false;
    }
    FFileRowsLeft = FNRows;
    return true;
}

bool TTile::ReadHeader(TGridText& text)
{
    if (const auto value = ValueOf(text.ReadLine(), "ncols"))
        FNCols = StrToInt(*value);
    if (const auto value = ValueOf(text.ReadLine(), "nrows"))
        FNRows = StrToInt(*value);
    const std::optional<TOrigin> x = OriginOf(text.ReadLine(), "x");
    const std::optional<TOrigin> y = OriginOf(text.ReadLine(), "y");
    if (const auto value = ValueOf(text.ReadLine(), "cellsize"))
        FCellSize = ToDecimal(*value);

    // The nodata line may be left out; the values of an ASCII grid then come a line earlier.
    const bool binary = FFileType == TFileType::Binary;
    if (binary || !ParseGridNumber(text.PeekWord()))
        ReadLastLines(text, binary, *this);

    if (FNCols < 1 || FNRows < 1 || !(FCellSize > 0) || !x || !y)
        return false;
    FXllCorner = x->Corner(FCellSize);
    FYllCorner = y->Corner(FCellSize);
    return GridMeetsTile();
}

bool TTile::GridMeetsTile() const
{
    return FXllCorner < WestX() + (TileWidth - 1) && WestX() < FXllCorner + FNCols * FCellSize &&
           FYllCorner < NorthY() && SouthY() < FYllCorner + FNRows * FCellSize;
}

void TTile::CloseFiles()
{
    FTextFile.reset();
    FStream.reset();
}

void TTile::SetDummyHeader()
{
    FNCols = TileWidth;
    FNRows = TileHeight;
    FXllCorner = WestX() - 0.5;
    FYllCorner = SouthY() - 0.5;
    FCellSize = 1;
    FNoDataValue = TGridHeader().FNoDataValue;
}

int TTile::FirstFileColumn() const
{
    return Round(WestX() - FXllCorner - 0.5);
}

int TTile::LastFileColumn() const
{
    return Trunc(FirstFileColumn() + (TileWidth - 1.0));
}

} // namespace zembrolin
