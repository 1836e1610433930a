// Whole runs on random patterns around the corner of four tiles, against a computation that
// knows nothing of rows, runs, rings or tiles.

#include "woodedarea/run_fixture.h"

#include <filesystem>
#include <random>
#include <set>

namespace zembrolin {
namespace {

using TCell = std::pair<int, int>;
using TCells = std::set<TCell>;

/// Area, the cells inside the outer ring, and the cells inside each hole.
using TWood = std::tuple<double, TCells, std::multiset<TCells>>;

/// Centre and height.
using TCrown = std::tuple<int, int, double>;

// The corner lies in the middle: 14 columns on both sides of the seam between CornerX - 1 and
// CornerX, and 14 rows on both sides of the one between CornerY + 1 and CornerY.
constexpr int Radius = 14;
constexpr TCellBlock World{CornerX - Radius, CornerY + Radius, 2 * Radius, 2 * Radius};

TCells CellsOf(const TCellBlock& block)
{
    TCells cells;
    for (int x = block.WestX; x <= block.EastX(); ++x)
        for (int y = block.SouthY(); y <= block.NorthY; ++y)
            cells.insert({x, y});
    return cells;
}

/// Takes the first connected piece out of the cells.
TCells TakePiece(TCells& cells, bool acrossCorners)
{
    // The cells must not be empty, as the search starts from the first of them. A cell may be put
    // on the stack several times; erasing it on the first visit makes later visits end at once.
    // Without acrossCorners only the four side neighbours connect.
    TCells piece;
    for (std::vector<TCell> open{*cells.begin()}; !open.empty();) {
        const auto [x, y] = open.back();
        open.pop_back();
        if (cells.erase({x, y}) == 0)
            continue;
        piece.insert({x, y});
        for (const int dx : {-1, 0, 1})
            for (const int dy : {-1, 0, 1})
                if (acrossCorners || dx * dy == 0)
                    open.emplace_back(x + dx, y + dy);
    }
    return piece;
}

// Works out the wood from the complement of the piece. For a 3 by 3 frame around one free cell,
// the area starts at 8 + 1 = 9; with a minimum of 1 the hole counts and leaves 8, with a minimum
// of 2 it is filled and the area stays 9.
TWood WoodAround(const TCells& piece, double minClearingArea)
{
    const auto [south, north] = std::minmax_element(
        piece.begin(), piece.end(), [](TCell a, TCell b) { return a.second < b.second; });
    const int west = piece.begin()->first, east = piece.rbegin()->first;
    // The box has a margin of one cell on all sides, so the outside is one connected piece and
    // holds the first cell of the set. What is left after taking it are the holes, with any
    // islands in them.
    TCells rest =
        CellsOf({west - 1, north->second + 1, east - west + 3, north->second - south->second + 3});
    std::erase_if(rest, [&](TCell cell) { return piece.contains(cell); });
    TakePiece(rest, true); // the outside

    TWood wood{static_cast<double>(piece.size() + rest.size()), piece, {}};
    auto& [area, inside, holes] = wood;
    inside.insert(rest.begin(), rest.end());
    while (!rest.empty())
        if (const TCells hole = TakePiece(rest, true); hole.size() >= minClearingArea) {
            area -= hole.size();
            holes.insert(hole);
        }
    return wood;
}

/// The cells that a ring encloses. It must be closed, and run along cell sides the given way round.
TCells CellsInside(const OGRLinearRing& ring, int clockwise)
{
    EXPECT_TRUE(ring.get_IsClosed());
    std::map<TCell, int> winding;
    // Counts turns from the north-south edges alone: an edge running south adds one to the cells
    // west of it, an edge running north takes one away. West of the whole ring both cancel out;
    // inside a clockwise ring 1 remains, inside the opposite one -1.
    for (int i = 1; i < ring.getNumPoints(); ++i) {
        const double x = ring.getX(i), from = ring.getY(i - 1), to = ring.getY(i);
        EXPECT_NE(x == ring.getX(i - 1), from == to) << "a slanted or empty edge";
        // Cells are centred on whole coordinates, so their sides lie at halves. An edge from 2.5
        // down to 0.5 passes rows 1 and 2.
        EXPECT_EQ(x - std::floor(x), 0.5);
        EXPECT_EQ(to - std::floor(to), 0.5);
        for (int y = std::ceil(std::min(from, to)); y < std::max(from, to); ++y)
            for (int west = World.WestX; west < x; ++west)
                winding[{west, y}] += to < from ? 1 : -1;
    }
    TCells cells;
    for (const auto& [cell, turns] : winding)
        if (turns != 0) {
            EXPECT_EQ(turns, clockwise);
            cells.insert(cell);
        }
    return cells;
}

struct FloodFill : TRunFixture, testing::WithParamInterface<int> {
    // Both ends are included. A negative least wraps in the unsigned sum and comes out right as an
    // int.
    int Between(int least, int most) { return least + Random() % (most - least + 1); }

