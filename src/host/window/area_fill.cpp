/*
 * Turns rings into an image by adding up signed steps of cover. Add maps each ring to scanlines,
 * AddEdge notes the crossings in FSteps, and Image sums each row from left to right. The steps of
 * all rings gather in one buffer that Image neither changes nor clears, so it shows whatever has
 * been added up to then.
 */
#include "host/window/area_fill.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zembrolin::host {

namespace {

constexpr int ScanlinesPerPixel = 4;
// A crossing clamped to the right border has a column equal to the width, and writes there and one
// further.
constexpr int SparePixels = 2;

/// The value within 0 to `most`; 0 for what is no number.
double Within(double value, double most)
{
    return value > 0 ? std::min(value, most) : 0;
}

} // namespace

TAreaFill::TAreaFill(QSize size, const QTransform& toPixels)
    : FSize(size), FToScanlines(toPixels * QTransform::fromScale(1, ScanlinesPerPixel)),
      FSteps(static_cast<std::size_t>(size.width() + SparePixels) * size.height())
{
}

void TAreaFill::Add(const QPolygonF& ring)
{
    const auto place = [&](QPointF point) {
        return QPointF(point.x() * FToScanlines.m11() + FToScanlines.dx(),
                       point.y() * FToScanlines.m22() + FToScanlines.dy());
    };
    for (qsizetype i = 1; i < ring.size(); ++i)
        AddEdge(place(ring[i - 1]), place(ring[i]));
}

// Scanline n lies at y = n + 1, so that truncating a y counts the scanlines above it.
void TAreaFill::AddEdge(QPointF from, QPointF to)
{
    const int scanlines = FSize.height() * ScanlinesPerPixel;
    const int start = static_cast<int>(Within(from.y(), scanlines));
    const int end = static_cast<int>(Within(to.y(), scanlines));
    const float step = (start < end ? 1.0F : -1.0F) / ScanlinesPerPixel;
    // An edge that passes no scanline, such as a level one, skips this loop, so the division below
    // never meets a zero height.
    for (int line = std::min(start, end); line < std::max(start, end); ++line) {
        const double along = (line + 1 - from.y()) / (to.y() - from.y());
        const double x = Within(from.x() + along * (to.x() - from.x()), FSize.width());
        const int column = static_cast<int>(x);
        const auto share = static_cast<float>(x - column);
        float* steps = &FSteps[line / ScanlinesPerPixel * (FSize.width() + SparePixels) + column];
        // A crossing at x = 3.25 with a step of 0.25 adds 0.1875 to column 3 and 0.0625 to column
        // 4: pixel 3 gets three quarters of the step, and the pixels after it the whole.
        steps[0] += step * (1 - share);
        steps[1] += step * share;
    }
}

QImage TAreaFill::Image(QColor colour) const
{
    constexpr int Full = 255;
    std::array<QRgb, Full + 1> shades{};
    for (int cover = 0; cover <= Full; ++cover)
        shades[cover] = qPremultiply(
            qRgba(colour.red(), colour.green(), colour.blue(), colour.alpha() * cover / Full));

    QImage image(FSize, QImage::Format_ARGB32_Premultiplied);
    for (int row = 0; row < FSize.height(); ++row) {
        const float* steps = &FSteps[row * (FSize.width() + SparePixels)];
        auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(row));
        float cover = 0;
        for (int column = 0; column < FSize.width(); ++column) {
            cover += steps[column];
            // Shells may run either way round, hence the absolute value; overlapping rings can sum
            // to more than 1, hence the limit.
            pixels[column] = shades[qRound(std::min(std::abs(cover), 1.0F) * Full)];
        }
    }
    return image;
}

} // namespace zembrolin::host
