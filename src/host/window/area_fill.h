#pragma once

#include <QImage>
#include <QPolygonF>
#include <QTransform>

#include <vector>

namespace zembrolin::host {

/// Fills rings, with smooth borders, in one pass over their edges and one over the pixels.
/// QPainter needs seconds for the millions of corners that the wood of a tile has.
///
/// Each edge notes, where it crosses a scanline, that the area begins or ends there. Summing those
/// notes along a row gives how much of each pixel is covered.
class TAreaFill {
public:
    /// `toPixels` may scale and shift, but not turn.
    TAreaFill(QSize size, const QTransform& toPixels);

    /// The ring is closed. Holes run the other way round than the rings around them.
    void Add(const QPolygonF& ring);

    /// The area in the colour, on a transparent ground.
    QImage Image(QColor colour) const;

private:
    void AddEdge(QPointF from, QPointF to);

    QSize FSize;
    QTransform FToScanlines;
    /// By how much the cover differs from that of the pixel to the left; a row has two spare ones.
    std::vector<float> FSteps;
};

} // namespace zembrolin::host
