/*
 * Runs the whole dialog against a small height tile on disk and checks texts, focus, saved
 * settings, message boxes and result codes. Show blocks in the form's own event loop, so a test
 * hands it a script that a timer starts once the loop runs and that must end the showing.
 * Meanwhile an event filter on the application deals with other dialogs: it closes message boxes
 * with Return and passes the rest to Answer, noting each in Boxes. The scratch directory lasts for
 * the whole test, so settings saved in one showing meet the next.
 */
#include "platform/files.h"
#include "support/qt_fixture.h"
#include "support/scratch.h"
#include "terrain/height_grid.h"
#include "ui/forms/interface_form.h"
#include "ui/forms/screen_cursor.h"
#include "ui/forms/windowed_notifier.h"
#include "ui/messages/catalogue.h"

#include <QMessageBox>
#include <QRadioButton>
#include <QTimer>

#include <filesystem>

namespace zembrolin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Works the dialog as a person would, on 30 by 30 m of tile 1021-44.
struct Dialog : TQtFixture, QObject {
    Dialog()
    {
        std::filesystem::create_directories(Dir / "MNA_Laser/MNH");
        // The folder name with <b> shows whether a path is taken for rich text.
        std::filesystem::create_directories(Dir / "<b>project");
        WriteAsciiGrid(THeightGrid({512000, 280030, 31, 31}, 10), TileFile);
        qApp->installEventFilter(this);
    }

    /// Shows a new dialog, in which the script must end the showing, and returns its result.
    int Show(const std::function<void()>& script, int west = 512000, int size = 30)
    {
        Form = std::make_unique<TInterfaceForm>();
        Form->FXMin = west;
        Form->FXMax = west + size;
        Form->FYMin = 280030 - size;
        Form->FYMax = 280030;
        Form->FShapefileName = Dir / "<b>project/parcels.shp";
        Form->FArcGisVersion = 9.1;
        // Queued before ShowModal blocks, and run by its event loop. The references it holds stay
        // valid, as Show is still waiting while the script runs.
        QTimer::singleShot(0, [&] {
            EXPECT_TRUE(QTest::qWaitForWindowActive(Form.get()));
            script();
            EXPECT_FALSE(Form->isVisible());
            // Ends the loop even if the script left the form open, so that a failed test does not
            // hang.
            Form->hide();
        });
        Form->ShowModal();
        EXPECT_EQ(ScreenCursor(), crDefault);
        return Form->FResult;
    }

    /// Notes and closes every box, and has Answer deal with the question.
    bool eventFilter(QObject* target, QEvent* event) override
    {
        auto* window = qobject_cast<QDialog*>(target);
        // The Show event comes before the box waits for input, so the reply is put off to its
        // event loop. With window as context, the call is dropped if the box is gone by then.
        if (window && window != Form.get() && event->type() == QEvent::Show)
            QTimer::singleShot(0, window, [this, window] {
                auto* box = qobject_cast<QMessageBox*>(window);
                Boxes.push_back(box ? box->text().toStdString() : "?");
                // A test that expects a question must have set Answer, as calling an empty
                // std::function throws.
                box ? QTest::keyClick(box, Qt::Key_Return) : Answer(*window);
            });
        return false;
    }

    // Finds a control by its object name, so renaming one in the form means renaming it here.
    template <class T = QWidget>
    T* Find(const char* name) const
    {
        return Form->findChild<T*>(name);
    }

    void Click(const char* name) const { QTest::mouseClick(Find(name), Qt::LeftButton); }
    QString Text(const char* name) const { return Find(name)->property("text").toString(); }
    QString Choice(const char* name) const { return Find<QComboBox>(name)->currentText(); }

    void ChooseFileType(int index) const
    {
        QTest::keyClick(Find("rgNhmFiletype")->findChildren<QRadioButton*>()[index], Qt::Key_Space);
    }

