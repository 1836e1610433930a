/*
 * Prepares a run by working out which tiles cover the extent and where files are read and written.
 * SetDirectories must come before SetOutputFiles and SetTileFileNames, which put its folders in
 * front of their names.
 */
#include "woodedarea/calculation.h"

#include "platform/files.h"
#include "platform/format.h"
#include "platform/paths.h"
#include "platform/rounding.h"
#include "ui/messages/catalogue.h"

#include <filesystem>

namespace zembrolin {

namespace {

constexpr double LastVersionWithoutOutputDir = 9.0;

/// The root is its own parent.
std::string ParentOf(const std::string& directory)
{
    // The directory must end with a delimiter: "/data/project/" becomes "/data/project/.." and
    // then "/data/". Without it, the dots would join the last name.
    return std::filesystem::absolute(directory + "..").lexically_normal();
}

} // namespace

int TWoodedAreaCalculation::TileIdAt(double x, double y)
{
    const std::optional<TTilePlace> place = TTilePlace::At(x, y);
    // Sheet 1166 and tile 23 give 116623.
    return place ? Trunc(100.0 * place->SheetNumber() + place->TileNumber()) : 0;
}

int TWoodedAreaCalculation::SetExtent(double xMin, double yMax, double xMax, double yMin)
{
    FExtent.SetBounds(xMin, yMax, xMax, yMin);
    const std::optional<TTilePlace> first = TTilePlace::At(xMin, yMax);
    const std::optional<TTilePlace> last = TTilePlace::At(xMax, yMin);
    if (!first || !last)
        return 0;
    // Both corner tiles count, hence the + 1: columns 3 to 5 make 3. Rows are counted from yMax
    // down to yMin.
    FTiles.SetSize(last->Column - first->Column + 1, last->Row - first->Row + 1);
    FTiles.Arrange(*first);
    FTilesReady = true;
    return FTiles.FCols * FTiles.FRows;
}

void TWoodedAreaCalculation::SetDirectories(const std::string& parcelShapefile)
{
    // Binary tiles are named by their header file, whatever extension was set before.
    if (FNhmFiletype == TFileType::Binary)
        FNhmFileExt = ".hdr";
    FNhmDir = ExcludeTrailingPathDelimiter(NormalizeDelimiters(FNhmDir));
    FProjectDir = IncludeTrailingPathDelimiter(ExtractFileDir(parcelShapefile));
    // With the project in "/data/project/" and FNhmDir "heights", this is "/data/heights/".
    // ParentOf relies on the delimiter added just above.
    FTileDir = IncludeTrailingPathDelimiter(ParentOf(FProjectDir) + FNhmDir);
    FOutputDir = FProjectDir;
    // Version 9.0 itself still writes into the project folder.
    if (FArcGisVersion > LastVersionWithoutOutputDir)
        FOutputDir += IncludeTrailingPathDelimiter("Output");

    // A directory that already exists is no failure, even if CreateDir returns false.
    if (!CreateDir(FOutputDir) && !DirectoryExists(FOutputDir)) {
        Alert(MsgCannotCreateDir + "\r" + FOutputDir);
    }
}

void TWoodedAreaCalculation::SetOutputFiles(const std::string& parcelShapefile)
{
    const std::string name = ExtractFileName(parcelShapefile);
    // "parcels.shp" becomes "parcels_w1.shp" here and "parcels_w2.shp" below.
    FWoodedShapefile = FOutputDir + ChangeFileExt(name, "_w1.shp");
    FCrownShapefile = FOutputDir + ChangeFileExt(name, "_w2.shp");
}

void TWoodedAreaCalculation::SetTileFileNames(TTile& tile) const
{
    // Prefix "dhm", sheet 1166, separator "_", tile 23, suffix "_grid" and extension ".asc" give
    // "dhm1166_23_grid.asc" in FTileDir.
    tile.SetFileName(Format("%s%s%d%s%d%s%s", FTileDir, FNhmPrefix, tile.FSheetNumber,
                            FNhmSeparator, tile.FTileNumber, FNhmSuffix, FNhmFileExt));
    if (FNhmFiletype == TFileType::Binary) {
        tile.FFltFileName = ChangeFileExt(tile.FFileName, ".flt");
        tile.FHdrFileName = ChangeFileExt(tile.FFileName, ".hdr");
    }
}

} // namespace zembrolin
