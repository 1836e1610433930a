// What a plug-in gets when it asks for something other than the command does.

#include "host/model/host.h"
#include "host/model/input_list.h"
#include "host/model/workspace.h"
#include "platform/com/dispatch.h"
#include "support/scratch.h"
#include "support/test_land.h"

#include <gmock/gmock.h>

namespace zembrolin::host {
namespace {

using namespace testing;

// The members are built in the order of their declaration, and the later ones need the earlier:
// the land and the output path start from the scratch directory, and the host opens the land's
// parcels. The constructor's body runs after all of them, so each test starts with the Management
// toolbox chosen.
class Model : public Test {
protected:
    Model() { Geoprocessor.Put("Toolbox", u"Management"); }

    // Returns how many features the output holds, which tells a test whether a selection or the
    // whole file was read. The odd case of the tool's name is part of the check: the tool is found
    // all the same.
    int Merge(const std::string& input)
    {
        Geoprocessor.Call("merge_MANAGEMENT", {Widen(input), Widen(Output), u""});
        return static_cast<int>(ReadFeatures(Output).size());
    }

    TScratchDir Dir;
    TTestLand Land{Dir.Path()};
    std::string Output = Dir / "merged.shp";
    THost Host;
    TComPtr<TFeatureLayer> Parcels = Host.OpenShapefile(Land.ParcelPath());
    TOleObject Geoprocessor = CreateOleObject(GeoprocessorProgId);
};

TEST(InputList, IsCutInTheOneWayThatNamesInputs)
{
    std::set<std::string> inputs = {"a;b", "c", "it's ''"};
    const auto split = [&](const char* list) {
        return SplitInputList(list, [&](const std::string& name) { return inputs.contains(name); });
    };
    // Other cuts are possible, such as a, b and c, but this is the one made up of names that
    // exist.
    EXPECT_THAT(split("a;b;c"), ElementsAre("a;b", "c"));
    // One space and pair of quotes comes off the end of each name, so the second name still keeps
    // the pair that is its own.
    EXPECT_THAT(split("c '';it's '' '';a;b ''"), ElementsAre("c", "it's ''", "a;b"));
    EXPECT_THROW(split("c;"), EOleError);

    // Now a, b, c fits as well as a;b, c, and a list with two readings is refused instead of
    // guessed at.
    inputs.insert({"a", "b"});
    EXPECT_THAT([&] { split("a;b;c"); }, ThrowsMessage<EOleError>(HasSubstr("several ways")));
}

TEST_F(Model, ALayersNameGivesItsSelectionAndAPathGivesAll)
{
    Geoprocessor.Put("OverwriteOutput", true);
    EXPECT_EQ(Merge("parcels"), 6);
    Parcels->FSelection = {1, 4};
    EXPECT_EQ(Merge("parcels"), 2);
    EXPECT_EQ(Merge(Land.ParcelPath()), 6);
    // Three runs wrote the same output, yet the map holds one layer for it beside the parcels, not
    // three.
    EXPECT_EQ(Host.Map().Items().size(), 2U);

    Host.OpenShapefile(Land.ParcelPath());
    EXPECT_THAT([&] { Merge("parcels"); }, ThrowsMessage<EOleError>(HasSubstr("Several layers")));
}

TEST_F(Model, AnOutputReplacesNothingUnaskedAndNeverAnInput)
{
    Merge("parcels");
    EXPECT_THAT([&] { Merge("parcels"); }, ThrowsMessage<EOleError>(HasSubstr("exists")));

    Geoprocessor.Put("OverwriteOutput", true);
    // This is the parcels' own file, spelled with a detour and in another case. Overwriting is
    // allowed by now, so the refusal has to come from seeing that both paths mean one file.
    Output = Dir / "Parcels/../Parcels/PARCELS.shp";
    EXPECT_THAT([&] { Merge("parcels"); },
                ThrowsMessage<EOleError>(HasSubstr("both input and output")));
}

TEST_F(Model, TheGeoprocessorRefusesWhatItDoesNotKnow)
{
    const TWideString output = Widen(Output);
    const struct {
        const char* Method;
        TArguments Arguments;
        const char* Reason;
    } cases[] = {
        {"Buffer_analysis", {}, "no tool Buffer_analysis"},
        {"Merge_management", {u"parcels"}, "these arguments"},
        {"Merge_management", {u"parcels;roads", output, u""}, "does not exist"},
        {"Dissolve_management",
         {u"parcels", output, u"NAME", u"", u"MULTI_PART"},
         "these arguments"},
        {"Intersect_analysis", {u"parcels;parcels", output, u"ALL", u"", u"INPUT"}, "toolbox"},
        {"CalculateField_management", {u"parcels", u"NAME", u"[FID] + 1"}, "these arguments"},
        {"RefreshCatalog", {Widen(Dir / "absent")}, "no folder"},
        {"CalculateField_management", {u"parcels", u"OWNER", u"[FID]"}, "no field OWNER"}};
    for (const auto& refused : cases)
        EXPECT_THAT([&] { Geoprocessor.Call(refused.Method, refused.Arguments); },
                    ThrowsMessage<EOleError>(HasSubstr(refused.Reason)));
    // Reads the message of the last refused call, so the case with OWNER must stay at the end of
    // the table.
    EXPECT_THAT(VarToStr(Geoprocessor.Call("GetMessage", {2})), HasSubstr("no field OWNER"));
    EXPECT_THROW(Geoprocessor.Put("Toolbox", u"Cartography"), EOleError);
}

TEST_F(Model, NothingIsWrittenOnceAFileOfTheShapesIsAnother)
{
    const std::string table = ReadFile(Land.ParcelPath(".dbf"));
    const TComPtr<IFieldEdit> field = CreateComObject(CoField).As<IFieldEdit>();
    OleCheck(field->SetName(u"NEW"));
    for (const char* extension : {".shp", ".shx"}) {
        // Opened anew on each pass, so that the second pass meets a swapped .shx and not the .shp
        // swapped before it.
        const auto parcels = MakeCom<TFeatureClass>(Land.ParcelPath());
        // As an editor saves: it writes a new file, and gives that the name of the old one.
        const std::string path = Land.ParcelPath(extension);
        WriteFile(Dir / "new", ReadFile(path));
        // Bytes and modification time both match the old file, so a check of those two alone would
        // miss the swap.
        std::filesystem::last_write_time(Dir / "new", std::filesystem::last_write_time(path));
        std::filesystem::rename(Dir / "new", path);

        const auto refusal = ThrowsMessage<std::exception>(HasSubstr(path + "\" was changed"));
        EXPECT_THAT([&] { OleCheck(parcels->AddField(field.As<IField>())); }, refusal);
        EXPECT_THAT([&] { parcels->FillWithFids(1); }, refusal);
        EXPECT_THAT([&] { parcels->Store(0, {{1, 7}}); }, refusal);
    }
    EXPECT_EQ(ReadFile(Land.ParcelPath(".dbf")), table);
}

TEST_F(Model, AQueryFindsItsRowOrRefusesTheClause)
{
    const auto query = OleCheck(MakeCom<TWorkspace>(Dir / "Parcels")->CreateQueryDef());
    OleCheck(query->SetTables(u"parcels"));
    // Any of the steps may refuse the clause, and OleCheck turns each failure into an exception.
    // The result is null when no row fits.
    const auto first = [&](const TWideString& clause) {
        OleCheck(query->SetWhereClause(clause));
        return OleCheck(OleCheck(query->Evaluate()).As<IFeatureCursor>()->NextFeature());
    };
    EXPECT_EQ(OleCheck(OleCheck(first(u"fid = 1")->Shape()).As<IArea>()->Area()), 8);
    // The six parcels are numbered from 0 to 5, so this clause is well formed and finds nothing,
    // which is not an error.
    EXPECT_FALSE(first(u"FID=6"));
    for (const char16_t* clause : {u"", u"FID>1", u"FID=1 OR FID=2", u"OWNER=1", u"NAME=1"})
        EXPECT_THROW(first(clause), EOleError) << Narrow(clause);
}

} // namespace
} // namespace zembrolin::host
