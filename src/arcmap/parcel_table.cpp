// The end of a run: the figures go into the parcel table, and what was temporary goes away.

#include "arcmap/button.h"

#include "platform/format.h"
#include "platform/rounding.h"
#include "ui/forms/wait_form.h"
#include "ui/messages/notifier.h"

namespace zembrolin {

namespace {

double AreaOf(const TComPtr<IFeature>& feature)
{
    return OleCheck(OleCheck(feature->Shape()).As<IArea>()->Area());
}

// A parcel without a usable shape counts as area 0 after the alert, so the loop in
// UpdateParcelTable goes on with the next one.
double ParcelArea(const TComPtr<IFeature>& parcel)
{
    try {
        return AreaOf(parcel);
    } catch (const std::exception&) {
        Alert(MsgInvalidShapeOrArea);
        return 0;
    }
}

// Made once for each run; WoodedArea changes only the where clause from parcel to parcel.
TComPtr<IQueryDef> CreateWoodQuery(const TRun& run)
{
    TComPtr<IQueryDef> query = OleCheck(run.OutputWorkspace->CreateQueryDef());
    OleCheck(query->SetTables(Widen(run.Wood.Name)));
    OleCheck(query->SetSubFields(u"*"));
    return query;
}

double WoodedArea(const TComPtr<IQueryDef>& woodQuery, int fid)
{
    OleCheck(woodQuery->SetWhereClause(Widen(Format("%s=%d", JoinFieldName, fid))));
    const auto matches = OleCheck(woodQuery->Evaluate()).As<IFeatureCursor>();
    // One match is enough, since the wood was dissolved into a single feature before it was cut.
    // No match means a parcel without wood and gives 0.
    const TComPtr<IFeature> wood = OleCheck(matches->NextFeature());
    return wood ? AreaOf(wood) : 0;
}

} // namespace

void TZembrolinButton::UpdateParcelTable(TRun& run)
{
    // The indexes are looked up once, before the loop. EnsureResultFields has to have run, or the
    // result fields might be missing.
    const int fidField = run.FindParcelField("FID");
    const int areaField = run.FindParcelField(run.AreaFieldName);
    const int woodField = run.FindParcelField(run.WoodFieldName);
    const int fractionField = run.FindParcelField(run.FractionFieldName);
    const TComPtr<IQueryDef> woodQuery =
        run.HasW1() || run.HasW2() ? CreateWoodQuery(run) : nullptr;

    run.ShowStep(MsgStepCalcAreas);
    const TComPtr<IFeatureCursor> parcels = run.SelectedParcels();
    while (const TComPtr<IFeature> parcel = OleCheck(parcels->NextFeature())) {
        const double area = ParcelArea(parcel);
        const double wood =
            woodQuery ? WoodedArea(woodQuery, VarToInt(OleCheck(parcel->Value(fidField)))) : 0;
        // A percentage: 1200 of wood on a parcel of 5000 gives 100 * 1200 / 5000 = 24. An area of
        // 0 would divide by zero and gives 0 instead.
        const double fraction = area > 0 ? Round(100 * wood / area) : 0;
        OleCheck(parcel->SetValue(areaField, area));
        OleCheck(parcel->SetValue(woodField, wood));
        OleCheck(parcel->SetValue(fractionField, fraction));
        // SetValue changes the feature in memory; Store writes it to the table.
        OleCheck(parcel->Store());
    }
}

void TZembrolinButton::CleanUp(TRun& run)
{
    run.ShowStep(MsgStepCleanUp);
    // The temporary sets lose their layers and files. The _w1 and _w2 sets lose just their layers
    // below; their files stay until RemoveOldResults of a later run on the same parcels.
    RemoveSets(run, run.Merged, run.Dissolved);
    for (const TComPtr<ILayer>& layer : {run.W1Layer, run.W2Layer})
        if (layer)
            OleCheck(run.Map->DeleteLayer(layer));

    OleCheck(run.ParcelFeatureLayer->SetSelectable(true));
    // Puts back the selection that CheckParcelLayer kept at the start.
    OleCheck(run.ParcelSelection->SetSelectionSet(run.ParcelSelectionSet));
    const TComPtr<IContentsView> contents = OleCheck(run.Document->CurrentContentsView());
    // With the parcel layer selected again, the next click finds it through SelectedLayer.
    OleCheck(contents->SetSelectedItem(TComPtr<IUnknown>(run.ParcelLayer)));

    ArcWaitForm->Label1->clear();
    ArcWaitForm->Repaint();
    OleCheck(run.MapView->Refresh());
}

} // namespace zembrolin
