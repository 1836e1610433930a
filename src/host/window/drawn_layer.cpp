/*
 * Keeps a layer's rings in memory, and draws and searches them there. The constructor reads the
 * shapes once into FShapes, which is indexed by FID. Draw picks the features in view and passes
 * their FIDs to Fill, Outline and Label, which work on one TCanvas. FeatureAt and LabelPoint both
 * rest on CrossingsAt, which cuts a shape with a horizontal line. The selection and the stored
 * figures are read from the layer at each drawing, so changes to them need no reload.
 */
#include "host/window/drawn_layer.h"

#include "host/window/area_fill.h"

#include <algorithm>

namespace zembrolin::host {

namespace {

constexpr QColor WoodColour(0x4C, 0x9A, 0x52);
constexpr QColor OutlineColour(0x45, 0x40, 0x3A);
constexpr QColor SelectedColour(0xFF, 0xC8, 0x30, 0x40);
constexpr QColor SelectedOutlineColour(0xB8, 0x48, 0x00);
constexpr QColor LabelGround(0xFF, 0xFF, 0xFF, 0xE0);

QPolygonF PolygonOf(const TRing& ring)
{
    QPolygonF points;
    points.reserve(std::ssize(ring));
    for (const TPoint& point : ring)
        points.emplace_back(point.X, point.Y);
    return points;
}

} // namespace

// View is computed from Size and ToPixels, so it must stay declared after them.
struct TDrawnLayer::TCanvas {
    QPainter Painter;
    QSize Size;
    QTransform ToPixels;
    /// What is shown, in the coordinates of the map.
    QRectF View = ToPixels.inverted().mapRect(QRectF({}, Size));
};

TDrawnLayer::TDrawnLayer(TComPtr<TFeatureLayer> layer) : FLayer(std::move(layer))
{
    const TDataset& data = FLayer->Class()->Data();
    // A slot whose FID is not listed keeps a null box, which neither contains nor intersects
    // anything, so searching and drawing pass over it.
    FShapes.resize(data.Shapes.Count());
    for (const int fid : data.Fids())
        for (const TRing& ring : data.Shapes.Read(fid)) {
            const QPolygonF points = PolygonOf(ring);
            FShapes[fid].Box |=
                FShapes[fid].Rings.emplace_back(TDrawnRing{points, points.boundingRect()}).Box;
        }
}

QRectF TDrawnLayer::Extent() const
{
    QRectF extent;
    for (const TFeatureShape& shape : FShapes)
        extent |= shape.Box;
    return extent;
}

std::optional<int> TDrawnLayer::FeatureAt(QPointF point) const
{
    for (int fid = 0; fid < std::ssize(FShapes); ++fid) {
        if (!FShapes[fid].Box.contains(point))
            continue;
        const std::vector<double> crossings = FShapes[fid].CrossingsAt(point.y());
        // An odd number of crossings to the left means inside. With crossings at 0, 3, 5 and 10, x
        // = 7 has three and is land, while x = 4 has two and lies in a hole.
        if (std::ranges::count_if(crossings, [&](double x) { return x < point.x(); }) % 2 == 1)
            return fid;
    }
    return std::nullopt;
}

void TDrawnLayer::Draw(QImage& image, const QTransform& toPixels) const
{
    TCanvas canvas{QPainter(&image), image.size(), toPixels};
    canvas.Painter.setRenderHint(QPainter::Antialiasing);

    std::vector<int> visible;
    std::vector<int> selected;
    for (int fid = 0; fid < std::ssize(FShapes); ++fid) {
        if (!FShapes[fid].Box.intersects(canvas.View))
            continue;
        visible.push_back(fid);
        if (FLayer->FSelection.contains(fid))
            selected.push_back(fid);
    }

    if (!FLayer->FSelectable) {
        Fill(canvas, visible, WoodColour);
        return;
    }
    Fill(canvas, selected, SelectedColour);
    Outline(canvas, visible, OutlineColour);
    // Comes after the other outlines, so that the selected colour wins on a border that two
    // parcels share.
    Outline(canvas, selected, SelectedOutlineColour);
    Label(canvas, visible);
}

void TDrawnLayer::Fill(TCanvas& canvas, const std::vector<int>& fids, QColor colour) const
{
    // One fill takes all the features, so the parts of a pixel that two neighbours cover add up
    // instead of leaving a seam along their border.
    TAreaFill fill(canvas.Size, canvas.ToPixels);
    for (const int fid : fids)
        for (const TDrawnRing& ring : FShapes[fid].Rings)
            if (ring.Box.intersects(canvas.View))
                fill.Add(ring.Points);
    canvas.Painter.drawImage(0, 0, fill.Image(colour));
}

void TDrawnLayer::Outline(TCanvas& canvas, const std::vector<int>& fids, QColor colour) const
{
    canvas.Painter.setPen(colour);
    for (const int fid : fids)
        for (const TDrawnRing& ring : FShapes[fid].Rings)
            canvas.Painter.drawPolyline(canvas.ToPixels.map(ring.Points));
}

void TDrawnLayer::Label(TCanvas& canvas, const std::vector<int>& fids) const
{
    constexpr int Padding = 3;
    QPainter& painter = canvas.Painter;
    painter.setPen(Qt::black);
    const std::map<int, TFigures>& stored = FLayer->Class()->StoredFigures();
    for (const int fid : fids) {
        if (!stored.contains(fid))
            continue;
        const QString text = QString("%1 %").arg(stored.at(fid).back().Value);
        QRectF plate(0, 0, painter.fontMetrics().horizontalAdvance(text) + 2 * Padding,
                     painter.fontMetrics().height());
        // A label that is larger than its parcel waits until the map is zoomed in.
        const QRectF room = canvas.ToPixels.mapRect(FShapes[fid].Box);
        // The longer side counts: a plate 40 pixels wide is drawn on a parcel of 20 by 60.
        if (std::max(room.width(), room.height()) < plate.width())
            continue;
        plate.moveCenter(canvas.ToPixels.map(FShapes[fid].LabelPoint()));
        painter.fillRect(plate.toRect(), LabelGround);
        painter.drawText(plate.toRect(), Qt::AlignCenter, text);
    }
}

std::vector<double> TDrawnLayer::TFeatureShape::CrossingsAt(double y) const
{
    std::vector<double> crossings;
    for (const TDrawnRing& ring : Rings)
        for (qsizetype i = 1; i < ring.Points.size(); ++i) {
            const QPointF from = ring.Points[i - 1];
            const QPointF edge = ring.Points[i] - from;
            // A corner exactly at y counts as not below it, so a line that passes through the
            // corner is counted once, not for both edges. A level edge never counts, which keeps
            // edge.y() from being zero in the division.
            if ((from.y() < y) != (ring.Points[i].y() < y))
                crossings.push_back(from.x() + edge.x() * (y - from.y()) / edge.y());
        }
    std::ranges::sort(crossings);
    return crossings;
}

QPointF TDrawnLayer::TFeatureShape::LabelPoint() const
{
    // Halfway up the whole shape there may be nothing but the gap between two pieces.
    const auto height = [](const TDrawnRing& ring) { return ring.Box.height(); };
    // Needs at least one ring, which holds for the features that Draw found in view.
    QPointF point = std::ranges::max_element(Rings, {}, height)->Box.center();
    const std::vector<double> crossings = CrossingsAt(point.y());
    double widest = 0;
    // Sorted crossings pair up as entry and exit, and the step of 2 skips the gaps: 0, 3, 5 and 10
    // give the stretches 0 to 3 and 5 to 10, so x becomes 7.5. Without any stretch the centre of
    // the box stays.
    for (std::size_t i = 1; i < crossings.size(); i += 2)
        if (crossings[i] - crossings[i - 1] > widest) {
            widest = crossings[i] - crossings[i - 1];
            point.setX(crossings[i - 1] + widest / 2);
        }
    return point;
}

} // namespace zembrolin::host
