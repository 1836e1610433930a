/*
 * Lays out a project on the disk: folders, settings, parcels and tiles. The constructor makes the
 * folders first, since the files written afterwards go into them. WriteTiles walks over the tiles
 * that the grid touches, and PieceIn copies out the share of each.
 */
#include "project/project.h"

#include "platform/files.h"
#include "platform/format.h"
#include "woodedarea/sheet_grid.h"

#include <algorithm>
#include <filesystem>

namespace zembrolin {

namespace {

// Both ends of each range are included. If the grid begins at 900 and the next tile at 1000, the
// piece runs from 900 to 999 and has 100 columns. The two must overlap, as they do for the tiles
// that WriteTiles visits.
THeightGrid PieceIn(const THeightGrid& grid, const TTilePlace& tile)
{
    const int west = std::max(grid.WestX, tile.WestX());
    const int east = std::min(grid.EastX(), tile.Right().WestX() - 1);
    const int north = std::min(grid.NorthY, tile.NorthY());
    const int south = std::max(grid.SouthY(), tile.Lower().NorthY() + 1);
    THeightGrid piece(TCellBlock{west, north, east - west + 1, north - south + 1});
    for (int y = north; y >= south; --y)
        for (int x = west; x <= east; ++x)
            piece.At(x, y) = grid.At(x, y);
    return piece;
}

} // namespace

TProject::TProject(const std::string& root, const std::string& name)
    : FName(name), FParcelDir(root + "/Parcels/"), FTileDir(root + "/MNA_Laser/MNH/")
{
    std::filesystem::create_directories(FParcelDir);
    std::filesystem::create_directories(FTileDir);
    WriteSettings("");
}

std::string TProject::ParcelPath(std::string_view extension) const
{
    return (FParcelDir + FName).append(extension);
}

void TProject::WriteParcels(const std::vector<TParcel>& parcels) const
{
    // The qualifier is needed because the member hides the free function of the same name.
    zembrolin::WriteParcels(parcels, ParcelPath());
}

void TProject::WriteTiles(const THeightGrid& grid) const
{
    // Throws if no tile is found for the north-west cell.
    const TTilePlace corner = TTilePlace::At(grid.WestX, grid.NorthY).value();
    for (TTilePlace first = corner; first.NorthY() >= grid.SouthY(); first = first.Lower())
        for (TTilePlace tile = first; tile.WestX() <= grid.EastX(); tile = tile.Right())
            WriteFloatGrid(PieceIn(grid, tile), Format("%s%d%d_dhm_grid1.flt", FTileDir,
                                                       tile.SheetNumber(), tile.TileNumber()));
}

void TProject::WriteSettings(const std::string& parameters) const
{
    TFileWriter settings(SettingsPath());
    // The added line break ends the last parameter, so callers may leave theirs out. The file type
    // is written each time, whatever the parameters.
    settings.Write("[Parameters]\n" + parameters + "\n[Files]\nfile type=1\n");
    settings.Close();
}

} // namespace zembrolin
