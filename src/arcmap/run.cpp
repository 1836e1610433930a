#include "arcmap/run.h"

#include "platform/paths.h"
#include "ui/forms/wait_form.h"

namespace zembrolin {

TOutputSet TRun::OutputSet(const std::string& name) const
{
    return {name, IncludeTrailingPathDelimiter(OutputDir) + name + ".shp"};
}

TComPtr<IFeatureCursor> TRun::SelectedParcels() const
{
    return OleCheck(ParcelSelectionSet->Search({}, false)).As<IFeatureCursor>();
}

int TRun::FindParcelField(std::string_view name) const
{
    return OleCheck(ParcelLayer.As<ILayerFields>()->FindField(Widen(name)));
}

void TRun::ShowStep(const std::string& text)
{
    StepText = text;
    ArcWaitForm->Label2->setText(DisplayText("... " + text + " ..."));
    ArcWaitForm->Repaint();
}

} // namespace zembrolin
