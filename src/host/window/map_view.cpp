/*
 * Shows the layers as a cached picture that can be dragged and zoomed. FCentre and FPixelsPerMetre
 * define the view, and ToWidget derives the transform from them. FToPicture keeps the transform
 * that FPicture was drawn with; while the view moves, paintEvent shifts and scales the old
 * picture. Once FRest runs out, Redraw empties it, so that the next paint draws the layers anew.
 */
#include "host/window/map_view.h"

#include <QApplication>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

namespace zembrolin::host {

namespace {

constexpr QColor GroundColour(0xFA, 0xF8, 0xF0);
constexpr int RestMilliseconds = 120;
constexpr double ZoomPerNotch = 1.3;
constexpr double ShareThatLayersFill = 0.94;

double LimitedScale(double pixelsPerMetre)
{
    return std::clamp(pixelsPerMetre, 0.001, 100.0);
}

} // namespace

TMapView::TMapView(QWidget* parent) : QWidget(parent)
{
    FRest.setSingleShot(true);
    FRest.setInterval(RestMilliseconds);
    connect(&FRest, &QTimer::timeout, this, &TMapView::Redraw);
}

void TMapView::ShowLayers(const TMap& map)
{
    // FLayers runs the other way round than map.Items(): with A drawn and the items A and B, the
    // loop below takes item 1, which is B, and puts it in front, to be painted first.
    std::erase_if(FLayers, [&](const TDrawnLayer& drawn) {
        return std::ranges::count(map.Items(), drawn.Layer()) == 0;
    });
    // The map adds layers at the bottom only, so those that stay are in their order already.
    while (FLayers.size() < map.Items().size())
        FLayers.emplace(FLayers.begin(), map.Items()[FLayers.size()]);
    Redraw();
}

QTransform TMapView::ToWidget() const
{
    // The last step applies first, and the negative scale turns north up. With the centre at (500,
    // 200), a scale of 2 and a widget of 800 by 600, the map point (510, 210) goes to (420, 280).
    return QTransform::fromTranslate(width() / 2.0, height() / 2.0)
        .scale(FPixelsPerMetre, -FPixelsPerMetre)
        .translate(-FCentre.x(), -FCentre.y());
}

void TMapView::paintEvent(QPaintEvent* /*event*/)
{
    if (FPicture.isNull()) {
        FPicture = QImage(size() * devicePixelRatioF(), QImage::Format_RGB32);
        FPicture.fill(GroundColour);
        FToPicture = ToWidget() * QTransform::fromScale(devicePixelRatioF(), devicePixelRatioF());
        for (const TDrawnLayer& layer : FLayers)
            layer.Draw(FPicture, FToPicture);
    }
    QPainter painter(this);
    painter.fillRect(rect(), GroundColour);
    // Leads from picture pixels back to the map and on to the widget; for an unmoved view only the
    // device pixel ratio remains.
    painter.setTransform(FToPicture.inverted() * ToWidget());
    painter.drawImage(0, 0, FPicture);
}

void TMapView::resizeEvent(QResizeEvent* /*event*/)
{
    if (!FMoved)
        ZoomToLayers();
    FRest.start();
}

void TMapView::wheelEvent(QWheelEvent* event)
{
    // Taken before the scale changes, so that Place can bring the same map point back under the
    // pointer.
    const QPointF point = ToWidget().inverted().map(event->position());
    const double notches = event->angleDelta().y() / double{QWheelEvent::DefaultDeltasPerStep};
    FPixelsPerMetre = LimitedScale(FPixelsPerMetre * std::pow(ZoomPerNotch, notches));
    Place(point, event->position());
}

void TMapView::mousePressEvent(QMouseEvent* event)
{
    FPressPosition = event->position();
    FPressPoint = ToWidget().inverted().map(FPressPosition);
    FDragging = false;
}

void TMapView::mouseMoveEvent(QMouseEvent* event)
{
    const double distance = (event->position() - FPressPosition).manhattanLength();
    FDragging = FDragging || distance >= QApplication::startDragDistance();
    if (FDragging)
        Place(FPressPoint, event->position());
}

void TMapView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!FDragging && event->button() == Qt::LeftButton)
        SelectAt(FPressPoint, event->modifiers().testFlag(Qt::ControlModifier));
}

void TMapView::ZoomToLayers()
{
    QRectF extent;
    for (const TDrawnLayer& layer : FLayers)
        extent |= layer.Extent();
    // Also keeps the divisions below from a zero width or height.
    if (extent.isEmpty())
        return;
    FCentre = extent.center();
    FPixelsPerMetre = LimitedScale(ShareThatLayersFill *
                                   std::min(width() / extent.width(), height() / extent.height()));
}

void TMapView::Place(QPointF point, QPointF position)
{
    FCentre += point - ToWidget().inverted().map(position);
    FMoved = true;
    FRest.start();
    update();
}

void TMapView::SelectAt(QPointF point, bool keepOthers)
{
    for (const TDrawnLayer& drawn : FLayers) {
        TFeatureLayer& layer = *drawn.Layer();
        if (!layer.FSelectable)
            continue;
        if (!keepOthers)
            layer.FSelection.clear();
        const std::optional<int> fid = drawn.FeatureAt(point);
        // erase returns 0 when the feature was not selected, and then it is added, so a click with
        // Ctrl toggles. Without Ctrl the set was just cleared, so the feature ends up selected.
        if (fid && layer.FSelection.erase(*fid) == 0)
            layer.FSelection.insert(*fid);
    }
    Redraw();
}

void TMapView::Redraw()
{
    FPicture = {};
    update();
}

} // namespace zembrolin::host
