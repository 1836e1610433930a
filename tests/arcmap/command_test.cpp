/*
 * Clicks the toolbar command in a simulated host and checks what the user hears and sees, the
 * figures in the parcel table, the map's layers and the files left behind. The fixture connects
 * the button to the host, records status, refreshes and notifier events, and each click hands back
 * its events and clears them for the next. Click has an operator at hand for the dialog, while
 * ClickAlone leaves the dialog to the test. Output names carry a click number that starts at 1,
 * and several tests plant files under the number that comes next.
 */
#include "arcmap/button.h"
#include "host/model/folder_lock.h"
#include "host/model/host.h"
#include "host/unattended/operator.h"
#include "platform/format.h"
#include "support/process.h"
#include "support/qt_fixture.h"
#include "support/recording_notifier.h"
#include "support/scratch.h"
#include "support/test_land.h"
#include "ui/forms/wait_form.h"

#include <QLabel>
#include <QTimer>

#include <future>
#include <thread>

namespace zembrolin {
namespace {

using namespace testing;
using host::TFeatureLayer;

/// A layer that is no feature layer.
class TPictureLayer : public TComObject<ILayer> {
    TComResult<TWideString> Name() override { return u"picture"; }
    HResult SetName(const TWideString&) override { return E_FAIL; }
};

/// Polygons that are stored nowhere, with the selection of another layer.
class TMemoryLayer final
    : public TComObject<ILayer, IFeatureLayer, IFeatureSelection, IFeatureClass> {
public:
    explicit TMemoryLayer(TComPtr<TFeatureLayer> model) : FModel(std::move(model)) {}

    TComResult<TWideString> Name() override { return u"memory"; }
    HResult SetName(const TWideString&) override { return E_FAIL; }
    TComResult<TComPtr<IFeatureClass>> FeatureClass() override { return this; }
    HResult SetFeatureClass(const TComPtr<IFeatureClass>&) override { return E_FAIL; }
    HResult SetSelectable(bool) override { return E_FAIL; }
    // The selection is the model's own, so a test changes it through Parcels->FSelection.
    TComResult<TComPtr<ISelectionSet>> SelectionSet() override { return FModel->SelectionSet(); }
    HResult SetSelectionSet(const TComPtr<ISelectionSet>&) override { return E_FAIL; }
    TComResult<TGeometryType> ShapeType() override { return Type; }

    // Holds a result and not a bare type, so that a test can also put a failure here.
    TComResult<TGeometryType> Type = TGeometryType::esriGeometryPolygon;

private:
    TComPtr<TFeatureLayer> FModel;
};

/// Checks, after all else is gone, that no object is still referred to.
struct TLeakCheck {
    ~TLeakCheck() { EXPECT_EQ(ModuleObjectCount, 0); }
};

/// Another run, which has its turn in the folder now, and does its last step a little later.
std::future<void> RunForAWhile(const std::string& folder, std::function<void()> lastStep)
{
    // The lock is taken on the caller's thread, so the folder is already held when this returns
    // and a click made next has to wait.
    auto turn = std::make_unique<host::TFolderLock>(folder);
    return std::async(std::launch::async,
                      [turn = std::move(turn), lastStep = std::move(lastStep)]() mutable {
                          std::this_thread::sleep_for(std::chrono::milliseconds(300));
                          lastStep();
                          // Gives the folder back right after the last step; otherwise the lock
                          // could last as long as the stored callable, which may be until the
                          // future is gone.
                          turn.reset();
                      });
}

class Command : public TQtFixture {
protected:
    Command()
    {
        Parcels->FSelection = {TTestLand::InForest, TTestLand::AroundTree};
        Host.Application().OnStatusMessage = [this](const std::string& text) { Status = text; };
        Host.Map().OnRefresh = [this] { Refreshed = true; };
        OleCheck(Button->OnCreate(&Host.Application()));
    }