    template <class T>
    T OneOf(std::initializer_list<T> choices)
    {
        return choices.begin()[Random() % choices.size()];
    }

    /// Blotches of some size, or nested frames, with noise on top; few heights, so many ties.
    THeightGrid RandomPattern()
    {
        THeightGrid pattern(World);
        const int percent = OneOf({30, 55, 65, 80, 95}), size = Between(1, 3),
                  noise = Between(0, 12);
        const bool frames = Between(0, 4) == 0;
        const int centreX = CornerX + Between(-4, 2), centreY = CornerY + Between(-2, 4);
        std::map<TCell, bool> blotches;
        for (const auto& [x, y] : CellsOf(World)) {
            const int frame = std::max(std::abs(x - centreX), std::abs(y - centreY)) / size;
            // The insert keeps the first draw for a blotch, so all its cells share it, though a
            // new number is drawn for each cell.
            const bool blotch =
                blotches.insert({{x / size, y / size}, Between(0, 99) < percent}).first->second;
            const bool wooded = (frames ? frame % 2 == 0 : blotch) != (Between(0, 99) < noise);
            // Cells of 2 m and more are wooded, as in WoodedCells; 1.99 lies just below, and NAN
            // stands for no data.
            pattern.At(x, y) = wooded ? Between(2, 9) : OneOf({0.0F, 1.99F, NAN});
        }
        return pattern;
    }

    /// Gives each tile no file, or one that reaches beyond it or covers only a part of it, with a
    /// nodata value of its own. Heights holds what the files say.
    void WriteTiles(const THeightGrid& pattern)
    {
        // Cells that no file covers stay NAN and so are never wooded.
        Heights = THeightGrid(World, NAN);
        for (const int tileX : {CornerX - 1, CornerX})
            for (const int tileY : {CornerY + 1, CornerY}) {
                if (Between(0, 9) == 0)
                    continue;
                // Three times in four the file covers the whole world; otherwise up to 14 cells
                // are cut off on each side, but one row and column remain.
                const int cut = OneOf({0, 0, 0, Radius});
                const int west = Between(0, cut), north = Between(0, cut);
                THeightGrid file({World.WestX + west, World.NorthY - north,
                                  std::max(1, World.Cols - west - Between(0, cut)),
                                  std::max(1, World.Rows - north - Between(0, cut))});
                // 5 is also a height of the pattern, so real cells of 5 m turn into cells without
                // data.
                file.NoDataValue = OneOf({-9999.0F, 9999.0F, 99.9F, 5.0F});
                const auto inTile = [&](TCell cell) {
                    return Calc.TileIdAt(cell.first, cell.second) == Calc.TileIdAt(tileX, tileY);
                };
                if (std::ranges::none_of(CellsOf(file), inTile))
                    continue; // it would be refused
                for (const auto& [x, y] : CellsOf(file)) {
                    const float height = pattern.At(x, y);
                    file.At(x, y) = std::isnan(height) ? file.NoDataValue : height;
                    // 50 is higher than anything in the pattern, so a cell taken from the wrong
                    // tile would show up in the crowns or the woods.
                    if (!inTile({x, y}))
                        file.At(x, y) = 50; // another tile's business
                    else if (height != file.NoDataValue)
                        Heights.At(x, y) = height;
                }
                WriteTile(tileX, tileY, file);
            }
    }

    /// Each side is either far out, or anywhere in the few metres on both sides of the seam.
    TCellBlock RandomSelection()
    {
        // At most 11 cells, which leaves a margin in the world for the search two cells around a
        // crown. Two reaches may cancel out, as -3 and 1 do, hence the minimum of one row and
        // column.
        const auto reach = [&] { return OneOf({Radius - 3, Radius - 3, Between(-5, 5)}); };
        const int west = reach(), north = reach();
        return {CornerX - west, CornerY + north, std::max(1, west + reach()),
                std::max(1, north + reach())};
    }

    TCells WoodedCells(const TCellBlock& selection) const
    {
        TCells cells = CellsOf(selection);
        // The negated comparison also removes NAN, which "less than 2" would keep.
        std::erase_if(cells, [&](TCell c) { return !(Heights.At(c.first, c.second) >= 2); });
        return cells;
    }

