/*
 * Runs the calculation from height files on disk to shapefiles, and checks the polygons, the
 * result code and what the user is told. The selected cells straddle a tile border, so a correct
 * area also proves that polygons are joined across it. Tests write or damage the tile files first,
 * then call ProcessTiles, then read the shapefiles back. The last test goes below that level and
 * drives single rows on a mesh that it breaks itself.
 */
#include "platform/files.h"
#include "platform/text.h"
#include "terrain/terrain.h"
#include "woodedarea/run_fixture.h"

#include <filesystem>

namespace zembrolin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// 20 m square, half in the tile north of the corner and half in the tile south of it.
constexpr TCellBlock Square{CornerX + 10, CornerY + 10, 20, 20};

struct TileRun : TRunFixture {
    TileRun() { Select(Square); }

    /// Closed canopy in both tiles.
    void WriteForest() const
    {
        // Both files get the same 40 by 40 block, which reaches 20 m to either side of the border.
        // CornerY itself belongs to the south tile, hence the + 1 to name the north one.
        for (const int y : {CornerY + 1, CornerY})
            WriteTile(CornerX, y, THeightGrid({CornerX, CornerY + 20, 40, 40}, 20));
    }

    // Works on the grid as text, so it suits the ASCII format, and `from` has to be spelled as the
    // grid writer spells it.
    static void Edit(const std::string& path, const char* from, const char* to)
    {
        WriteFile(path, ReplaceAll(ReadFile(path), from, to));
    }

    // Relies on Linux's /proc. The iterator's own descriptor is counted too, but equally in every
    // call, so two counts can be compared.
    static auto OpenFileCount()
    {
        return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
    }

    // The names are fixed at construction, with the fixture's .txt extension; a later UseFiles
    // does not change them.
    const std::string NorthFile = TileFile(CornerX, CornerY + 1);
    const std::string SouthFile = TileFile(CornerX, CornerY);
};

TEST_F(TileRun, ASquareUnderClosedCanopyIsWoodedToItsLastMetre)
{
    WriteForest();
    ASSERT_TRUE(Calc.ProcessTiles());
    EXPECT_EQ(Calc.FResult, 1);
    EXPECT_THAT(WoodedAreas(), ElementsAre(400));
    EXPECT_THAT(User.Events, IsEmpty());

    ASSERT_EQ(User.StatusTexts.size(), 60U + 1 + 2);
    EXPECT_EQ(User.StatusTexts[30], "Tile 1 line 1500, 50%");
    EXPECT_EQ(User.StatusTexts[60], "Tile 2 line 0, 0%");
    EXPECT_EQ(User.StatusTexts.back(), MsgNhmDone);
}

TEST_F(TileRun, StripsThroughAWholeTileAndBothItsSeamsLoseNoCell)
{
    // With both minimum areas at zero no polygon is dropped and no clearing filled, so the areas
    // must add up to the number of 1 m cells that are at least 2 m high.
    Calc.FMinClearingArea = Calc.FMinWoodedArea = 0;
    for (const TCellBlock& strip : {TCellBlock{CornerX - 8, CornerY + 8, TileWidth + 16, 16},
                                    TCellBlock{CornerX - 8, CornerY + 8, 16, TileHeight + 16}}) {
        const THeightGrid grid = GenerateTerrain(TTerrain::Noise, strip);
        Select(strip);
        // Each tile's north-west corner belongs to that tile, so it yields the right file name.
        for (const auto& tile : Calc.FTiles.All())
            WriteTile(tile->WestX(), tile->NorthY(), grid);
        ASSERT_TRUE(Calc.ProcessTiles());

        double total = 0;
        for (const auto& feature : ReadFeatures(Calc.FWoodedShapefile)) {
            const double area = feature->GetGeometryRef()->toPolygon()->get_Area();
            ASSERT_EQ(area, feature->GetFieldAsDouble("Surface"));
            total += area;
        }
        EXPECT_EQ(total, std::count_if(grid.Heights.begin(), grid.Heights.end(),
                                       [](float height) { return height >= 2; }));
    }
}

TEST_F(TileRun, TheResultCodeSaysWhichSetsWereWritten)
{
    // The canopy covers 400 square metres: a minimum of 400 still keeps it, 401 drops it. Crowns
    // vanish with fewer than three circle points, or with a RadiusParam0 of -3 even at 36 points.
    // Code 1 means both sets, 2 crowns alone, 3 wooded polygons alone, 4 neither.
    const struct {
        double MinWoodedArea, RadiusParam0;
        int CirclePoints, Result;
    } cases[] = {{400, 1, 3, 1}, {401, 1, 3, 2}, {400, 1, 2, 3}, {400, -3, 36, 3}, {401, 1, 0, 4}};
    WriteForest();
    for (const auto& [minWoodedArea, radiusParam0, circlePoints, result] : cases) {
        // Leftovers of the previous case would make the FileExists checks below meaningless.
        DeleteFile(Calc.FWoodedShapefile);
        DeleteFile(Calc.FCrownShapefile);
        Calc.FMinWoodedArea = minWoodedArea;
        Calc.FTreeRadiusParam0 = radiusParam0;
        Calc.FNumCirclePoints = circlePoints;
        EXPECT_TRUE(Calc.ProcessTiles());
        EXPECT_EQ(Calc.FResult, result);
        EXPECT_EQ(FileExists(Calc.FWoodedShapefile), HasWoodedPolygons(result));
        EXPECT_EQ(FileExists(Calc.FCrownShapefile), HasCrowns(result));
    }
}