    /// Clicks, calculates, and checks what must hold however the run went. Returns what the user
    /// heard and saw.
    std::vector<std::string> Click()
    {
        const host::TOperator user(false, [](const std::string&) {});
        return ClickAlone();
    }

    // For tests that answer the dialog themselves, or expect none.
    std::vector<std::string> ClickAlone()
    {
        // A refused or failed run also returns S_OK, sets the final status and refreshes the map;
        // only the recorded events tell it from a good one.
        EXPECT_EQ(Button->OnClick(), S_OK);
        // Taking the values out resets them, so a second click cannot pass on what the first one
        // left.
        EXPECT_EQ(std::exchange(Status, ""), MsgCalculationDone);
        EXPECT_TRUE(std::exchange(Refreshed, false));
        EXPECT_THAT(QApplication::topLevelWidgets(), IsEmpty());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        return std::exchange(Notifier.Events, {});
    }

    // Holds only while no run in the test has got as far as creating the output folder.
    void ExpectRefusal(const std::string& message)
    {
        EXPECT_THAT(Click(), ElementsAre("beep", "message: " + message));
        EXPECT_FALSE(std::filesystem::exists(Land.OutputDir()));
    }

    std::vector<std::string> LayerNames() const
    {
        std::vector<std::string> names;
        for (const TComPtr<TFeatureLayer>& layer : Host.Map().Items())
            names.push_back(layer->FName);
        return names;
    }

