#pragma once

#include "host/model/feature_layer.h"

#include <QPainter>

#include <optional>

namespace zembrolin::host {

/// A layer with its shapes in memory. One whose features can be selected is drawn as outlines,
/// with the percentages that were stored; any other is a command's result, and is filled green.
class TDrawnLayer {
public:
    /// Throws when the shapes cannot be read.
    explicit TDrawnLayer(TComPtr<TFeatureLayer> layer);

    const TComPtr<TFeatureLayer>& Layer() const { return FLayer; }

    /// The box around all shapes; null when there is none.
    QRectF Extent() const;

    /// The FID of the feature that covers the point.
    std::optional<int> FeatureAt(QPointF point) const;

    /// Draws what the image shows of the layer.
    void Draw(QImage& image, const QTransform& toPixels) const;

private:
    struct TDrawnRing {
        QPolygonF Points;
        QRectF Box;
    };

    struct TFeatureShape {
        std::vector<TDrawnRing> Rings;
        QRectF Box;

        /// The x of each point where the outline crosses the horizontal line, from the west.
        std::vector<double> CrossingsAt(double y) const;

        /// The middle of the widest stretch of land halfway up the tallest ring.
        QPointF LabelPoint() const;
    };

    struct TCanvas;

    void Fill(TCanvas& canvas, const std::vector<int>& fids, QColor colour) const;
    void Outline(TCanvas& canvas, const std::vector<int>& fids, QColor colour) const;
    void Label(TCanvas& canvas, const std::vector<int>& fids) const;

    TComPtr<TFeatureLayer> FLayer;
    std::vector<TFeatureShape> FShapes;
};

} // namespace zembrolin::host