    std::multiset<TWood> ExpectedWoods(TCells wooded) const
    {
        std::multiset<TWood> woods;
        while (!wooded.empty()) {
            // Woods connect by sides only, whereas clearings connect across corners too. The
            // minimum is compared with the area after small clearings are filled.
            const TWood wood = WoodAround(TakePiece(wooded, false), Calc.FMinClearingArea);
            if (std::get<0>(wood) >= Calc.FMinWoodedArea)
                woods.insert(wood);
        }
        return woods;
    }

    std::multiset<TCrown> ExpectedCrowns(const TCells& wooded) const
    {
        // A crown stands where nothing higher lies in the 5 by 5 cells around it, less the four
        // corners. Equal heights do not exclude each other, so a tie gives several crowns. Cells
        // outside the selection count as neighbours, and NAN is never higher.
        std::multiset<TCrown> crowns;
        for (const auto& [x, y] : wooded) {
            bool top = true;
            for (int dx = -2; dx <= 2; ++dx)
                for (int dy = -2; dy <= 2; ++dy)
                    if (std::abs(dx * dy) < 4 && Heights.At(x + dx, y + dy) > Heights.At(x, y))
                        top = false;
            if (top)
                crowns.insert({x, y, Heights.At(x, y)});
        }
        return crowns;
    }

    std::multiset<TWood> WrittenWoods() const
    {
        std::multiset<TWood> woods;
        if (HasWoodedPolygons(Calc.FResult))
            for (const auto& feature : ReadFeatures(Calc.FWoodedShapefile)) {
                const OGRPolygon& polygon = dynamic_cast<OGRPolygon&>(*feature->GetGeometryRef());
                std::multiset<TCells> holes;
                // Hole rings must run against the clock, outer rings with it.
                for (int i = 0; i < polygon.getNumInteriorRings(); ++i)
                    holes.insert(CellsInside(*polygon.getInteriorRing(i), -1));
                woods.insert({feature->GetFieldAsDouble("Surface"),
                              CellsInside(*polygon.getExteriorRing(), 1), holes});
            }
        return woods;
    }

    std::multiset<TCrown> WrittenCrowns() const
    {
        std::multiset<TCrown> crowns;
        if (HasCrowns(Calc.FResult))
            for (const auto& feature : ReadFeatures(Calc.FCrownShapefile)) {
                OGREnvelope box;
                feature->GetGeometryRef()->getEnvelope(&box);
                const double height = feature->GetFieldAsDouble("Hauteur");
                // At 10 m this gives 3.8064. The centre is the upper corner of the box less the
                // radius, rounded to undo small errors in the coordinates.
                const double radius = 0.1117 * height + 2.6894;
                EXPECT_NEAR(box.MaxX - box.MinX, 2 * radius, 1e-6);
                crowns.insert(
                    {std::lround(box.MaxX - radius), std::lround(box.MaxY - radius), height});
            }
        return crowns;
    }

    // The seed is the test parameter, so a failing round can be repeated by running its seed from
    // the start.
    std::mt19937 Random{static_cast<unsigned>(GetParam())};
    THeightGrid Heights{World};
};

TEST_P(FloodFill, AgreesWithWholeRuns)
{
    User.Answer = true;
    for (int i = 0; i < 300 && !HasFailure(); ++i) {
        SCOPED_TRACE(i);
        // A tile that gets no file this round must not find the one from the round before.
        for (const auto& file : std::filesystem::directory_iterator(Dir.Path()))
            std::filesystem::remove(file);
        UseFiles(OneOf({TFileType::Ascii, TFileType::Binary}));
        Calc.FMinClearingArea = OneOf({0, 1, 2, 9, 100});
        Calc.FMinWoodedArea = OneOf({0, 1, 3, 9, 40});
        WriteTiles(RandomPattern());
        const TCellBlock selection = RandomSelection();
        Select(selection);

        ASSERT_TRUE(Calc.ProcessTiles());
        EXPECT_EQ(WrittenWoods(), ExpectedWoods(WoodedCells(selection)));
        EXPECT_EQ(WrittenCrowns(), ExpectedCrowns(WoodedCells(selection)));
    }
    // Results may agree while errors were reported on the way, so the events of all rounds are
    // searched too.
    EXPECT_THAT(User.Events,
                testing::Not(testing::Contains(testing::ContainsRegex("rror|failed|nil"))));
}

INSTANTIATE_TEST_SUITE_P(Seeds, FloodFill, testing::Range(0, 8));

} // namespace
} // namespace zembrolin
