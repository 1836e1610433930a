/*
 * Drives the real main window with simulated mouse events, with the plug-in loaded and the test
 * land open. Clicks on the map select parcels, the first toolbar button runs the command, and the
 * tests then look at the written figures, the list of layers and the pixels of the map. Positions
 * are given in the land's coordinates and go through the map's present transform.
 */
#include "host/unattended/operator.h"
#include "host/window/main_window.h"
#include "host/window/map_view.h"
#include "support/qt_fixture.h"
#include "support/scratch.h"
#include "support/test_land.h"

#include <QListWidget>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>

namespace zembrolin::host {
namespace {

using namespace testing;

class MainWindow : public TQtFixture {
protected:
    MainWindow()
    {
        // The plug-in has to be in the host before the window is built on that host, because the
        // tests press its command on the window's toolbar. This is why the window is an optional,
        // filled in here.
        Host.LoadPlugIn(LIBRARY_PATH);
        Window.emplace(Host, Parcels);
        Window->show();
        // The map is the second pane of the splitter. Both pointers belong to the window and hold
        // as long as it does.
        Map = dynamic_cast<TMapView*>(Window->findChild<QSplitter*>()->widget(1));
        Layers = Window->findChild<QListWidget*>();
    }

    /// Where the point of the test land is shown.
    QPoint Position(double x, double y) const
    {
        // Uses the transform of the moment, so a position computed before a zoom or drag shows
        // another point afterwards.
        return Map->ToWidget()
            .map(QPointF(TTestLand::X - 0.5 + x, TTestLand::Y - 0.5 + y))
            .toPoint();
    }

    void ClickAt(double x, double y, Qt::KeyboardModifiers keys = {}) const
    {
        QTest::mouseClick(Map, Qt::LeftButton, keys, Position(x, y));
    }

    bool IsGreenAt(double x, double y) const
    {
        const QColor colour = Map->grab().toImage().pixelColor(Position(x, y));
        // Green must exceed red by more than 20, so white, grey and faint tints do not count.
        return colour.green() > colour.red() + 20;
    }

    /// The middle of a parcel, where its percentage belongs.
    QImage PictureAround(double x, double y) const
    {
        return Map->grab({Position(x, y) - QPoint(10, 10), QSize(20, 20)}).toImage();
    }

    void Calculate(const char* settings) const
    {
        // The settings are written before the click, so that the run it starts finds them, and the
        // operator is there before the click to notice a failure.
        Land.WriteSettings(settings);
        const TOperator user(false, [](const std::string&) {});
        const auto* toolbar = Window->findChild<QToolBar*>();
        QTest::mouseClick(toolbar->widgetForAction(toolbar->actions().at(0)), Qt::LeftButton);
        EXPECT_FALSE(user.SawFailure());
    }

