#include "host/overlay/block_grid.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace zembrolin::host {

namespace {

/// In metres. Smaller blocks have more seams; in larger ones each vertex is overlaid more often.
constexpr double MinBlockSize = 64;
constexpr double MaxBlocksASide = 512;

/// Far above the rounding of a map coordinate, and so little that millions of vertices leave room.
constexpr double Clearance = 1e-7;

/// The steps by which the grid is moved until it keeps clear. They are no round numbers, which
/// vertices are fond of, and differ, so that no diagonal of a cell meets a corner of a block.
constexpr TPoint Shift = {20251 / 65536.0, 28657 / 65536.0};
constexpr int MaxShifts = 100;

double DistanceToMultiple(double value, double step)
{
    return std::abs(value - std::floor(value / step + 0.5) * step);
}

} // namespace

TBlockGrid::TBlockGrid(const std::vector<TShape>& shapes) : FSize(MinBlockSize)
{
    TBox extent;
    for (const TShape& shape : shapes)
        extent.Include(Extent(shape));
    while (std::max(extent.XMax - extent.XMin, extent.YMax - extent.YMin) > FSize * MaxBlocksASide)
        FSize *= 2;

    FOrigin = {std::floor(extent.XMin), std::floor(extent.YMin)};
    int shifts = 0;
    do {
        if (++shifts > MaxShifts)
            throw std::runtime_error("The shapes cannot be divided into blocks");
        FOrigin = {FOrigin.X - Shift.X, FOrigin.Y - Shift.Y};
    } while (!KeepsClearOf(shapes));
    FCols = static_cast<int>((extent.XMax - FOrigin.X) / FSize) + 1;
    FRows = static_cast<int>((extent.YMax - FOrigin.Y) / FSize) + 1;
}

bool TBlockGrid::KeepsClearOf(const std::vector<TShape>& shapes) const
{
    for (const TShape& shape : shapes)
        for (const TRing& ring : shape)
            for (const TPoint& point : ring)
                if (DistanceToMultiple(point.X - FOrigin.X, FSize) < Clearance ||
                    DistanceToMultiple(point.Y - FOrigin.Y, FSize) < Clearance)
                    return false;
    return true;
}

std::size_t TBlockGrid::BlockIndex(int col, int row) const
{
    return static_cast<std::size_t>(row) * FCols + col;
}

std::optional<TBlockRange> TBlockGrid::BlocksOf(const TBox& box) const
{
    if (!box.Meets({FOrigin.X, FOrigin.Y, WestOf(FCols).Value, SouthOf(FRows).Value}))
        return std::nullopt;
    const auto place = [&](double distance, int count) {
        return static_cast<int>(std::clamp(distance / FSize, 0.0, count - 1.0));
    };
    return TBlockRange{place(box.XMin - FOrigin.X, FCols), place(box.XMax - FOrigin.X, FCols),
                       place(box.YMin - FOrigin.Y, FRows), place(box.YMax - FOrigin.Y, FRows)};
}

std::optional<TGridLine> TBlockGrid::SeamThrough(const TPoint& a, const TPoint& b) const
{
    if (a.X == b.X && DistanceToMultiple(a.X - FOrigin.X, FSize) == 0)
        return TGridLine{true, a.X};
    if (a.Y == b.Y && DistanceToMultiple(a.Y - FOrigin.Y, FSize) == 0)
        return TGridLine{false, a.Y};
    return std::nullopt;
}

} // namespace zembrolin::host