TEST_F(TileRun, MissingTilesNeedConsentEvenWhenAllAreMissing)
{
    EXPECT_FALSE(Calc.ProcessTiles());
    EXPECT_EQ(Calc.FResult, ResultNotRun);
    EXPECT_THAT(User.Events,
                ElementsAre("beep", "message: " + Format(MsgFileNotFoundFmt, NorthFile), "beep",
                            "message: " + Format(MsgFileNotFoundFmt, SouthFile), "beep",
                            "question: " + Format(MsgMissingFilesFmt, 0, 2)));
    // The question comes before any tile is processed, so refusing it leaves no progress text.
    EXPECT_THAT(User.StatusTexts, IsEmpty());

    User.Answer = true;
    EXPECT_TRUE(Calc.ProcessTiles());
    EXPECT_EQ(Calc.FResult, 4);
}

TEST_F(TileRun, AFailedTileLeavesAPartialResultAndNothingForTheNextRun)
{
    // The partial area of 160 would fall below the fixture's minimum of 200 and not be written.
    Calc.FMinWoodedArea = 1;
    const std::pair<const char*, std::string> failures[] = {
        {"cellsize 1.0002", MsgDialogTitle + "\r" + MsgGridResolution},
        {"cell size 1", Format(MsgFileReadErrorFmt, SouthFile)}};
    for (const auto& [line, message] : failures) {
        WriteForest();
        Edit(SouthFile, "cellsize 1", line);
        const auto openBefore = OpenFileCount();
        EXPECT_FALSE(Calc.ProcessTiles());
        EXPECT_EQ(OpenFileCount(), openBefore);
        EXPECT_EQ(Calc.FResult, ResultFailed);
        EXPECT_EQ(User.Events.back(), "message: " + message);
        EXPECT_EQ(User.StatusTexts.back(), MsgTileProcessingError);
        // The north tile holds ten rows of the square, but its last two are not yet traced when
        // the south tile fails.
        EXPECT_THAT(WoodedAreas(), ElementsAre(20 * 8));

        WriteForest();
        EXPECT_TRUE(Calc.ProcessTiles());
        EXPECT_THAT(WoodedAreas(), ElementsAre(400));
    }
}

TEST_F(TileRun, CellsWithinTheToleranceAreTracedAsWholeMetres)
{
    WriteForest();
    Edit(NorthFile, "cellsize 1", "cellsize 1.00005");
    ASSERT_TRUE(Calc.ProcessTiles());
    const auto features = ReadFeatures(Calc.FWoodedShapefile);
    const OGRPolygon& square = *features.at(0)->GetGeometryRef()->toPolygon();
    EXPECT_EQ(square.get_Area(), 400);
    // Four corners and the repeated first point. Only the north tile is stretched, so drifting
    // coordinates would show up as extra points at the border.
    EXPECT_EQ(square.getExteriorRing()->getNumPoints(), 5);
}

TEST_F(TileRun, ASetThatCannotBeWrittenFailsTheRun)
{
    WriteForest();
    for (const std::string& path : {Calc.FWoodedShapefile, Calc.FCrownShapefile}) {
        WriteFile(path, "");
        MakeReadOnly(path);
        EXPECT_FALSE(Calc.ProcessTiles());
        EXPECT_EQ(Calc.FResult, ResultFailed);
        EXPECT_EQ(User.Events.back(), "error: " + MsgShapefileWriteError + path);
        EXPECT_EQ(User.StatusTexts.back(), MsgTileProcessingError);
        // Otherwise the wooded file would still block the second case, which is about the crowns.
        std::filesystem::remove(path);
    }
}

TEST_F(TileRun, AnErrorInsideAJoinStopsTheRow)
{
    Select({CornerX + 2, CornerY - 2, 3, 3});
    // ProcessRow is called without ProcessTiles here, so the test supplies the header and the mesh
    // itself; no height file exists.
    TTile& tile = Calc.FTiles.GetTile(0, 0);
    tile.SetDummyHeader();
    Calc.FMesh = std::make_unique<T2DPolygonMesh>();
    ASSERT_TRUE(Calc.ProcessRow(tile, 4));

    // The next join relabels this ring, finds it broken, and fails even to say so.
    Calc.FMesh->Polygons(0).SetOuterEdgeCount(3);
    Calc.FMesh->Polygons(0).FirstEdge()->FNext = nullptr;
    // Constructing this notifier is enough to make it receive the events instead of the fixture's
    // User. It throws before recording the text, which is why the first beep below has no message
    // after it.
    struct : TRecordingNotifier {
        void ShowMessage(const std::string& text) override
        {
            if (text.starts_with("Error resetting"))
                throw std::bad_alloc();
            TRecordingNotifier::ShowMessage(text);
        }
    } user;

    EXPECT_FALSE(Calc.ProcessRow(tile, 5));
    EXPECT_THAT(user.Events, ElementsAre("beep", "beep",
                                         "message: Error in CloseRectangle, tile 11 row 5, col 8",
                                         "beep", "message: Error in CloseRectangle", "beep"));
}

} // namespace
} // namespace zembrolin
