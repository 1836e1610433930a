/*
 * Saves meshes and sets of discs as shapefiles and checks them in two ways: byte by byte against
 * the format, and through GDAL as an independent reader. The fixture gives each test its own
 * directory, a notifier that records messages, and an empty mesh and set to fill. The failure
 * tests look at both the message and what is left on disk.
 */
#include "geometry/point_polygon.h"
#include "platform/files.h"
#include "support/mesh_builder.h"
#include "support/recording_notifier.h"
#include "support/scratch.h"
#include "support/shape_witness.h"
#include "ui/messages/catalogue.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace zembrolin {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

// Copies 32 raw bytes into the doubles, which needs a little-endian host, as the format stores
// boxes that way. A file that ends early leaves zeros; an offset past its end throws.
std::array<double, 4> BoxAt(const std::string& path, std::size_t offset)
{
    std::array<double, 4> box{};
    ReadFile(path).copy(reinterpret_cast<char*>(box.data()), sizeof box, offset);
    return box;
}

struct ShapeFile : testing::Test {
    ShapeFile()
    {
        SetLanguage(LangGerman);
        Discs.FWithHeight = true;
    }

    void AddDisc(T2DPolygon0 disc, double height)
    {
        disc.FWooded = true;
        disc.FHeight = height;
        Discs.Add(std::make_unique<T2DPolygon0>(std::move(disc)));
    }

    void ExpectWriteError()
    {
        EXPECT_FALSE(Discs.SaveToShapefile(Path));
        EXPECT_THAT(User.Events, ElementsAre("error: " + MsgShapefileWriteError + Path));
        User.Events.clear();
    }

    TRecordingNotifier User;
    TScratchDir Dir;
    std::string Path = Dir / "set.shp";
    T2DPolygonMesh Mesh;
    T2DPolygons Discs;
};

TEST_F(ShapeFile, ASquareHasTheBytesOfTheFormat)
{
    // 812.5 is stored as 813 below, the half going away from zero.
    AddSquare(Mesh, 1, 2, 5).SetArea(812.5);
    ASSERT_TRUE(Mesh.SaveToShapefile(Path));

    const std::string shp = ReadFile(Path), shx = ReadFile(Dir / "set.shx");
    // 100 bytes of file header, 8 of record header and 128 of content: 48 before the points, then
    // 5 points of 16, the first being repeated at the end.
    ASSERT_EQ(shp.size(), 236U);
    // Lengths and offsets count 16-bit words: 236 bytes are 118, or 0x76.
    EXPECT_EQ(shp.substr(0, 36), "\0\0\x27\x0A"s + std::string(23, 0) + "\x76\xE8\3\0\0\5\0\0\0"s);
    EXPECT_EQ(shp.substr(100, 8), "\0\0\0\1\0\0\0\x40"s);
    EXPECT_EQ(shx.substr(24, 4), "\0\0\0\x36"s);
    EXPECT_EQ(shx.substr(100), "\0\0\0\x32\0\0\0\x40"s);

    const std::string dbf = ReadFile(Dir / "set.dbf");
    // One record; a header of 32 + 3 * 32 + 1 = 129 bytes; records of 1 + 10 + 1 + 16 = 28, the
    // first byte being the deletion mark.
    EXPECT_EQ(dbf.substr(4, 8), "\1\0\0\0\x81\0\x1C\0"s);
    EXPECT_EQ(dbf.substr(128), "\r          1F             813\x1A");
}

TEST_F(ShapeFile, GdalReadsRingsHolesAndAttributesOfAMesh)
{
    AddSquare(Mesh, -20, 5, 3).SetArea(9);
    T2DPolygon& holed = AddPolygon(Mesh, {{0, 10}, {0, 0}, {10, 0}, {12, 5}, {10, 10}});
    AddSquareHole(Mesh, 1, 1, 1);
    AddSquareHole(Mesh, 4, 4, 2);
    holed.FWooded = true;
    holed.SetArea(105);
    // An index left from older shapes would mislead readers, so a successful save removes it.
    WriteFile(Dir / "set.sbn", "stale");
    WriteFile(Dir / "set.sbx", "stale");
    ASSERT_TRUE(Mesh.SaveToShapefile(Path));
    EXPECT_FALSE(FileExists(Dir / "set.sbn"));
    EXPECT_FALSE(FileExists(Dir / "set.sbx"));

    const auto features = ReadFeatures(Path);
    ASSERT_EQ(features.size(), 2U);
    const OGRFeature& feature = *features[1];
    // The mesh has its outer rings counter-clockwise and its holes clockwise; the format wants the
    // reverse, hence the corners in the opposite order.
    EXPECT_EQ(feature.GetGeometryRef()->exportToWkt(),
              "POLYGON ((0 10,10 10,12 5,10 0,0 0,0 10),(1 1,2 1,2 2,1 2,1 1),"
              "(4 4,6 4,6 6,4 6,4 4))");
    EXPECT_EQ(feature.GetFieldCount(), 3);
    EXPECT_EQ(feature.GetFieldAsInteger("id"), 2);
    EXPECT_STREQ(feature.GetFieldAsString("boise"), "T");
    EXPECT_EQ(feature.GetFieldAsDouble("Surface"), 105);

    EXPECT_THAT(BoxAt(Path, 36), ElementsAre(-20, 0, 12, 10));
    EXPECT_THAT(BoxAt(Dir / "set.shx", 36), ElementsAre(-20, 0, 12, 10));
    EXPECT_THAT(BoxAt(Path, 236 + 12), ElementsAre(0, 0, 12, 10));
}