    // Members are destroyed in reverse order, so as the first one this checks after the button,
    // the layer and the host have let go of their objects.
    TLeakCheck LeakCheck;
    TScopedVariable Locale{"LC_ALL", "de_CH.UTF-8"};
    TRecordingNotifier Notifier;
    TScratchDir Dir;
    TTestLand Land{std::filesystem::canonical(Dir.Path())};
    host::THost Host;
    TComPtr<TFeatureLayer> Parcels = Host.OpenShapefile(Land.ParcelPath());
    TComPtr<ICommand> Button = MakeCom<TZembrolinButton>();
    std::string Status;
    bool Refreshed = false;
};

TEST_F(Command, WithoutAnApplicationAClickDoesNothing)
{
    // An object that is no application is taken without a sound, and the click then does nothing.
    // Click() would not do here, as it expects a final status and a refresh.
    EXPECT_EQ(Button->OnCreate(MakeCom<TPictureLayer>()), S_OK);
    EXPECT_EQ(Button->OnClick(), S_OK);
    EXPECT_THAT(Notifier.Events, IsEmpty());
    EXPECT_FALSE(Refreshed);

    // A null pointer, in contrast, is reported at once, though the result is still S_OK.
    EXPECT_EQ(Button->OnCreate({}), S_OK);
    EXPECT_THAT(Notifier.Events, ElementsAre("beep", "message: No application found"));
}

TEST_F(Command, RefusesALayerThatItCannotWorkOn)
{
    // A reference into the document, so each assignment below changes what the next click finds
    // selected.
    TComPtr<ILayer>& selected = Host.Document().FSelectedLayer;
    selected = {};
    ExpectRefusal(MsgNoLayerSelected);
    selected = MakeCom<TPictureLayer>();
    ExpectRefusal(MsgNotFeatureLayer);

    // From here on the reasons to refuse add up, and each new message must win over the earlier
    // ones: the type is tested before the selection, and the selection before the access to the
    // dataset.
    const auto memory = MakeCom<TMemoryLayer>(Parcels);
    selected = memory;
    ExpectRefusal(MsgNoDatasetAccess);
    Parcels->FSelection.clear();
    ExpectRefusal(MsgNoFeatureSelected);
    memory->Type = TGeometryType::Other;
    ExpectRefusal(MsgNoPolygonLayer);
}

TEST_F(Command, RefusesParcelsWithAReadOnlyFileAndNamesTheFirst)
{
    WriteFile(Land.ParcelPath(".shp.xml"), "");
    // The first file stays read-only in the second round, so naming .dbf then shows that it is
    // looked at before .shp.xml.
    for (const char* extension : {".shp.xml", ".dbf"}) {
        MakeReadOnly(Land.ParcelPath(extension));
        ExpectRefusal(Format(MsgFileWriteProtected, Land.ParcelPath(extension)));
    }
}

TEST_F(Command, AnErrorBeforeTheDialogEndsTheRun)
{
    const auto memory = MakeCom<TMemoryLayer>(Parcels);
    // SafeCall turns the exception into a failed result, which the layer returns as its shape
    // type; the text must get through to the message.
    memory->Type = SafeCall([] { throw std::runtime_error("no type"); });
    Host.Document().FSelectedLayer = memory;
    ExpectRefusal("Error in Zembrolin (1st. part), Error message\rno type");
}

TEST_F(Command, TheDialogGetsTheWidenedExtentAndCancellingIsSilent)
{
    const std::string table = ReadFile(Land.ParcelPath(".dbf"));
    Parcels->FSelection = {TTestLand::OverTheEdge, TTestLand::Open};
    // The dialog blocks inside OnClick and runs its own event loop, so the timer set beforehand
    // fires once it is open.
    QTimer::singleShot(0, [] {
        QWidget* dialog = QApplication::activeModalWidget();
        EXPECT_EQ(dialog->findChild<QLabel*>("lblXextent")->text(), "x: 500030 - 500107");
        EXPECT_EQ(dialog->findChild<QLabel*>("lblYExtent")->text(), "y: 200997 - 201038");
        dialog->close();
    });
    EXPECT_THAT(ClickAlone(), IsEmpty());
    EXPECT_EQ(ReadFile(Land.ParcelPath(".dbf")), table);
}

TEST_F(Command, ASecondClickReplacesFiguresAndWoodAndLeavesNothingElse)
{
    // The run has to make the layer selectable again by itself.
    Parcels->FSelectable = false;
    EXPECT_THAT(Click(), IsEmpty());
    EXPECT_THAT(ReadFigures(Land)[TTestLand::AroundTree], ElementsAre(400, 45, 11));
    EXPECT_TRUE(Parcels->FSelectable);

    // The radius is 0 * height + 5 = 5, a crown of about 78.5. Of the parcel's 400 that is a
    // little under 20 percent, hence 78 and 20 below.
    Land.WriteSettings("Tree radius parameter 0=5\nTree radius parameter 1=0");
    Parcels->FSelection = {TTestLand::AroundTree};
    QTimer::singleShot(0, [&] { Parcels->FSelection.clear(); }); // a host may lose it on the way
    EXPECT_THAT(Click(), ElementsAre("message: " + MsgNoPolygons));

    EXPECT_THAT(ReadFigures(Land)[TTestLand::AroundTree], ElementsAre(400, 78, 20));
    // Not selected in the second click, so its figures from the first one must stay.
    EXPECT_THAT(ReadFigures(Land)[TTestLand::InForest], ElementsAre(400, 400, 100));
    EXPECT_THAT(LayerNames(), ElementsAre("parcels", "parcels_wood"));
    // One shape, as the wood of the second click replaces that of the first and is not added to
    // it.
    EXPECT_EQ(Host.Map().Items().back()->Class()->Data().Shapes.Count(), 1);
    // The selection lost behind the dialog is back, so the run must have kept its own note of it.
    EXPECT_THAT(Parcels->FSelection, ElementsAre(TTestLand::AroundTree));
    // The set of the first click, parcels_w1, must be gone, and so must the tools' intermediate
    // files.
    EXPECT_THAT(Land.OutputFiles(),
                Each(AnyOf(StartsWith("parcels_w2."), StartsWith("parcels_wood."))));
}

TEST_F(Command, TheWaitWindowShowsEachStep)
{
    struct : QObject {
        bool eventFilter(QObject* target, QEvent* event) override
        {
            // Notes each text once, in the order of its first painting. Returning false lets the
            // event go on, so the window is still painted.
            if (event->type() == QEvent::Paint && target == ArcWaitForm.get())
                for (const QLabel* label : ArcWaitForm->findChildren<QLabel*>())
                    if (const std::string text = label->text().toStdString();
                        std::ranges::count(Texts, text) == 0)
                        Texts.push_back(text);
            return false;
        }

        std::vector<std::string> Texts;
    } painted;
    qApp->installEventFilter(&painted);
    Host.Map().OnRefresh = [&] {
        // This handler replaces the fixture's, so it must set the flag that ClickAlone checks.
        Refreshed = true;
        // The map may also be refreshed when the window is not there.
        if (ArcWaitForm) {
            EXPECT_EQ(ArcWaitForm->windowTitle().toStdString(), MsgWaitCaption);
        }
    };
    Click();

    const auto step = [](const std::string& text) { return "... " + text + " ..."; };
    // Since repeats are dropped, the empty text in last place means that no label was empty before
    // the steps were over.
    EXPECT_THAT(painted.Texts,
                ElementsAre(MsgArcMapBusy, step(MsgStepAddFields), MsgPleaseWait,
                            step(MsgStepMerge), step(MsgStepDissolve), step(MsgStepIntersect),
                            step(MsgStepCalcAreas), step(MsgStepCleanUp), ""));
}

TEST_F(Command, AnOldSetThatCannotBeDeletedIsNotTakenForThisRuns)
{
    Click();
    // The second click has number 2, so these are the names it wants for its own set.
    for (const char* extension : {"shp", "shx", "dbf"})
        MakeReadOnly(Land.OutputDir() + "parcels_w2." + extension);
    Land.WriteSettings(NoCrowns);

    EXPECT_THAT(Click(), Contains("message: " + Format(MsgFileCannotBeDeleted,
                                                       Land.OutputDir() + "parcels_w2.shx")));
    // The first click found wood here. Zeros show that the new settings counted and not an old
    // set.
    EXPECT_THAT(ReadFigures(Land)[TTestLand::AroundTree], ElementsAre(400, 0, 0));
}

TEST_F(Command, WaitsItsTurnBeforeItDeletesAndKeepsItToTheEnd)
{
    // Creates the output folder, which has to exist before it can be locked below.
    Click();
    // The output folder may be a link that other parcels share, so each of the two must do.
    for (const std::string& folder : {Dir / "Parcels", Land.OutputDir()}) {
        SCOPED_TRACE(folder);
        const auto isFree = [&] {
            // Tries the lock from a process of its own and gives up at once if it is held, which
            // makes the exit status nonzero.
            return RunProcess({"flock", "--nonblock", folder, "true"}).ExitStatus == 0;
        };
        const std::string woods = Land.OutputDir() + "parcels_w1.shp";
        WriteFile(woods, "of the other run");
        // Checked at the end of the other run's turn: had the click deleted before waiting, the
        // text would be gone.
        const auto otherRun =
            RunForAWhile(folder, [&] { EXPECT_TRUE(ReadFile(woods) == "of the other run"); });
        Host.Map().OnRefresh = [&] {
            Refreshed = true;
            // At a refresh the run must still hold the folder; after the click it must be free
            // again.
            EXPECT_FALSE(isFree());
        };

        EXPECT_THAT(Click(), IsEmpty());
        otherRun.wait();
        EXPECT_TRUE(isFree());
    }
}

TEST_F(Command, ATableThatTheRunBeforeItChangedIsRefusedWithThatRunsResultsKept)
{
    const std::string before = ReadFile(Land.ParcelPath(".dbf"));
    Click();
    const std::string woods = Land.OutputDir() + "parcels_w1.shp";
    // Puts back the table from before the first click while the second one waits. The future is
    // declared after the strings its step refers to, so its destructor waits while they still
    // exist.
    const auto otherRun = RunForAWhile(Dir / "Parcels", [&] {
        WriteFile(woods, "of the other run");
        WriteFile(Land.ParcelPath(".dbf"), before);
    });

    EXPECT_THAT(Click(), ElementsAre("beep", HasSubstr("parcels.dbf\" was changed by another")));
    EXPECT_TRUE(ReadFile(woods) == "of the other run");
    EXPECT_EQ(ReadFile(Land.ParcelPath(".dbf")), before);
}

TEST_F(Command, ShapesThatAnotherProgramChangesEndTheRunWithTheTableUntouched)
{
    Click();
    const std::string table = ReadFile(Land.ParcelPath(".dbf"));
    // The same size of file, and for the first parcel four times the area.
    std::string shapes = ReadFile(Land.ParcelPath());
    const TTestLand edited(Dir / "edited");
    edited.WriteParcels({{Land.Plot(0, 0, 40, 40)}});
    // A shapefile's header takes 100 bytes, so this is the first record. The new one, 40 * 40 =
    // 1600 against 400, is as long as the old, so the records behind it stay in place.
    const std::string record = ReadFile(edited.ParcelPath()).substr(100);
    shapes.replace(100, record.size(), record);
    const auto refusal = HasSubstr("parcels.shp\" was changed by another program");

    QTimer::singleShot(0, [&] { WriteFile(Land.ParcelPath(), shapes); }); // behind the dialog
    EXPECT_THAT(Click(), ElementsAre("beep", refusal));
    // Now the file differs from the start, so the refusal comes before the dialog, in the first
    // part.
    EXPECT_THAT(Click(), ElementsAre("beep", AllOf(HasSubstr("1st. part"), refusal)));
    EXPECT_EQ(ReadFile(Land.ParcelPath(".dbf")), table);
}

TEST_F(Command, AFailingToolKeepsTheFiguresAndTheNextRunRecovers)
{
    Click();
    const std::vector<TFigureRow> figures = ReadFigures(Land);
    Land.WriteSettings("Tree radius parameter 0=5");

    // A folder in the place of its output stops a tool. Each click has the next number.
    for (const auto& [output, tool] : {std::pair{"Merged2.shp", MsgToolMerge},
                                       {"Dissolved3.shp", MsgToolDissolve},
                                       {"parcels_wood.shp", MsgToolIntersect}}) {
        const std::string obstacle = Land.OutputDir() + output;
        std::filesystem::remove(obstacle);
        // With a file in it, the folder cannot be removed like a plain file.
        WriteFile(obstacle + "/file", "");
        const std::string start =
            Format("message: Fehler im Geoprocessor, %s, Fehlermeldung: \r", tool);
        EXPECT_THAT(Click(), ElementsAre("beep", AllOf(StartsWith(start), HasSubstr(output))));
        // The new radius would change the figures, so equality shows that the failed run wrote
        // none.
        EXPECT_EQ(ReadFigures(Land), figures);
        std::filesystem::remove_all(obstacle);
    }

    // Counting from 1 again, the fourth click finds what the failed intersection left.
    OleCheck(Button->OnCreate(&Host.Application()));
    for (int click = 1; click <= 4; ++click)
        EXPECT_THAT(Click(), IsEmpty());
    EXPECT_NE(ReadFigures(Land), figures);
    EXPECT_THAT(LayerNames(), ElementsAre("parcels", "parcels_wood"));
    EXPECT_THAT(Land.OutputFiles(), Each(StartsWith("parcels_w")));
}

TEST_F(Command, AFailureOutsideTheToolsNamesItsStep)
{
    std::filesystem::create_directory(Land.OutputDir());
    // The folder above the output takes no new files, while the table itself stays writable. So
    // the early test for read-only files passes and the error comes at the step that adds the
    // fields.
    MakeReadOnly(Land.OutputDir() + "..");
    EXPECT_THAT(Click(), Contains(AllOf(HasSubstr("parcels.dbf"),
                                        EndsWith("\r(... " + MsgStepAddFields + " ... )"))));
}

} // namespace
} // namespace zembrolin