    // Destruction runs upwards, so the form goes before the directory, the notifier and the locale
    // that it works with.
    TScopedVariable Locale{"LC_ALL", "fr_FR.UTF-8"};
    TWindowedNotifier Notifier;
    TNotifierScope Scope{Notifier};
    TScratchDir Dir;
    std::string TileFile = Dir / "MNA_Laser/MNH/102144_dhm_grid1.txt";
    std::string SettingsFile = Dir / "<b>project/zembrolin.ini";
    std::unique_ptr<TInterfaceForm> Form;
    std::vector<std::string> Boxes;
    std::function<void(QDialog&)> Answer;
};

TEST_F(Dialog, OpensOnTheExtentAndRunsToItsResultCode)
{
    const int result = Show([&] {
        EXPECT_EQ(Text("lblTopLeftMapNr"), "Coin gauche à haut: Tuile No 102144");
        // The zero-width space lets the label break a long list after a comma.
        EXPECT_EQ(Text("lblTiles"), "Tuiles 1021-44,\u200B");
        EXPECT_EQ(Find<QLabel>("lblShapeName")->textFormat(), Qt::PlainText);
        EXPECT_EQ(Text("edTreeRadiusParam1"), "0,1117");
        // Return in this edit leaves the form open; a second one, sent to the widget that then has
        // the focus, ends the showing with a run.
        QTest::keyClick(Find("edtNhmDir"), Qt::Key_Return);
        EXPECT_TRUE(Form->isVisible());
        QTest::keyClick(Form->focusWidget(), Qt::Key_Return);
    });
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(FileExists(Dir / "<b>project/Output/parcels_w1.shp"));

    EXPECT_EQ(Show([&] {
                  Type(Find("edtMinWoodedArea"), "730");
                  Click("btnCalculate");
              }),
              2);
    EXPECT_THAT(Boxes, ElementsAre(MsgNoPolygons));
}

TEST_F(Dialog, FitsASmallScreenHoweverManyTilesThereAre)
{
    Show(
        [&] {
            // 70 km each way give several hundred tiles; the label must wrap and not widen the
            // form.
            EXPECT_GT(Text("lblTiles").count(','), 300);
            EXPECT_LE(Find("lblTiles")->width(), Form->width());
            EXPECT_LT(Form->width(), 640);
            EXPECT_LT(Form->height(), 700);
            Click("btnCancel");
        },
        512000, 70000);
}

TEST_F(Dialog, PaintsProgressAtOnceAndShowsAnExceptionInABox)
{
    // Fails from inside a run, at its first status text, after checking that the text was painted
    // before the call returned.
    struct TFailingNotifier : TWindowedNotifier, QObject {
        void SetStatusText(TStatusBar* bar, const std::string& text, bool paintNow) override
        {
            // Empties the trace, so that what is found afterwards was painted during the call.
            Painted.clear();
            TWindowedNotifier::SetStatusText(bar, text, paintNow);
            EXPECT_EQ(Painted, "Tuile 1 ligne 0, 0%");
            EXPECT_EQ(ScreenCursor(), crHourGlass);
            throw std::runtime_error("unforeseen");
        }

        bool eventFilter(QObject* label, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                Painted = label->property("text").toString();
            return false;
        }

        QString Painted;
    } failing;
    const TNotifierScope scope(failing);

    const int result = Show([&] {
        Find("StatusBar1")->findChild<QLabel*>()->installEventFilter(&failing);
        Click("btnCalculate");
        EXPECT_EQ(ScreenCursor(), crDefault);
        Click("btnCancel");
    });
    EXPECT_EQ(result, ResultFailed);
    EXPECT_THAT(Boxes, ElementsAre("unforeseen"));
}

