/*
 * Checks that a shapefile and its table are read together, and that damage ends in an EInOutError
 * rather than in a crash. The files are written by a helper, then renamed, shortened, swapped or
 * altered at random before they are read back. Opening a dataset may already fail, and the rest
 * shows when each shape and number is read.
 */
#include "host/data/dataset.h"

#include "platform/errors.h"
#include "support/dataset_fixture.h"
#include "support/scratch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

namespace zembrolin::host {
namespace {

// The first parcel is a square of 100 with a hole of 4, plus a triangle of 3. The second has no
// shape, and the third is tiny and far from the origin.
const std::vector<std::string> Parcels = {
    "MULTIPOLYGON ZM (((0 0 1 2,0 10 1 2,10 10 1 2,10 0 1 2,0 0 1 2),"
    "(2 2 1 2,4 2 1 2,4 4 1 2,2 4 1 2,2 2 1 2)),((20 0 5 6,20 -3 5 6,22 0 5 6,20 0 5 6)))",
    "",
    "POLYGON ((2600000.1 1200000.1,2600000.1 1200000.2,2600000.2 1200000.1,2600000.1 1200000.1))"};

void ReadAll(const std::string& path)
{
    // Reads each shape and each cell, so that damage the constructor does not notice is still met.
    const TDataset dataset(path);
    for (const int fid : dataset.Fids()) {
        dataset.Shapes.Read(fid);
        for (int column = 0; column < std::ssize(dataset.Table.Columns()); ++column)
            dataset.Table.Number(fid, column);
    }
}

TEST(Dataset, ReadsPolygonsOfEveryKind)
{
    for (const OGRwkbGeometryType type : {wkbPolygon, wkbPolygon25D, wkbPolygonM, wkbPolygonZM}) {
        const TScratchDir dir;
        WriteFeatures(dir / "a.b.shp", Parcels, type);
        // The companion files differ from the .shp in the case of the name as well as of the
        // extension, and the name itself contains a dot.
        std::filesystem::rename(dir / "a.b.shx", dir / "A.B.Shx");
        std::filesystem::rename(dir / "a.b.dbf", dir / "a.B.DBF");

        const TDataset dataset(dir / "a.b.shp");
        EXPECT_EQ(dataset.Shapes.Kind(), TShapeKind::Polygon);
        EXPECT_EQ(Area(dataset.Shapes.Read(0)), 100 - 4 + 3);
        const TBox extent = Extent(dataset.Shapes.Read(0));
        EXPECT_EQ(std::tie(extent.XMin, extent.YMin, extent.XMax, extent.YMax),
                  std::tuple(0, -3, 22, 10));
        EXPECT_TRUE(dataset.Shapes.Read(1).empty());
        // Products of the full coordinates are near 3e12, where doubles lie about 0.0005 apart.
        // The area of 0.005 comes out this exactly only if it is computed from differences.
        EXPECT_NEAR(Area(dataset.Shapes.Read(2)), 0.005, 1e-9);
        EXPECT_THROW(dataset.Shapes.Read(3), EInOutError);
    }
}

TEST(Dataset, AMissingOrShortFileIsAnError)
{
    // Each file gets a new folder, so the other two are sound while it is shortened and finally
    // removed.
    for (const std::string name : {"a.shp", "a.shx", "a.dbf"}) {
        const TScratchDir dir;
        WriteFeatures(dir / "a.shp", Parcels);
        const std::string bytes = ReadFile(dir / name);
        for (const std::size_t size : {bytes.size() - 9, std::size_t(40), std::size_t(0)}) {
            WriteFile(dir / name, bytes.substr(0, size));
            EXPECT_THROW(ReadAll(dir / "a.shp"), EInOutError) << name << size;
        }
        std::filesystem::remove(dir / name);
        EXPECT_THROW(ReadAll(dir / "a.shp"), EInOutError) << name;
    }
}

TEST(Dataset, ATableOfOtherShapesIsAnError)
{
    const TScratchDir dir;
    WriteFeatures(dir / "a.shp", Parcels);
    // This table has one row for the three shapes of the other file, and the constructor must
    // notice.
    WriteFeatures(dir / "b.shp", {""});
    std::filesystem::rename(dir / "b.dbf", dir / "a.dbf");
    EXPECT_THROW(TDataset(dir / "a.shp"), EInOutError);
}

TEST(Dataset, RandomDamageIsReadOrReported)
{
    const TScratchDir dir;
    WriteFeatures(dir / "a.shp", Parcels, wkbPolygonZM);
    // The default seed makes the damage the same in each run.
    std::mt19937 random;
    int reported = 0;
    for (const std::string name : {"a.shp", "a.shx", "a.dbf"}) {
        const std::string sound = ReadFile(dir / name);
        for (int round = 0; round < 300; ++round) {
            std::string damaged = sound;
            for (int i = 0; i < 3; ++i)
                damaged[random() % damaged.size()] = static_cast<char>(random());
            WriteFile(dir / name, damaged);
            try {
                ReadAll(dir / "a.shp");
            } catch (const EInOutError&) {
                // Damage may go unnoticed or raise this one exception. Another exception would
                // fail the test.
                ++reported;
            }
        }
        // Restored so that just one file at a time is damaged.
        WriteFile(dir / name, sound);
    }
    EXPECT_GT(reported, 0);
}

} // namespace
} // namespace zembrolin::host
