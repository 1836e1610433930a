// Before the dialog: is there something to compute, where is it, and what is in the way?

#include "arcmap/button.h"

#include "platform/files.h"
#include "platform/format.h"
#include "platform/paths.h"
#include "ui/messages/notifier.h"

#include <cmath>

namespace zembrolin {

namespace {

// ChangeFileExt swaps the last extension for each of these: parcels.shp becomes parcels.dbf or
// parcels.shp.xml.
constexpr std::array ShapefileExtensions = {".shp", ".shx", ".dbf", ".shp.xml", ".sbx", ".sbn"};

// Joins the alert to the false result, so a check can refuse in one statement and the user has
// been told why.
bool Refuse(const std::string& reason)
{
    Alert(reason);
    return false;
}

} // namespace

// The checks build on each other: a layer, then a feature layer, then polygons, then a selection.
// What they find stays in run for the later steps, so this has to come before
// ComputeSelectionExtent and ResolveParcelPaths.
bool TZembrolinButton::CheckParcelLayer(TRun& run)
{
    run.ParcelLayer = OleCheck(run.Document->SelectedLayer());
    if (!run.ParcelLayer)
        return Refuse(MsgNoLayerSelected);

    run.ParcelFeatureLayer = run.ParcelLayer.Query<IFeatureLayer>();
    if (!run.ParcelFeatureLayer)
        return Refuse(MsgNotFeatureLayer);

    run.ParcelClass = OleCheck(run.ParcelFeatureLayer->FeatureClass());
    if (OleCheck(run.ParcelClass->ShapeType()) != TGeometryType::esriGeometryPolygon)
        return Refuse(MsgNoPolygonLayer);

    run.ParcelSelection = run.ParcelLayer.As<IFeatureSelection>();
    run.ParcelSelectionSet = OleCheck(run.ParcelSelection->SelectionSet());
    if (OleCheck(run.ParcelSelectionSet->Count()) == 0)
        return Refuse(MsgNoFeatureSelected);
    return true;
}

void TZembrolinButton::ComputeSelectionExtent(TRun& run)
{
    // fmin and fmax pass over NaN: the first envelope sets the bounds, and an empty one nothing.
    run.XMin = run.YMin = run.XMax = run.YMax = NAN;
    const TComPtr<IFeatureCursor> parcels = run.SelectedParcels();
    // Two parcels that reach from 100 to 140 and from 90 to 120 in X give an XMin of 90 and an
    // XMax of 140.
    while (const TComPtr<IFeature> parcel = OleCheck(parcels->NextFeature())) {
        const TComPtr<IEnvelope> envelope = OleCheck(parcel->Extent());
        run.XMin = std::fmin(run.XMin, OleCheck(envelope->XMin()));
        run.YMin = std::fmin(run.YMin, OleCheck(envelope->YMin()));
        run.XMax = std::fmax(run.XMax, OleCheck(envelope->XMax()));
        run.YMax = std::fmax(run.YMax, OleCheck(envelope->YMax()));
    }
    // Still NaN when no parcel had a usable envelope. The exception ends in RunFirstPart, which
    // shows it and stops before the dialog.
    if (std::isnan(run.XMin))
        throw std::runtime_error(MsgInvalidShapeOrArea);
}

bool TZembrolinButton::ResolveParcelPaths(TRun& run)
{
    const TComPtr<IDataset> dataset = run.ParcelClass.Query<IDataset>();
    if (!dataset)
        return Refuse(MsgNoDatasetAccess);
    run.DatasetName = Narrow(OleCheck(dataset->Name()));
    run.WorkspacePath = Narrow(OleCheck(OleCheck(dataset->Workspace())->PathName()));

    const std::string folder = IncludeTrailingPathDelimiter(run.WorkspacePath);
    // With a workspace "plans", a dataset "parcels" and "/" as delimiter, this is plans/Output/
    // and the parcels lie in plans/parcels.shp. OutputSet reads OutputDir, so it has to be set
    // before W1 and W2 are formed.
    run.OutputDir = folder + "Output" + PathDelim;
    run.ShapefilePath = folder + run.DatasetName + ".shp";
    // Asked before the dialog, because the run later adds fields to this table and writes into it;
    // a read-only file would otherwise stop it after the long computation.
    if (!CheckShapefileWritable(run.ShapefilePath))
        return false;
    run.W1 = run.OutputSet(run.DatasetName + "_w1");
    run.W2 = run.OutputSet(run.DatasetName + "_w2");
    return true;
}

// The workspaces stay open in run beyond this call, so the folders are already held when
// RemoveOldResults deletes from them.
void TZembrolinButton::WaitForOtherRuns(TRun& run)
{
    // The output folder may not exist yet; if it does, it may be a link that other parcels share.
    run.ParcelWorkspace = OpenWorkspace(run.WorkspacePath);
    if (DirectoryExists(run.OutputDir))
        run.OutputWorkspace = OpenWorkspace(run.OutputDir);
    // The host refuses parcels that the other run has changed: learn that before its results go.
    run.SelectedParcels();
}

void TZembrolinButton::RemoveOldResults(const TRun& run)
{
    RemoveSets(run, run.W1, run.W2);
}

bool TZembrolinButton::CheckShapefileWritable(const std::string& path)
{
    // A file that does not exist passes, since not every shapefile has all of these. The first
    // read-only one ends the check.
    for (const char* extension : ShapefileExtensions) {
        const std::string file = ChangeFileExt(path, extension);
        if (FileExists(file) && FileIsReadOnly(file))
            return Refuse(Format(MsgFileWriteProtected, file));
    }
    return true;
}

// A file that cannot be deleted is reported and the loop goes on, so one locked file does not keep
// the others. Missing files are neither counted nor reported.
int TZembrolinButton::DeleteShapefile(const std::string& path)
{
    int deleted = 0;
    for (const char* extension : ShapefileExtensions) {
        const std::string file = ChangeFileExt(path, extension);
        if (!FileExists(file))
            continue;
        if (DeleteFile(file))
            ++deleted;
        else
            Alert(Format(MsgFileCannotBeDeleted, file));
    }
    return deleted;
}

TComPtr<ILayer> TZembrolinButton::FindFeatureLayer(const TComPtr<IMap>& map,
                                                   const std::string& name)
{
    const TComPtr<IUID> uid = CreateComObject(CoUID).As<IUID>();
    // The identifier of IFeatureLayer acts as a filter, so the host lists feature layers and no
    // others. The true below makes it look inside group layers too.
    OleCheck(uid->SetValue(Widen(IFeatureLayer::Iid.Text())));
    const TComPtr<IEnumLayer> layers = OleCheck(map->Layers(uid, true));
    OleCheck(layers->Reset());
    while (TComPtr<ILayer> layer = OleCheck(layers->Next()))
        if (OleCheck(layer->Name()) == Widen(name))
            return layer;
    return {};
}

void TZembrolinButton::RemoveSets(const TRun& run, const TOutputSet& first,
                                  const TOutputSet& second)
{
    // The layers go first: a layer left in the map would refer to files that are no longer there.
    for (const TOutputSet* set : {&first, &second})
        if (const TComPtr<ILayer> layer = FindFeatureLayer(run.Map, set->Name))
            OleCheck(run.Map->DeleteLayer(layer));
    DeleteShapefile(first.Path);
    DeleteShapefile(second.Path);
}

} // namespace zembrolin
