/*
 * Takes one click from the selected parcels to the finished table. OnClick creates a TRun and
 * passes it through RunFirstPart, RunParameterDialog and RunSecondPart. Each part fills in what
 * the next one reads, and a false result ends the chain. Finalize follows whether the chain
 * finished, stopped early or threw. FApplication, set in OnCreate, is the way into the host, and
 * without it the first part refuses to start.
 */
#include "arcmap/button.h"

#include "arcmap/classes.h"
#include "arcmap/command_bitmap.h"
#include "platform/rounding.h"
#include "ui/forms/interface_form.h"
#include "ui/forms/screen_cursor.h"
#include "ui/forms/wait_form.h"
#include "ui/messages/notifier.h"

namespace zembrolin {

namespace {

/// The computation traces nothing in the outermost two metres of its extent.
constexpr double ExtentMargin = 2.0;

/// Above 9, the computation writes into the output folder.
constexpr double HostVersion = 9.1;

} // namespace

TZembrolinButton::TZembrolinButton() : TAutoObject(TypeLibrary.ProgId(ZembrolinButton)) {}

TZembrolinButton::~TZembrolinButton() = default;

TComResult<const TBitmap*> TZembrolinButton::Bitmap()
{
    return &CommandBitmap;
}

// FApplication is cleared before the query, so a failed query leaves no earlier host behind. The
// command still exists after the alert, but its clicks end in RunFirstPart.
HResult TZembrolinButton::OnCreate(const TComPtr<IUnknown>& hook)
{
    return Guarded([&] {
        FRunCount = 0;
        FLanguage = SelectLanguage();
        SetLanguage(FLanguage);
        FApplication = {};
        try {
            FApplication = hook.Query<IApplication>();
        } catch (const std::exception&) {
            Alert("No application found");
        }
    });
}

HResult TZembrolinButton::OnClick()
{
    return Guarded([&] {
        // Finalize at the end stands outside the try block: if it throws there, the handler does
        // not run it a second time.
        TRun run;
        try {
            if (RunFirstPart(run) && RunParameterDialog(run))
                RunSecondPart(run);
        } catch (...) {
            Finalize(run);
            throw;
        }
        Finalize(run);
    });
}

bool TZembrolinButton::RunFirstPart(TRun& run)
{
    if (!FApplication)
        return false;
    try {
        run.Document = OleCheck(FApplication->Document()).As<IMxDocument>();
        run.Map = OleCheck(run.Document->FocusMap());
        run.MapView = run.Map.As<IActiveView>();
        // Counted before the checks, so a refused click uses up a number as well. The numbers of
        // temporary files may therefore have gaps.
        ++FRunCount;
        SetScreenCursor(crHourGlass);
        if (!CheckParcelLayer(run))
            return false;
        ComputeSelectionExtent(run);
        if (!ResolveParcelPaths(run))
            return false;
        WaitForOtherRuns(run);
        RemoveOldResults(run);
        return true;
    } catch (const std::exception& error) {
        Alert(std::string("Error in Zembrolin (1st. part), Error message\r") + error.what());
        return false;
    }
}

bool TZembrolinButton::RunParameterDialog(TRun& run)
{
    try {
        FForm = std::make_unique<TInterfaceForm>();
        // Widened first, then rounded outwards: an XMin of 1203.4 becomes 1201.4 and then 1201, an
        // XMax of 1310.2 becomes 1312.2 and then 1313.
        FForm->FXMin = Floor(run.XMin - ExtentMargin);
        FForm->FXMax = Ceil(run.XMax + ExtentMargin);
        FForm->FYMin = Floor(run.YMin - ExtentMargin);
        FForm->FYMax = Ceil(run.YMax + ExtentMargin);
        FForm->FShapefileName = run.ShapefilePath;
        FForm->FArcGisVersion = HostVersion;
        FForm->ShowModal();
        run.DialogResult = FForm->FResult;
    } catch (const std::exception&) {
        run.DialogResult = ResultFailed;
    }
    FForm.reset();
    // An exception and a failed computation share this code and so the same message. A code below
    // ResultFailed ends the run without a message from here.
    if (run.DialogResult == ResultFailed)
        ShowErrorMessage(MsgNhmErrors, 0);
    return run.DialogResult > ResultFailed;
}

void TZembrolinButton::RunSecondPart(TRun& run)
{
    try {
        ArcWaitForm = std::make_unique<TArcWaitForm>();
        ArcWaitForm->show();
        AddResultLayers(run);
        SetScreenCursor(crHourGlass);
        run.ShowStep(MsgStepAddFields);
        EnsureResultFields(run);
        PrepareOutputs(run);
        // On false, RunTool has already closed the wait window and shown the reason.
        if (!RunGeoprocessing(run))
            return;
        UpdateParcelTable(run);
        CleanUp(run);
    } catch (const std::exception& error) {
        // The window is missing if its own construction threw. StepText then names the last step
        // that ShowStep announced, if any.
        if (ArcWaitForm)
            ArcWaitForm->close();
        Alert(error.what() + ("\r(... " + run.StepText + " ... )"));
    }
}

void TZembrolinButton::Finalize(const TRun& run)
{
    SetScreenCursor(crDefault);
    if (ArcWaitForm && ArcWaitForm->isVisible())
        ArcWaitForm->close();
    ArcWaitForm.reset();
    try {
        OleCheck(OleCheck(FApplication->StatusBar())->SetMessage(0, Widen(MsgCalculationDone)));
    } catch (const std::exception&) {
        // The click ends as well without a status bar.
    }
    // Empty when the click ended before RunFirstPart reached the map.
    if (run.MapView)
        OleCheck(run.MapView->Refresh());
}

} // namespace zembrolin
