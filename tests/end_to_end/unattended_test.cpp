// The built program on generated projects, with GDAL as the witness of what it wrote.

#include "platform/format.h"
#include "platform/text.h"
#include "support/process.h"
#include "support/scratch.h"
#include "support/test_land.h"
#include "terrain/terrain.h"
#include "woodedarea/sheet_grid.h"

#include <gmock/gmock.h>

#include <future>
#include <map>

namespace zembrolin {
namespace {

using namespace testing;
namespace fs = std::filesystem;

// Each test starts from a fresh scratch folder with a generated project in it, runs the program as
// a separate process, and then reads the files it left. Results are judged by exit status, by the
// two output streams and by what the parcel table holds afterwards.
class Unattended : public Test {
protected:
    // The last option defaults to a second --unattended, so a plain call passes that option twice
    // and the program has to accept the repetition.
    static TProcessResult Run(const TProject& project, const std::string& selection = "all",
                              const std::string& lastOption = "--unattended")
    {
        return RunProcess(
            {HOST_PATH, project.ParcelPath(), "--select", selection, "--unattended", lastOption});
    }

    /// Runs, and expects success.
    static TProcessResult Compute(const TProject& project, const std::string& selection = "all")
    {
        TProcessResult result = Run(project, selection);
        EXPECT_EQ(result.ExitStatus, 0) << result.Errors;
        return result;
    }

    /// Expects a run that fails with the message and leaves the table as it was.
    void ExpectHarmlessFailure(const std::string& message)
    {
        // The table is read before the run, so that the comparison at the end covers each byte and
        // not just the figures.
        const std::string table = ReadFile(Land.ParcelPath(".dbf"));
        const TProcessResult result = Run(Land);
        EXPECT_EQ(result.ExitStatus, 1);
        EXPECT_THAT(result.Errors, HasSubstr(message));
        // Figures belong on the output stream only when they were stored, so a failed run must
        // print none.
        EXPECT_EQ(result.Output, "");
        EXPECT_EQ(ReadFile(Land.ParcelPath(".dbf")), table);
    }

    std::string TileData() const
    {
        // Takes whichever entry of the tile folder comes first and swaps its extension. This needs
        // a folder that is not empty and whose files share one stem. It still gives the right path
        // after the .flt itself was removed, as long as its header remains.
        return fs::path(*fs::directory_iterator(Land.TileDir())).replace_extension(".flt");
    }