    // Declared first, so the French locale is in force before the host and the window are made and
    // outlasts them both.
    TScopedVariable Locale{"LC_ALL", "fr_CH.UTF-8"};
    TScratchDir Dir;
    TTestLand Land{Dir.Path()};
    THost Host;
    TComPtr<TFeatureLayer> Parcels = Host.OpenShapefile(Land.ParcelPath());
    std::optional<TMainWindow> Window;
    TMapView* Map = nullptr;
    QListWidget* Layers = nullptr;
};

TEST_F(MainWindow, SelectCalculateLookAndCalculateAgain)
{
    // The plain click at 15, 15 replaces this first choice, and the Ctrl clicks add to it, so the
    // parcel at 100, 5 is selected again at the end.
    ClickAt(100, 5);
    ClickAt(15, 15);
    ClickAt(75, 15, Qt::ControlModifier);
    ClickAt(100, 5, Qt::ControlModifier);
    // Taken once the selection is complete, so a difference found later comes from the label and
    // not from the highlight.
    const QImage unlabelled = PictureAround(100, 5);
    Calculate("");

    // 45 of 400 is 11.25 per cent, given as 11.
    EXPECT_THAT(ReadFigures(Land, FrenchFields)[Land.AroundTree], ElementsAre(400, 45, 11));
    EXPECT_EQ(Window->statusBar()->currentMessage(), "Zembrolin: Calcul complet");
    ASSERT_EQ(Layers->count(), 2);
    EXPECT_EQ(Layers->item(1)->text(), "parcels_wood");
    // The result joins the list, but the parcels stay the current layer, so the command can run
    // again at once.
    EXPECT_EQ(Layers->currentRow(), 0);
    EXPECT_TRUE(IsGreenAt(15, 15));
    EXPECT_TRUE(IsGreenAt(80.5, 23));
    EXPECT_FALSE(IsGreenAt(80.5, 25));
    EXPECT_FALSE(IsGreenAt(35, 15)) << "forest, but in no parcel";
    EXPECT_NE(PictureAround(100, 5), unlabelled);

    Calculate(NoCrowns);
    // A second run replaces the layer of the first instead of adding another.
    EXPECT_EQ(Layers->count(), 2);
    EXPECT_TRUE(IsGreenAt(15, 15));
    EXPECT_FALSE(IsGreenAt(80.5, 23));

    Layers->setCurrentRow(1);
    EXPECT_EQ(OleCheck(Host.Document().FSelectedLayer->Name()), u"parcels_wood");
    // Back to the parcels, so the next run does not start from the result layer.
    Layers->setCurrentRow(0);

    Calculate(NoTrees);
    // With no wood found there is no result to show, and the layer of the previous run goes too.
    EXPECT_EQ(Layers->count(), 1);
    EXPECT_FALSE(IsGreenAt(15, 15));
}

TEST_F(MainWindow, AClickMadeWhileTheCommandWorksComesToNothing)
{
    ClickAt(75, 15);
    // The message changes while the command is at work, and the click is posted to the queue at
    // that moment, as if a user had been impatient. Qt owns posted events and deletes them.
    QObject::connect(Window->statusBar(), &QStatusBar::messageChanged, [this] {
        for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            QApplication::postEvent(
                Map, new QMouseEvent(type, Position(15, 15), QPointF(), Qt::LeftButton, {}, {}));
    });
    Calculate("");
    // Delivers whatever is still queued, so a click that was merely put off would show in the
    // selection.
    QApplication::processEvents();
    EXPECT_THAT(Parcels->FSelection, ElementsAre(Land.AroundTree));
}

TEST_F(MainWindow, ZoomingAndDraggingMoveTheMapAndKeepTheSelection)
{
    ClickAt(52, 15);
    const QPoint piece = Position(52, 15);
    const QPointF point = Map->ToWidget().inverted().map(QPointF(piece));
    const double scale = Map->ToWidget().m11();

    QWheelEvent wheel(piece, {}, {}, {0, 120}, {}, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Map, &wheel);
    EXPECT_GT(Map->ToWidget().m11(), scale);
    // Zooming keeps the point under the pointer where it is.
    EXPECT_EQ(Map->ToWidget().map(point).toPoint(), piece);

    const QPoint grip = Position(20, 20);
    QTest::mousePress(Map, Qt::LeftButton, {}, grip);
    QTest::mouseMove(Map, grip + QPoint(150, -30));
    QTest::mouseRelease(Map, Qt::LeftButton, {}, grip + QPoint(150, -30));
    EXPECT_EQ(Map->ToWidget().map(point).toPoint(), piece + QPoint(150, -30));
    // The press and release of a drag must not be taken for a click, which would have changed the
    // selection.
    EXPECT_THAT(Parcels->FSelection, ElementsAre(Land.InPieces));

    ClickAt(5, 5);
    EXPECT_THAT(Parcels->FSelection, IsEmpty()) << "a hole is not the parcel's";
}

} // namespace
} // namespace zembrolin::host