TEST_F(Dialog, TabVisitsTheControlsFromTopToBottom)
{
    QStringList stops;
    Show([&] {
        for (int i = 0; i < 15; ++i) {
            QTest::keyClick(Form->focusWidget(), Qt::Key_Tab);
            const QWidget* stop = Form->focusWidget();
            // A part such as a radio button may have no name of its own; its parent's then stands
            // for it.
            stops << (stop->objectName().isEmpty() ? stop->parent() : stop)->objectName();
        }
        Click("btnCancel");
    });
    EXPECT_EQ(stops.join(' '),
              "btnCancel btnResetDefaultParameters edtMinTreeHeight edTreeRadiusParam1 "
              "edTreeRadiusParam0 edNumCirclePoints edtMinClearingArea edtMinWoodedArea "
              "rgNhmFiletype edtNhmDir edtNhmPrefix cmbNhmSeparator edtNhmSuffix cmbNhmFileExt "
              "btnCalculate");
}

TEST_F(Dialog, TheFirstInvalidNumberGetsTheFocusAndNoneIsSaved)
{
    WriteFile(SettingsFile,
              "[Parameters]\nMinimum wooded area=300\nNumber of points in circle=24\n");
    // 3,5 is no integer and 3600000000 exceeds the largest int, 2147483647. The wooded area is
    // wrong too, but the focus goes to the earlier control.
    for (const char* points : {"3,5", "3600000000"}) {
        SCOPED_TRACE(points);
        const int result = Show([&] {
            Type(Find("edNumCirclePoints"), points);
            Type(Find("edtMinWoodedArea"), "many");
            Click("btnCalculate");
            EXPECT_EQ(Form->focusWidget(), Find("edNumCirclePoints"));
            QTest::keyClick(Form->focusWidget(), Qt::Key_Escape);
        });
        EXPECT_EQ(result, ResultFailed);
        EXPECT_THAT(std::exchange(Boxes, {}), ElementsAre(MsgInvalidNumber));
        // Still the values from the file: one bad number keeps the others from being saved.
        const TSettings saved = ReadSettings(Dir / "<b>project");
        EXPECT_EQ(saved.MinWoodedArea, 300);
        EXPECT_EQ(saved.NumCirclePoints, 24);
    }
}

TEST_F(Dialog, OnlyYesGoesOnWithoutTheMissingTiles)
{
    DeleteFile(TileFile);
    const auto click = [](const char* name) {
        return
            [name](QDialog& q) { QTest::mouseClick(q.findChild<QWidget*>(name), Qt::LeftButton); };
    };
    // The three refusals come first and must leave the form open; Yes ends it.
    const std::function<void(QDialog&)> answers[] = {
        click("btnNo"), [](QDialog& q) { QTest::keyClick(&q, Qt::Key_Escape); },
        [](QDialog& q) { q.close(); }, click("btnYes")};
    const int result = Show([&] {
        for (const auto& answer : answers) {
            EXPECT_TRUE(Form->isVisible());
            Answer = [&](QDialog& question) {
                EXPECT_TRUE(
                    question.findChild<QLabel*>("lblMessage")
                        ->text()
                        .startsWith("Seulement 0 de 1 fichiers MNH sont disponibles.\nUtiliser"));
                answer(question);
            };
            Click("btnCalculate");
        }
    });
    EXPECT_EQ(result, 4);
    EXPECT_EQ(std::count(Boxes.begin(), Boxes.end(), "?"), 4);
}

TEST_F(Dialog, AFailedRunKeepsWhatWasTypedAndIgnoresWhatWasPressedMeanwhile)
{
    const std::string good = ReadFile(TileFile);
    const int result = Show([&] {
        // Above the 10 that the tile is made with, so the last run finds nothing. Its result 4,
        // where the default settings give 1, shows that the typed value outlived the two failures.
        Type(Find("edtMinTreeHeight"), "11");
        for (const char* bad : {"ncols 0", "ncols many"}) {
            WriteFile(TileFile, bad);
            // Fires while the run below is under way, in an event loop that the run itself enters.
            // The presses and the close must then have no effect.
            QTimer::singleShot(0, [&] {
                Click("btnCalculate");
                Click("btnCancel");
                Form->close();
            });
            // Calls click directly, which returns only when the run is over.
            Find<QPushButton>("btnCalculate")->click();
            EXPECT_TRUE(Form->isVisible());
            EXPECT_EQ(Form->FResult, ResultFailed);
        }
        WriteFile(TileFile, good);
        Click("btnCalculate");
    });
    EXPECT_EQ(result, 4);
    EXPECT_THAT(Boxes, ElementsAre(HasSubstr("lecture"), MsgNoPolygons, MsgNoPolygons,
                                   HasSubstr("many"), MsgNoPolygons, MsgNoPolygons));
}