TEST_F(ShapeFile, GdalReadsDiscsClockwiseWithTheirHeightInAnyLocale)
{
    const TScopedVariable locale("LC_ALL", "de_DE");
    AddDisc(T2DPolygon0::CreateCircle(36, 0, 0, 1, true), 5);
    AddDisc(T2DPolygon0::CreateCircle(4, 100, 200, 10, true), 12.125);
    ASSERT_TRUE(Discs.SaveToShapefile(Path));
    EXPECT_EQ(ReadFile(Path).size(), 2U * (50 + 324 + 68));
    EXPECT_EQ(ReadFile(Dir / "set.dbf").size(), 161U + 2 * 44 + 1);
    EXPECT_THAT(BoxAt(Path, 2 * (50 + 324) + 12), ElementsAre(90, 190, 110, 210));

    const auto features = ReadFeatures(Path);
    ASSERT_EQ(features.size(), 2U);
    EXPECT_EQ(features[1]->GetGeometryRef()->exportToWkt(),
              "POLYGON ((110 200,100 190,90 200,100 210,110 200))");
    // The area is that of the true circle, 100 pi, and not the 200 of the four-cornered outline.
    EXPECT_EQ(features[1]->GetFieldAsDouble("Surface"), 314);
    EXPECT_EQ(features[1]->GetFieldAsDouble("Hauteur"), 12.13);
}

TEST_F(ShapeFile, NothingToWriteTouchesNothing)
{
    WriteFile(Path, "old");
    EXPECT_FALSE(Mesh.SaveToShapefile(Path));
    EXPECT_THAT(User.Events, ElementsAre("message: " + MsgNoPolygons));
    AddDisc({}, 1);
    EXPECT_THROW(Discs.SaveToShapefile(Path), EtdArrayException);
    EXPECT_EQ(ReadFile(Path), "old");
}

TEST_F(ShapeFile, AFullDiskUnderAnyOfTheThreeFilesIsAWriteError)
{
    AddDisc(T2DPolygon0::CreateCircle(36, 0, 0, 1, true), 5);
    WriteFile(Dir / "set.sbx", "");
    for (const char* name : {"set.shp", "set.shx", "set.dbf"}) {
        SCOPED_TRACE(name);
        std::filesystem::remove(Dir / name);
        // Opening /dev/full succeeds and writing to it fails, so the error shows up only once
        // bytes are flushed.
        std::filesystem::create_symlink("/dev/full", Dir / name);
        ExpectWriteError();
        std::filesystem::remove(Dir / name);
    }
    EXPECT_TRUE(FileExists(Dir / "set.sbx"));
}

TEST_F(ShapeFile, AValueThatItsColumnCannotHoldIsAWriteError)
{
    // An area of 1e16 pi has 17 digits for a column of 16; a height of 1e13 with two decimals
    // takes 17 characters.
    for (const auto& [radius, height] :
         {std::pair{1e8, 1.0}, {1.0, 1e13}, {1.0, NAN}, {INFINITY, 1.0}}) {
        Discs.Clear();
        AddDisc(T2DPolygon0::CreateCircle(4, 0, 0, radius, true), height);
        ExpectWriteError();
    }
}

TEST_F(ShapeFile, ASetTooLongForTheFormatIsRefusedBeforeAnyFileIsTouched)
{
    // 4096 discs of 65536 corners at 16 bytes make 2^32 bytes, or 2^31 words, one more than a
    // signed 32-bit length can hold.
    const TUnitCircle corners = MakeUnitCircle(1 << 16, true);
    for (int i = 0; i < 1 << 12; ++i)
        AddDisc(T2DPolygon0::CreateCircle(corners, 0, 0, 1), 1);
    ExpectWriteError();
    EXPECT_TRUE(std::filesystem::is_empty(Dir.Path()));
}

} // namespace
} // namespace zembrolin
