/*
 * Runs Merge, Dissolve and Intersect on small shapefiles in a scratch directory and reads the
 * results back. Inputs are a path with an optional list of selected rows. Besides areas and
 * fields, the tests check what happens to the files around the output: side files of an earlier
 * one, inputs named as output, write protection and a disk that fills up.
 */
#include "host/overlay/tools.h"

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/format.h"
#include "support/dataset_fixture.h"
#include "support/scratch.h"
#include "support/shape_witness.h"
#include "witness.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace zembrolin::host {
namespace {

// The corners run clockwise, which is how a shapefile winds the outside of a polygon.
std::string Square(int west, int south, int side)
{
    const int east = west + side;
    const int north = south + side;
    return Format("POLYGON ((%d %d,%d %d,%d %d,%d %d,%d %d))", west, south, west, north, east,
                  north, east, south, west, south);
}

// The wood has two features, of 10000 and 100 square units. The output's name holds an apostrophe,
// an accent, a semicolon, a space and a second dot, so each tool that writes there must cope with
// all of them.
class ToolsTest : public testing::Test {
protected:
    ToolsTest() { WriteFeatures(FWood, {Square(0, 0, 100), Square(200, 0, 10)}); }

    TScratchDir FDir;
    std::string FWood = FDir / "wood.shp";
    std::string FOutput = FDir / "l'été; 2.0.shp";
};

TEST_F(ToolsTest, MergeAndDissolveGiveOneFeatureOfSeveralPieces)
{
    const std::string crowns = FDir / "crowns.shp";
    const std::string merged = FDir / "merged.shp";
    WriteFeatures(crowns, {Square(90, 90, 20), "", Square(500, 0, 1)}, wkbPolygon, "KIND");
    // Rows 0 and 1 of the crowns are taken and the third is left out, so two wood features and two
    // crowns make four. The row without a shape still counts as a feature.
    Merge({{FWood}, {crowns, {{0, 1}}}}, merged);
    const auto features = ReadFeatures(merged);
    ASSERT_EQ(features.size(), 4);
    EXPECT_STREQ(features[1]->GetFieldAsString("NAME"), "Forêt 1");
    // The wood has no column KIND and the crowns have no NAME; a column that an input lacks stays
    // empty in its rows.
    EXPECT_STREQ(features[1]->GetFieldAsString("KIND"), "");
    EXPECT_STREQ(features[2]->GetFieldAsString("KIND"), "Forêt 0");
    EXPECT_EQ(features[3]->GetFieldAsDouble("SIZE"), 1.25);

    Dissolve({merged}, FOutput);
    const auto dissolved = ReadFeatures(FOutput);
    ASSERT_EQ(dissolved.size(), 1);
    OGRMultiPolygon* whole = dissolved[0]->GetGeometryRef()->toMultiPolygon();
    EXPECT_EQ(whole->getNumGeometries(), 2);
    // The crown covers 400, of which the 10 by 10 corner already lies in the wood, so it adds 300.
    // The last 100 is the separate small square.
    EXPECT_DOUBLE_EQ(AreaOf(whole), 10000 + 300 + 100);

    // Row 3 is the one without a shape, and ground that is empty gives no feature at all.
    Dissolve({merged, {{3}}}, FOutput);
    EXPECT_TRUE(ReadFeatures(FOutput).empty());
}

TEST_F(ToolsTest, IntersectGivesEachSelectedParcelWithWoodOneFeature)
{
    const std::string parcels = FDir / "parcels.shp";
    const std::string bowTie = "POLYGON ((0 0,0 10,10 0,10 10,0 0))";
    const std::string touching = Square(100, 0, 50);
    // Row 0 lies in the wood but is not selected below. Of the others, the touching square shares
    // just a border with the wood and the empty one nothing, which leaves row 1 and the bow tie.
    WriteFeatures(parcels, {Square(0, 0, 5), Square(90, 0, 115), touching, "", bowTie});
    WriteFile(FDir / "parcels.prj", R"(LOCAL_CS["Sheets",UNIT["Meter",1.0]])");
    WriteFile(FDir / "l'été; 2.0.cpg", "UTF-8");
    WriteFile(FDir / "l'été; 2.0.qix", "an index of the last output");

    Intersect({FWood}, {parcels, {{1, 2, 3, 4}}}, FOutput);
    const auto features = ReadFeatures(FOutput);
    ASSERT_EQ(features.size(), 2);
    EXPECT_STREQ(features[0]->GetFieldAsString("NAME"), "Forêt 1");
    // The strip from 90 to 100 gives 10 * 100, and the small wood from 200 to 205 gives 5 * 10.
    EXPECT_DOUBLE_EQ(AreaOf(features[0]->GetGeometryRef()), 1000 + 50);
    EXPECT_EQ(features[1]->GetFieldAsDouble("SIZE"), 4.25);
    EXPECT_DOUBLE_EQ(AreaOf(features[1]->GetGeometryRef()), 50);
    EXPECT_EQ(ReadFile(FDir / "l'été; 2.0.prj"), ReadFile(FDir / "parcels.prj"));
    // An index left from an earlier output would describe shapes that are gone.
    EXPECT_FALSE(FileExists(FDir / "l'été; 2.0.qix"));
}

TEST_F(ToolsTest, NeitherAnInputNorAProtectedSetIsReplaced)
{
    const std::string before = ReadFile(FWood);
    std::filesystem::create_directory_symlink(FDir.Path(), FDir / "link");
    // The same set of files is meant each time: by its name, in another case, by its table, and
    // through a link to the directory.
    for (const char* name : {"wood.shp", "WOOD.shp", "wood.dbf", "link/wood.shp"})
        EXPECT_THROW(Dissolve({FWood}, FDir / name), std::invalid_argument) << name;

    Dissolve({FWood}, FOutput);
    // One protected file is enough to keep the whole set as it is, the .shp included.
    MakeReadOnly(FDir / "wood.dbf");
    EXPECT_THROW(Dissolve({FOutput}, FWood), EInOutError);
    EXPECT_EQ(ReadFile(FWood), before);
}

TEST_F(ToolsTest, RefusesWhatIsNoPolygon)
{
    WriteFeatures(FDir / "roads.shp", {"LINESTRING (0 0,5 5)"}, wkbLineString);
    EXPECT_THROW(Intersect({FWood}, {FDir / "roads.shp"}, FOutput), std::invalid_argument);
}

TEST_F(ToolsTest, AFullDiskIsReportedAndLeavesNoOutput)
{
    const std::uintmax_t wholeSize = std::filesystem::file_size(FWood);
    // Writing fails at the very start, part of the way, and one byte short of the size of the
    // input's .shp.
    for (const std::uintmax_t room : {std::uintmax_t(0), std::uintmax_t(120), wholeSize - 1}) {
        const TFullDisk disk(room);
        EXPECT_THROW(Merge({{FWood}}, FOutput), EInOutError) << room;
        // The three entries are the wood's own files, so neither a partial output nor a temporary
        // file is left.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(FDir.Path()), {}), 3);
    }
}

} // namespace
} // namespace zembrolin::host
