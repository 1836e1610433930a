/*
 * Pins down how coordinates lead to tiles, and tiles to file names. A tile spans 4375 by 3000
 * metres, and its id strings together sheet, quarter and sub-quarter, so 102144 is tile 1021-44.
 * SetExtent fills FTiles, on which the lookups by row and column depend; SetDirectories supplies
 * the folders from which file names are then built.
 */
#include "platform/files.h"
#include "woodedarea/run_fixture.h"

namespace zembrolin {
namespace {

using Mosaic = TRunFixture;
using Directories = TRunFixture;

TEST_F(Mosaic, APointOnABorderBelongsToTheTileEastOrSouthOfIt)
{
    // Id 0 means that no tile holds the point: x runs from 480000 up to, but not including,
    // 830000.
    const struct {
        double X, Y;
        int Id;
    } cases[] = {{490000, 295000, 100041},   {480000, 302000, 100011}, {484375, 302000, 100012},
                 {484374.9, 299000, 100013}, {829999, 290001, 101944}, {480000, 302001, 98033},
                 {479999.9, 300000, 0},      {830000, 300000, 0}};
    for (const auto& [x, y, id] : cases)
        EXPECT_EQ(Calc.TileIdAt(x, y), id) << x << ", " << y;
}

TEST_F(Mosaic, ListsTheTilesThatCoverTheExtent)
{
    // y 281000 is itself a border, three tile heights south of 290000, so the first row begins
    // there: three rows by three columns.
    EXPECT_EQ(Calc.SetExtent(512000, 281000, 522000, 274500), 9);
    EXPECT_EQ(Calc.FTiles.FTileList,
              "1021-44,1022-33,1022-34,1041-22,1042-11,1042-12,1041-24,1042-13,1042-14,");
    EXPECT_EQ(Calc.SetExtent(497000, 290500, 499000, 288000), 4);
    EXPECT_EQ(Calc.FTiles.FTileList, "1000-44,1001-33,1020-22,1021-11,");
    EXPECT_THROW(Calc.FTiles.GetTile(0, 2), ERangeError);
}

TEST_F(Mosaic, EveryTileLiesWhereItsNumbersSayAlsoNorthOfTheGridsCorner)
{
    // 21000 metres make exactly seven tile heights, but the southern edge lies on a border and so
    // adds an eighth row. 22500 / 4375 = 5.14 gives six columns.
    ASSERT_EQ(Calc.SetExtent(497500, 317000, 520000, 296000), 6 * 8);
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 6; ++col) {
            const TTile& tile = Calc.FTiles.GetTile(row, col);
            EXPECT_EQ(tile.WestX(), 497500 + 4375 * col);
            EXPECT_EQ(tile.NorthY(), 317000 - 3000 * row);
            // SouthY has to lie inside the tile, as a point on the border would give the id of the
            // tile below.
            EXPECT_EQ(Calc.TileIdAt(tile.WestX(), tile.SouthY()),
                      100 * tile.FSheetNumber + 10 * tile.QuarterDigit() + tile.SubQuarterDigit());
        }
}

TEST_F(Mosaic, AnExtentThatLeavesTheSheetColumnsGivesNone)
{
    EXPECT_EQ(Calc.SetExtent(479990, 290000, 480010, 289990), 0);
    EXPECT_EQ(Calc.SetExtent(829990, 290000, 830000, 289990), 0);
    EXPECT_FALSE(Calc.FTilesReady);
    EXPECT_EQ(Calc.SetExtent(829990, 290000, 829999, 289990), 1);
    EXPECT_TRUE(Calc.FTilesReady);
}

TEST_F(Directories, FollowFromThePathOfTheParcels)
{
    const std::string parcels = Dir / "proj/parcels.v2.shp";
    WriteFile(parcels, "");
    Calc.FNhmDir = "MNA_laser\\MNH\\";
    Calc.FNhmPrefix = "h";
    Calc.FNhmSeparator = "_";
    Calc.FNhmSuffix = "_dhm";
    Calc.FNhmFiletype = TFileType::Binary;
    Calc.FArcGisVersion = 9.0;
    Calc.SetDirectories(parcels);
    EXPECT_EQ(Calc.FOutputDir, Dir / "proj/");

    // At 9.1 the results move from the parcels' own folder to an Output subfolder, which
    // SetDirectories creates.
    Calc.FArcGisVersion = 9.1;
    Calc.SetDirectories(parcels);
    Calc.SetOutputFiles(parcels);
    EXPECT_EQ(Calc.FCrownShapefile, Dir / "proj/Output/parcels.v2_w2.shp");
    EXPECT_TRUE(DirectoryExists(Dir / "proj/Output"));

    Calc.SetExtent(512000, 281000, 512010, 280990);
    TTile& tile = Calc.FTiles.GetTile(0, 0);
    Calc.SetTileFileNames(tile);
    EXPECT_EQ(tile.FFileName, Dir / "MNA_laser/MNH/h1021_44_dhm.hdr");
    EXPECT_EQ(tile.FFltFileName, Dir / "MNA_laser/MNH/h1021_44_dhm.flt");

    // Back to 9.0, so that no Output folder is attempted in the root directory.
    Calc.FArcGisVersion = 9.0;
    Calc.SetDirectories("/parcels.shp");
    EXPECT_EQ(Calc.FTileDir, "/MNA_laser/MNH/");
    EXPECT_THAT(User.Events, testing::IsEmpty());
}

TEST_F(Directories, AnOutputFolderThatCannotBeMadeIsReported)
{
    MakeReadOnly(Dir.Path());
    Calc.FArcGisVersion = 9.1;
    Calc.SetDirectories(Dir / "parcels.shp");
    EXPECT_THAT(User.Events, testing::ElementsAre("beep", "message: " + MsgCannotCreateDir + "\r" +
                                                              Dir / "Output/"));
}

} // namespace
} // namespace zembrolin