TEST_F(Dialog, CancelSavesTheSettingsAndResetBringsBackTheDefaults)
{
    const int result = Show([&] {
        Type(Find("edtMinTreeHeight"), "3,25");
        Type(Find("edtMinWoodedArea"), "1500");
        ChooseFileType(1);
        QTest::keyClick(Find("cmbNhmSeparator"), Qt::Key_Down);
        Type(Find("edtNhmPrefix"), "mnh_");
        EXPECT_EQ(Text("lblNhmExample"), "Exemple: mnh_1021-44_dhm_grid1.flt");
        Click("btnCancel");
    });
    EXPECT_EQ(result, ResultNotRun);
    EXPECT_THAT(ReadFile(SettingsFile), HasSubstr("Minimum tree height=3,25\r\n"));

    Show([&] {
        EXPECT_EQ(Text("edtMinTreeHeight"), "3,25");
        EXPECT_EQ(Text("edtMinWoodedArea"), "1\u202F500");
        // Spelt like the folder on disk; the default has a small l, which Reset brings back below.
        EXPECT_EQ(Text("edtNhmDir"), "MNA_Laser\\MNH");
        EXPECT_EQ(Text("lblNhmExample"), "Exemple: mnh_1021-44_dhm_grid1.flt");
        EXPECT_FALSE(Find("cmbNhmFileExt")->isEnabled());

        Click("btnResetDefaultParameters");
        EXPECT_EQ(Text("edtMinTreeHeight"), "2,00");
        EXPECT_EQ(Text("edtNhmDir"), "MNA_laser\\MNH");
        EXPECT_EQ(Text("lblNhmExample"), "Exemple: 102144_dhm_grid1.txt");
        Form->close();
    });
}

TEST_F(Dialog, ATypedSeparatorAndExtensionServeOneShowing)
{
    std::filesystem::rename(TileFile, Dir / "MNA_Laser/MNH/1021+44_dhm_grid1.xyz");
    // The form answers these two numbers with an empty separator and .txt.
    WriteFile(SettingsFile, "[Files]\nfile type=7\nNHM separator=5");
    // The second turn shows that nothing typed came back: a separator that is not in the list is
    // saved as -1.
    for (int showing = 0; showing < 2; ++showing) {
        const int result = Show([&] {
            EXPECT_EQ(Choice("cmbNhmSeparator") + Choice("cmbNhmFileExt"), ".txt");
            Type(Find("cmbNhmSeparator"), "+");
            Click("btnResetDefaultParameters");
            EXPECT_EQ(Choice("cmbNhmSeparator"), "");
            Type(Find("cmbNhmSeparator"), "+");
            Type(Find("cmbNhmFileExt"), ".xyz");
            Click("btnCalculate");
        });
        EXPECT_EQ(result, 1);
        EXPECT_THAT(ReadFile(SettingsFile), HasSubstr("NHM separator=-1"));
    }
}

TEST_F(Dialog, WithoutAMosaicOrAWritableFolderItStillOpensAndCloses)
{
    WriteFile(SettingsFile, "");
    MakeReadOnly(SettingsFile);
    const int result = Show(
        [&] {
            // A west edge of 100 lies far from the tiles, so there is no file name to show.
            EXPECT_EQ(Text("lblNhmExample"), "Exemple: ");
            Click("btnCalculate");
            Click("btnCancel");
        },
        100);
    EXPECT_EQ(result, ResultFailed);
    // A single box, though both buttons were pressed.
    EXPECT_THAT(Boxes, ElementsAre(testing::StartsWith(MsgIniWriteError + "\n" + MsgErrorMessage)));
}

} // namespace
} // namespace zembrolin