    // The messages expected below are German, so the locale has to be set before a run starts. A
    // test can lay another value over it.
    TScopedVariable Locale{"LC_ALL", "de_CH.UTF-8"};
    TScopedVariable Display{"DISPLAY", nullptr};
    // Must stay above Land, which is built from its path. Members are destroyed in reverse order,
    // so the folder also outlives the project.
    TScratchDir Dir;
    TTestLand Land{Dir.Path()};
};

// A row holds area, wooded area and percentage as whole numbers: 45.29 of 400 m2 is 11.3 percent,
// expected as 45 and 11. The halves fit rounding to the even number, since 1 of 8 is 12.5 and
// expected as 12, while 27 of 200 is 13.5 and expected as 14.
TEST_F(Unattended, EachKindOfResultGivesItsKnownFigures)
{
    // The lone tree's crown has 36 corners and a radius of 3.8064 m, which makes 45.29 m2.
    const struct {
        const char* Settings;
        std::map<int, TFigureRow> Figures;
        std::vector<std::string> Sets;
    } cases[] = {{NoTrees, {{Land.InForest, {400, 0, 0}}}, {}},
                 {"",
                  {{Land.InForest, {400, 400, 100}},
                   {Land.AroundTree, {400, 45, 11}},
                   {Land.Open, {100, 0, 0}},
                   {Land.InPieces, {64, 32, 50}}},
                  {"w1", "w2", "wood"}},
                 {NoWoodedPolygons,
                  {{Land.InForest, {400, 400, 100}}, {Land.AroundTree, {400, 45, 11}}},
                  {"w2", "wood"}},
                 {NoCrowns,
                  {{Land.OneOfEight, {8, 1, 12}},
                   {Land.OverTheEdge, {200, 27, 14}},
                   {Land.AroundTree, {400, 0, 0}}},
                  {"w1", "wood"}}};
    // The cases share one project and follow each other, so leftovers count as errors: the second
    // case writes w1, and the third fails if that set is still there.
    for (const auto& [settings, figures, sets] : cases) {
        SCOPED_TRACE(settings);
        Land.WriteSettings(settings);
        Compute(Land);
        for (const auto& [fid, expected] : figures)
            EXPECT_EQ(ReadFigures(Land)[fid], expected) << "FID " << fid;

        // The set merges the several files of one shapefile into one name and sorts the names,
        // which is why the expected lists must be in alphabetical order.
        std::set<std::string> found;
        for (const fs::path file : Land.OutputFiles())
            found.insert(file.stem().string().substr(std::size("parcels")));
        // The size of the literal includes its terminating null, so 8 characters are cut: the
        // seven letters and the underscore. "parcels_w1" becomes "w1".
        EXPECT_THAT(found, ElementsAreArray(sets));
    }
}

TEST_F(Unattended, OnlyTheSelectedParcelsChange)
{
    // Read before the first run, because neither of the two runs may touch the geometry or its
    // index.
    const std::string shapes = ReadFile(Land.ParcelPath()) + ReadFile(Land.ParcelPath(".shx"));
    Compute(Land);
    std::vector<TFigureRow> figures = ReadFigures(Land);

    Land.WriteSettings(NoCrowns);
    // The selection is given as 3,0, but the rows come out in ascending order of FID.
    EXPECT_EQ(Compute(Land, "3,0").Output,
              "FID\tKORVANTE\tBESTOCKT\tBEST_ANT\n0\t400\t400\t100\n3\t400\t0\t0\n");

    // Parcel 0 is computed again with the same result, so just one row differs from the first run.
    // The parcels left out must keep their old figures, although the new settings might give them
    // others.
    figures[Land.AroundTree] = {400, 0, 0};
    EXPECT_EQ(ReadFigures(Land), figures);
    for (const auto& parcel : ReadFeatures(Land.ParcelPath())) {
        EXPECT_EQ(parcel->GetFieldAsInteger("ZembJoinID"), parcel->GetFID());
        EXPECT_EQ(parcel->GetFieldAsString("NAME"), Format("Parcel %d", parcel->GetFID() + 1));
    }
    EXPECT_EQ(ReadFile(Land.ParcelPath()) + ReadFile(Land.ParcelPath(".shx")), shapes);

    // Of the two selected parcels only parcel 0 has any wood left, so the layer has one feature.
    // It carries the name of its parcel and the same projection file.
    const auto wood = ReadFeatures(Land.OutputDir() + "parcels_wood.shp");
    ASSERT_EQ(wood.size(), 1U);
    EXPECT_STREQ(wood[0]->GetFieldAsString("NAME"), "Parcel 1");
    EXPECT_EQ(ReadFile(Land.OutputDir() + "parcels_wood.prj"), ReadFile(Land.ParcelPath(".prj")));
}

TEST_F(Unattended, FrenchFieldsAreAddedBesideTheGermanOnes)
{
    EXPECT_EQ(Compute(Land).Errors, "");
    // Hides the German locale for the rest of the test, so the second run speaks French on a table
    // that already has the German fields.
    const TScopedVariable french("LC_ALL", "fr_FR.UTF-8");
    Land.WriteSettings(NoCrowns);

    // Compute has also checked for exit status 0: finding no polygons of a kind is reported on the
    // error stream but is no failure.
    EXPECT_THAT(Compute(Land).Errors, StartsWith("Il n'y a pas de polygones"));

    // The French fields hold the new result, while the German ones keep that of the first run.
    // NAME, ZembJoinID and three figures in each language make the eight fields.
    EXPECT_THAT(ReadFigures(Land, FrenchFields)[Land.AroundTree], ElementsAre(400, 0, 0));
    EXPECT_THAT(ReadFigures(Land, GermanFields)[Land.AroundTree], ElementsAre(400, 45, 11));
    EXPECT_EQ(ReadFeatures(Land.ParcelPath())[0]->GetFieldCount(), 8);
}

TEST_F(Unattended, PastureOverFourTilesAgreesWithAPlainOverlay)
{
    // The block is centred on the north-west corner of this tile, reaching 90 m to either side and
    // 60 m up and down, and so it touches four tiles.
    const TTilePlace tile = TTilePlace::Of(1021, 11);
    const TCellBlock block{tile.WestX() - 90, tile.NorthY() + 60, 180, 120};
    const TProject project(Dir / "pasture");
    project.WriteTiles(GenerateTerrain(TTerrain::Pasture, block));
    project.WriteParcels(IrregularParcels(block, 4, 3));
    project.WriteSettings("Minimum wooded area=10");
    Compute(project);

    // Both sets are merged before they are cut, so that ground covered by both counts once. Buffer
    // returns a new geometry, which addGeometryDirectly takes over without a copy.
    OGRMultiPolygon pieces;
    for (const char* set : {"parcels_w1.shp", "parcels_w2.shp"})
        for (const auto& feature : ReadFeatures(project.OutputDir() + set))
            pieces.addGeometryDirectly(feature->GetGeometryRef()->Buffer(0));
    const OGRGeometryUniquePtr wood(pieces.UnionCascaded());

    const std::vector<TFigureRow> figures = ReadFigures(project);
    for (const auto& parcel : ReadFeatures(project.ParcelPath())) {
        const OGRGeometryUniquePtr cut(wood->Intersection(parcel->GetGeometryRef()));
        const double area = parcel->GetGeometryRef()->toPolygon()->get_Area();
        // The cut can be a polygon, several polygons or empty, so its area is taken through the
        // function that accepts a geometry of any type.
        const double wooded = OGR_G_Area(OGRGeometry::ToHandle(cut.get()));
        // The stored figures are rounded to whole numbers, which may move them by 0.5. The
        // remaining 0.001 allows for small differences in the arithmetic. The percentage is formed
        // from the unrounded areas.
        EXPECT_THAT(figures[parcel->GetFID()],
                    Pointwise(DoubleNear(0.501), TFigureRow{area, wooded, 100 * wooded / area}));
    }
}

TEST_F(Unattended, MissingTilesEndTheRunUnlessTheyAreAccepted)
{
    // This run fills the table first, so that the failure after it has real figures to leave
    // alone.
    Compute(Land);
    fs::remove(TileData());
    ExpectHarmlessFailure("Nur 0 von 1 NHM Dateien vorhanden.\n");

    // With the option the run succeeds, and ground without a tile counts as bare: the parcel in
    // the forest drops from 400 to 0.
    EXPECT_EQ(Run(Land, "0", "--accept-missing-tiles").ExitStatus, 0);
    EXPECT_THAT(ReadFigures(Land)[Land.InForest], ElementsAre(400, 0, 0));
}

TEST_F(Unattended, ADamagedTileIsNoSuccess)
{
    // The option accepts tiles that are absent, but a tile that is there and cut in half must
    // still end the run with an error.
    fs::resize_file(TileData(), fs::file_size(TileData()) / 2);
    const TProcessResult cutShort = Run(Land, "all", "--accept-missing-tiles");
    EXPECT_EQ(cutShort.ExitStatus, 1);
    EXPECT_THAT(cutShort.Errors, HasSubstr("Fehler beim Lesen der Datei"));

    const std::string header = fs::path(TileData()).replace_extension(".hdr");
    // The extra digit leaves a readable header that puts the tile somewhere else, so the complaint
    // has to name the header file.
    WriteFile(header, ReplaceAll(ReadFile(header), "xllcorner ", "xllcorner 2")); // another frame
    ExpectHarmlessFailure("Fehler beim Lesen der Datei \"" + header);

    WriteFile(header, "no header");
    ExpectHarmlessFailure("Bei der Verarbeitung des DHM sind Fehler aufgetreten");
}

TEST_F(Unattended, ARefusalOrAFailingToolIsNoSuccess)
{
    // A missing selection ends with status 1, as a refusal of the work. Status 2 is kept for a
    // command line that cannot be understood.
    const TProcessResult unselected = RunProcess({HOST_PATH, Land.ParcelPath(), "--unattended"});
    EXPECT_EQ(unselected.ExitStatus, 1);
    EXPECT_EQ(unselected.Errors, "Kein Feature ausgewählt\n");

    Compute(Land);
    // A folder with something in it takes the name of an intermediate shapefile, so the tool can
    // neither create nor simply replace that file.
    WriteFile(Land.OutputDir() + "Dissolved1.shp/in the way", "");
    ExpectHarmlessFailure("Fehler im Geoprocessor, Auflösen (Dissolve)");

    MakeReadOnly(Land.ParcelPath(".dbf"));
    ExpectHarmlessFailure("parcels.dbf ist schreibgeschützt");

    // The shape type stands at byte 32 of the header in both the .shp and the .shx, so both are
    // patched alike. The OGR constant serves here because a point has the number 1 in shapefiles
    // too.
    std::string points = ReadFile(Land.ParcelPath());
    constexpr int ShapeTypeOffset = 32;
    points[ShapeTypeOffset] = wkbPoint;
    WriteFile(Land.ParcelPath(), points);
    WriteFile(Land.ParcelPath(".shx"),
              ReadFile(Land.ParcelPath(".shx")).replace(ShapeTypeOffset, 1, 1, wkbPoint));
    ExpectHarmlessFailure("Layer enthält nicht Polygone");
}

TEST_F(Unattended, AParcelWithoutAShapeIsReportedAndSpoilsNoOther)
{
    // Parcel 0 has no shape and parcel 1 is sound. The run ends with status 1 and yet stores both
    // rows: zeros for the first, true figures for the second.
    Land.WriteParcels({{}, {Land.Plot(10, 10, 20, 20)}});

    const TProcessResult result = Run(Land);

    EXPECT_EQ(result.ExitStatus, 1);
    EXPECT_EQ(result.Errors, "Shape oder Fläche ungültig\n");
    EXPECT_THAT(ReadFigures(Land), ElementsAre(TFigureRow{0, 0, 0}, TFigureRow{400, 400, 100}));
    EXPECT_THAT(Run(Land, "0").Errors, EndsWith("Shape oder Fläche ungültig\n"));
}

TEST_F(Unattended, RunsInOneFolderAtOnceKeepTheirTemporaryFilesApart)
{
    std::map<int, std::future<TProcessResult>> runs;
    const TTestLand projects[] = {TTestLand(Dir.Path(), "a"), TTestLand(Dir.Path(), "b"),
                                  TTestLand(Dir.Path(), "c"), TTestLand(Dir.Path(), "d")};
    // Neighbouring runs select different parcels, fully wooded for even numbers and the lone tree
    // for odd ones, so a mix-up of temporary files would show in the output. The index is captured
    // by value because the loop goes on while the runs start.
    for (int i = 0; i < std::ssize(projects); ++i)
        runs[i] = std::async(std::launch::async,
                             [&, i] { return Compute(projects[i], i % 2 == 0 ? "0" : "3"); });
    for (auto& [i, run] : runs)
        EXPECT_THAT(run.get().Output, EndsWith(i % 2 == 0 ? "\t400\t100\n" : "\t45\t11\n"));
}

TEST_F(Unattended, RunsOnOneShapefileAtOnceEachStoreTheirOwnFigures)
{
    const std::map<int, TFigureRow> expected = {{Land.InForest, {400, 400, 100}},
                                                {Land.AroundTree, {400, 45, 11}},
                                                {Land.Open, {100, 0, 0}},
                                                {Land.InPieces, {64, 32, 50}}};
    std::vector<std::future<TProcessResult>> runs;
    // Both arguments are spelled out, since defaults do not apply to a function passed to
    // std::async.
    for (const auto& [fid, figures] : expected)
        runs.push_back(std::async(std::launch::async, Compute, Land, std::to_string(fid)));
    // The table is read after the last run has ended. A run that overwrote the row of another with
    // old data would then show up as a wrong row.
    for (const auto& run : runs)
        run.wait();
    for (const auto& [fid, figures] : expected)
        EXPECT_EQ(ReadFigures(Land)[fid], figures) << "FID " << fid;
}

TEST_F(Unattended, NamesMayHoldAnything)
{
    // The names cover accents, characters special to a shell, a format specifier and a byte that
    // is not valid UTF-8. Each serves as folder and as project name.
    for (const char* name : {"Forêt d'été 2.1", "a;b '';c \"d\" %s", "Latin-1 \xE9"}) {
        SCOPED_TRACE(name);
        const TTestLand land(Dir / name, name);
        Compute(land);
        EXPECT_THAT(ReadFigures(land)[land.AroundTree], ElementsAre(400, 45, 11));
    }
}

TEST_F(Unattended, APathMayBeRelativeAndInCapitals)
{
    for (const auto& [from, to] : {std::pair{".shp", ".SHP"}, {".shx", ".SHX"}, {".dbf", ".DBF"}})
        fs::rename(Land.ParcelPath(from), Land.ParcelPath(to));
    const TProcessResult result = RunProcess(
        {"env", "-C", Dir / "Parcels", HOST_PATH, "parcels.SHP", "--select", "3", "--unattended"});
    EXPECT_EQ(result.ExitStatus, 0) << result.Errors;
    EXPECT_THAT(result.Output, EndsWith("\n3\t400\t45\t11\n"));
    // The figures must go into the table in capitals that was found, not into a new one in small
    // letters beside it.
    EXPECT_FALSE(fs::exists(Land.ParcelPath(".dbf")));
}

TEST_F(Unattended, ABadCommandLineGetsOneLine)
{
    const std::string parcels = Land.ParcelPath();
    WriteFile(Dir / "junk.shp", "junk");
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{}, "no parcel shapefile"},
        {{parcels, "--fast"}, "unknown option '--fast'"},
        {{parcels, parcels}, "one shapefile too many"},
        {{parcels, "--select"}, "--select needs"},
        {{parcels, "--select", "1,,2"}, "'' is not a FID"},
        {{parcels, "--select", "-1"}, "'-1' is not a FID"},
        {{parcels, "--select", "2x"}, "'2x' is not a FID"},
        {{parcels, "--select", "0,6"}, "no FID 6"},
        {{parcels, "--accept-missing-tiles"}, "needs --unattended"},
        {{Dir / "absent.shp"}, "absent.shp"},
        {{Dir / "junk.shp"}, "junk."}};
    // The pair is copied, because the program's path is inserted in front of the arguments.
    for (auto [arguments, complaint] : cases) {
        arguments.insert(arguments.begin(), HOST_PATH);
        const TProcessResult result = RunProcess(arguments);
        EXPECT_EQ(result.ExitStatus, 2) << complaint;
        // MatchesRegex has to match the whole text, so exactly one line that is not empty is
        // allowed.
        EXPECT_THAT(result.Errors, AllOf(HasSubstr(complaint), MatchesRegex("[^\n]+\n")));
    }

    const TProcessResult help = RunProcess({HOST_PATH, "--help"});
    EXPECT_EQ(help.ExitStatus, 0);
    EXPECT_THAT(help.Output, StartsWith("Usage: zembrolin-host"));
}

} // namespace
} // namespace zembrolin
