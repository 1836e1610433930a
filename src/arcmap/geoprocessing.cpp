// From the computation's two shapefiles to one wooded shape for each parcel:
//
//     _w1 --+
//           +-- Merge --> Merged -- Dissolve --> Dissolved --+
//     _w2 --+                                                +-- Intersect --> _wood
//                                                  parcels --+

#include "arcmap/button.h"

#include "platform/format.h"
#include "ui/forms/screen_cursor.h"
#include "ui/forms/wait_form.h"
#include "ui/messages/notifier.h"

#include <optional>

namespace zembrolin {

namespace {

constexpr int AreaDigits = 16;
constexpr int FractionDigits = 10;

/// The geoprocessor's message that says why a tool failed.
constexpr int ErrorMessageIndex = 2;

struct TResultField {
    std::string Name;
    TFieldType Type;
    // Without a value, AddField leaves precision and scale to the host.
    std::optional<int> Digits;
};

// The layer takes the name of its set. RemoveSets looks layers up by that name, and Merge passes
// the same names to the geoprocessor, so a different name here would break both.
TComPtr<ILayer> AddLayerOf(const TRun& run, const TOutputSet& set)
{
    const auto featureClass = OleCheck(run.OutputWorkspace->OpenFeatureClass(Widen(set.Name)));
    TComPtr<ILayer> layer = CreateComObject(CoFeatureLayer).As<ILayer>();
    OleCheck(layer.As<IFeatureLayer>()->SetFeatureClass(featureClass));
    OleCheck(layer->SetName(Widen(set.Name)));
    OleCheck(run.Document->AddLayer(layer));
    return layer;
}

void AddField(const TRun& run, const TResultField& wanted)
{
    const TComPtr<IFieldEdit> field = CreateComObject(CoField).As<IFieldEdit>();
    OleCheck(field->SetName(Widen(wanted.Name)));
    OleCheck(field->SetType(wanted.Type));
    if (wanted.Digits) {
        OleCheck(field->SetPrecision(*wanted.Digits));
        OleCheck(field->SetScale(0));
    }
    OleCheck(field->SetDefaultValue(0));
    OleCheck(run.ParcelClass.As<IClass>()->AddField(field.As<IField>()));
}

// OverwriteOutput lets a tool replace an existing result. Intersect depends on it, because
// PrepareOutputs does not remove the _wood set of an earlier run.
void ChooseToolbox(const TRun& run, const TWideString& toolbox)
{
    run.Geoprocessor.Put("Toolbox", toolbox);
    run.Geoprocessor.Put("OverwriteOutput", true);
}

void Merge(const TRun& run)
{
    // The inputs are given by layer name, not by path, so both layers have to be in the map by
    // now; AddResultLayers puts them there.
    run.Geoprocessor.Call("Merge_management",
                          {Widen(run.W1.Name + ";" + run.W2.Name), Widen(run.Merged.Path), u""});
}

void Dissolve(const TRun& run)
{
    // Merged exists only when both inputs do. With W2 alone, Merge was skipped and W2 is dissolved
    // directly; with W1 alone, it is W1.
    const TOutputSet& input = !run.HasW2() ? run.W1 : !run.HasW1() ? run.W2 : run.Merged;
    // No dissolve field is given, so everything becomes one feature, and MULTI_PART keeps its
    // separate patches together. Intersect can then yield one wooded shape for each parcel, which
    // WoodedArea counts on when it reads a single match.
    run.Geoprocessor.Call("Dissolve_management",
                          {Widen(input.Path), Widen(run.Dissolved.Path), u"", u"", u"MULTI_PART"});
}

void Intersect(const TRun& run)
{
    // The empty quotes after each input stand for a rank that is not given.
    const std::string inputs = run.Dissolved.Path + " '';" + run.DatasetName + " ''";
    // ALL carries the attributes of the parcels into the result, among them the join field by
    // which WoodedArea finds a parcel's wood.
    run.Geoprocessor.Call("Intersect_analysis",
                          {Widen(inputs), Widen(run.Wood.Path), u"ALL", u"", u"INPUT"});
}

} // namespace

void TZembrolinButton::AddResultLayers(TRun& run)
{
    // Opened here again because the folder may not have existed when WaitForOtherRuns looked for
    // it.
    run.OutputWorkspace = OpenWorkspace(run.OutputDir);
    // The result code decides, not the disk: a set that lies there may be an earlier attempt's.
    if (HasWoodedPolygons(run.DialogResult))
        run.W1Layer = AddLayerOf(run, run.W1);
    if (HasCrowns(run.DialogResult))
        run.W2Layer = AddLayerOf(run, run.W2);
}

void TZembrolinButton::EnsureResultFields(TRun& run) const
{
    // The field names follow the language, so a table that was computed in both languages carries
    // both sets of result fields. The join field has one name for both.
    const bool german = FLanguage == LangGerman;
    run.AreaFieldName = german ? "KORVANTE" : "SURF_ZEMB";
    run.WoodFieldName = german ? "BESTOCKT" : "SURF_BOIS";
    run.FractionFieldName = german ? "BEST_ANT" : "TX_BOIS";

    using enum TFieldType;
    std::vector<TResultField> fields = {
        {run.AreaFieldName, esriFieldTypeSingle, AreaDigits},
        {run.WoodFieldName, esriFieldTypeSingle, AreaDigits},
        {run.FractionFieldName, esriFieldTypeSingle, FractionDigits},
        {JoinFieldName, esriFieldTypeInteger, std::nullopt}};
    // What is left are the missing fields. A second run in the same language finds all four and
    // adds nothing, so the columns are overwritten rather than doubled.
    std::erase_if(fields, [&](const auto& field) { return run.FindParcelField(field.Name) >= 0; });
    for (const TResultField& missing : fields)
        AddField(run, missing);
}

void TZembrolinButton::PrepareOutputs(TRun& run) const
{
    // On the third click since OnCreate these are Merged3 and Dissolved3. The count starts again
    // with each OnCreate, so files of an earlier session may bear the same names; RemoveSets
    // clears them away.
    run.Merged = run.OutputSet(Format("Merged%d", FRunCount));
    run.Dissolved = run.OutputSet(Format("Dissolved%d", FRunCount));
    run.Wood = run.OutputSet(Format("%s_wood", run.DatasetName));
    RemoveSets(run, run.Merged, run.Dissolved);
}

bool TZembrolinButton::RunGeoprocessing(TRun& run)
{
    run.Geoprocessor = CreateOleObject(GeoprocessorProgId);
    ChooseToolbox(run, u"Management");
    SetScreenCursor(crDefault);
    run.Geoprocessor.Call("RefreshCatalog", {Widen(run.OutputDir)});
    run.Geoprocessor.Call("RefreshCatalog", {Widen(run.WorkspacePath)});
    // Copies each FID into an ordinary field. The result of Intersect numbers its own features, so
    // the parcel's FID has to be stored before that tool runs.
    run.Geoprocessor.Call("CalculateField_management",
                          {Widen(run.ShapefilePath), Widen(JoinFieldName), u"[FID]"});

    SetScreenCursor(crHourGlass);
    run.ShowStep(MsgStepMerge);
    if (run.HasW1() && run.HasW2() && !RunTool(run, TTool::Merge))
        return false;

    // Without any wood both remaining tools are skipped and the run still succeeds;
    // UpdateParcelTable then writes a wooded area of 0.
    const bool hasWood = run.HasW1() || run.HasW2();
    run.ShowStep(MsgStepDissolve);
    if (hasWood && !RunTool(run, TTool::Dissolve))
        return false;

    run.ShowStep(MsgStepIntersect);
    ChooseToolbox(run, u"Analysis");
    if (hasWood && !RunTool(run, TTool::Intersect))
        return false;

    // Released here on success. After a failed tool it stays in run and goes with it.
    run.Geoprocessor = {};
    return true;
}

bool TZembrolinButton::RunTool(const TRun& run, TTool tool)
{
    // A failing tool ends here as a message and false. If the report itself throws, the exception
    // goes on to the handler in RunSecondPart.
    try {
        (tool == TTool::Merge ? Merge : tool == TTool::Dissolve ? Dissolve : Intersect)(run);
    } catch (const std::exception& error) {
        ReportGeoprocessorError(run, tool, error.what());
        return false;
    }
    // The host's tools may set the cursor as they please.
    SetScreenCursor(crHourGlass);
    return true;
}

void TZembrolinButton::ReportGeoprocessorError(const TRun& run, TTool tool,
                                               const std::string& message)
{
    // Either way the wait window is closed before the message appears, and Finalize then finds it
    // no longer visible.
    if (tool == TTool::Intersect) {
        ArcWaitForm->close();
        Beep();
    } else {
        Beep();
        ArcWaitForm->close();
    }
    // Has to be asked of the same geoprocessor that ran the tool, since it keeps the messages of
    // its last call.
    const TVariant reason = run.Geoprocessor.Call("GetMessage", {ErrorMessageIndex});
    run.Geoprocessor.Call("AddMessage", {reason});
    const std::string& toolText = tool == TTool::Merge      ? MsgToolMerge
                                  : tool == TTool::Dissolve ? MsgToolDissolve
                                                            : MsgToolIntersect;
    ShowMessage(Format("%s, %s, %s \r%s", MsgGeoprocessorError, toolText, MsgErrorMessage,
                       message + "\r" + VarToStr(reason)));
}

} // namespace zembrolin
