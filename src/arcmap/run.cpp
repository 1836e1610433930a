/*
 * Opens shapefile folders and gives the parts of a run their common access to output paths,
 * selected parcels, table fields and the wait window.
 */
#include "arcmap/run.h"

#include "platform/com/activation.h"
#include "platform/paths.h"
#include "ui/forms/wait_form.h"

namespace zembrolin {

TComPtr<IFeatureWorkspace> OpenWorkspace(const std::string& folder)
{
    const auto factory = CreateComObject(CoShapefileWorkspaceFactory).As<IWorkspaceFactory>();
    return OleCheck(factory->OpenFromFile(Widen(folder), 0)).As<IFeatureWorkspace>();
}

TOutputSet TRun::OutputSet(const std::string& name) const
{
    return {name, IncludeTrailingPathDelimiter(OutputDir) + name + ".shp"};
}

TComPtr<IFeatureCursor> TRun::SelectedParcels() const
{
    // No filter, and no recycling: each feature read is an object of its own and stays valid after
    // the next one is fetched.
    return OleCheck(ParcelSelectionSet->Search({}, false)).As<IFeatureCursor>();
}

int TRun::FindParcelField(std::string_view name) const
{
    return OleCheck(ParcelLayer.As<ILayerFields>()->FindField(Widen(name)));
}

void TRun::ShowStep(const std::string& text)
{
    // Kept for the error message in RunSecondPart. ArcWaitForm has to exist by now, so steps can
    // be shown only after that method has created it.
    StepText = text;
    ArcWaitForm->Label2->setText(DisplayText("... " + text + " ..."));
    ArcWaitForm->Repaint();
}

} // namespace zembrolin
