#pragma once

#include "host/model/map.h"
#include "host/window/drawn_layer.h"

#include <QTimer>
#include <QWidget>

namespace zembrolin::host {

/// The map. The wheel zooms, dragging pans, and a click selects a feature; with Ctrl it adds the
/// feature to the selection, or takes it out again.
///
/// While the map moves, its last picture is merely shifted and scaled; it is drawn anew as soon as
/// the hand rests. So moving costs the same however much there is to draw.
class TMapView : public QWidget {
public:
    explicit TMapView(QWidget* parent);

    /// Shows the layers that the map has now. Throws when a new one cannot be read.
    void ShowLayers(const TMap& map);

    /// From the coordinates of the map to those of the widget.
    QTransform ToWidget() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void ZoomToLayers();

    /// Shifts the map so that its point lies at that position of the widget.
    void Place(QPointF point, QPointF position);
    void SelectAt(QPointF point, bool keepOthers);
    void Redraw();

    /// From the bottom one to the top one.
    std::vector<TDrawnLayer> FLayers;

    QPointF FCentre;
    double FPixelsPerMetre = 1;
    /// Until the user moves it, the map fills the widget.
    bool FMoved = false;

    QImage FPicture;
    QTransform FToPicture;
    QTimer FRest;

    QPointF FPressPosition;
    QPointF FPressPoint;
    bool FDragging = false;
};

} // namespace zembrolin::host
