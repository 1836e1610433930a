#include "host/overlay/rings.h"

#include "host/overlay/locate.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace zembrolin::host {

namespace {

/// A way that has not passed any point twice, and that finds its points by hashing.
class TSimplePath {
public:
    /// Empties the path, and makes room for that many steps.
    void Reset(std::size_t steps)
    {
        FPoints.clear();
        FSlots.assign(std::bit_ceil(2 * steps + 1), Unused);
    }

    /// Goes on to the point. When that closes a loop, the loop is taken off and returned.
    TRing StepTo(const TPoint& point)
    {
        // Slots of points that were taken off stay: they are out of range, or match no longer.
        std::size_t slot = Hash(point) & (FSlots.size() - 1);
        for (; FSlots[slot] != Unused; slot = (slot + 1) & (FSlots.size() - 1))
            if (const std::size_t i = FSlots[slot]; i < FPoints.size() && FPoints[i] == point)
                return TakeLoop(i);
        FSlots[slot] = static_cast<std::uint32_t>(FPoints.size());
        FPoints.push_back(point);
        return {};
    }

private:
    static constexpr std::uint32_t Unused = UINT32_MAX;

    static std::size_t Hash(const TPoint& point)
    {
        // Round coordinates differ in their high bits only, so those are stirred in downwards.
        const auto stir = [](std::uint64_t bits) {
            return (bits ^ (bits >> 32)) * 0x9E3779B97F4A7C15;
        };
        return stir(stir(std::bit_cast<std::uint64_t>(point.X)) +
                    std::bit_cast<std::uint64_t>(point.Y)) >>
               32;
    }

    TRing TakeLoop(std::size_t first)
    {
        FPoints.push_back(FPoints[first]);
        TRing loop(FPoints.begin() + first, FPoints.end());
        FPoints.resize(first + 1);
        return loop;
    }

    std::vector<TPoint> FPoints;
    std::vector<std::uint32_t> FSlots;
};

struct TShell {
    double Area;
    TBox Extent;
    TPolygon Polygon;
};

/// A point of the ring that is clear of other rings, which may touch it at its vertices.
TPoint MiddleOfLongestEdge(const TRing& ring)
{
    const auto length = [&](std::size_t i) {
        return std::abs(ring[i].X - ring[i - 1].X) + std::abs(ring[i].Y - ring[i - 1].Y);
    };
    std::size_t longest = 1;
    for (std::size_t i = 2; i < ring.size(); ++i)
        if (length(i) > length(longest))
            longest = i;
    return {(ring[longest - 1].X + ring[longest].X) / 2,
            (ring[longest - 1].Y + ring[longest].Y) / 2};
}

/// The shells are in order of their area. The last that could hold the hole is taken on trust:
/// it is the one with the most vertices, and with most of the holes.
TShell* ShellAround(const TRing& hole, std::vector<TShell>& shells)
{
    const TBox extent = Extent(hole);
    TShell* candidate = nullptr;
    for (TShell& shell : shells) {
        if (!shell.Extent.Contains(extent))
            continue;
        if (candidate && Surrounds(candidate->Polygon.front(), MiddleOfLongestEdge(hole)))
            break;
        candidate = &shell;
    }
    return candidate;
}

} // namespace

void Append(TShape& shape, TShape more)
{
    std::move(more.begin(), more.end(), std::back_inserter(shape));
}

TShape SplitAtTouches(const TShape& shape)
{
    TShape loops;
    TSimplePath path;
    for (const TRing& ring : shape) {
        path.Reset(ring.size());
        for (const TPoint& point : ring)
            if (TRing loop = path.StepTo(point); SignedArea(loop) != 0)
                loops.push_back(std::move(loop));
    }
    return loops;
}

std::optional<std::vector<TPolygon>> NestRings(TShape shape)
{
    std::vector<TShell> shells;
    std::vector<TRing> holes;
    for (TRing& ring : shape) {
        if (const double area = SignedArea(ring); area > 0)
            shells.emplace_back(TShell{area, Extent(ring), {}}).Polygon.push_back(std::move(ring));
        else
            holes.push_back(std::move(ring));
    }
    std::ranges::sort(shells, {}, &TShell::Area);

    for (TRing& hole : holes) {
        TShell* shell = ShellAround(hole, shells);
        if (!shell)
            return std::nullopt;
        shell->Polygon.push_back(std::move(hole));
    }
    std::vector<TPolygon> polygons;
    polygons.reserve(shells.size());
    for (TShell& shell : shells)
        polygons.push_back(std::move(shell.Polygon));
    return polygons;
}

} // namespace zembrolin::host
