#pragma once

#include "project/project.h"
#include "support/shape_witness.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <set>

// A small project whose figures can be worked out by hand. In metres from its south-west corner:
//
//     40 +--------------+
//        |  closed      |
//        |  forest      |              * one tree, at 80.5, 20.5
//        |              |
//      0 +--------------+
//        0              40

namespace zembrolin {

using TFigureRow = std::array<double, 3>;
using TFieldNames = std::array<const char*, 3>;

constexpr TFieldNames GermanFields = {"KORVANTE", "BESTOCKT", "BEST_ANT"};
constexpr TFieldNames FrenchFields = {"SURF_ZEMB", "SURF_BOIS", "TX_BOIS"};

// Settings that leave out one or both kinds of result.
constexpr const char* NoWoodedPolygons = "Minimum wooded area=100000";
constexpr const char* NoCrowns = "Tree radius parameter 0=0\nTree radius parameter 1=0";
constexpr const char* NoTrees = "Minimum tree height=50";

class TTestLand : public TProject {
public:
    /// The FIDs of the parcels.
    enum { InForest, OneOfEight, OverTheEdge, AroundTree, Open, InPieces };

    /// The centre of the south-west cell of the forest.
    static constexpr int X = 500000;
    static constexpr int Y = 201000;

    explicit TTestLand(const std::string& root, const std::string& name = "parcels")
        : TProject(root, name)
    {
        THeightGrid grid({X - 10, Y + 50, 120, 60});
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                grid.At(X + x, Y + y) = 10;
        grid.At(X + 80, Y + 20) = 10;
        WriteTiles(grid);

        TOutline hole = Plot(4, 4, 2, 2);
        std::ranges::reverse(hole);
        WriteParcels({{Plot(10, 10, 20, 20)},
                      {Plot(39, 5, 8, 1)},
                      {Plot(33.25, 32, 50, 4)},
                      {Plot(70, 10, 20, 20)},
                      {Plot(95, 0, 10, 10)},
                      {Plot(2, 2, 6, 6), hole, Plot(50, 12, 4, 8)}});
    }

    static TOutline Plot(double west, double south, double width, double height)
    {
        return Rectangle(X - 0.5 + west, Y - 0.5 + south, width, height);
    }

    /// The names of all that is in the output folder.
    std::set<std::string> OutputFiles() const
    {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(OutputDir()))
            names.insert(entry.path().filename());
        return names;
    }
};

/// Area, wooded area and percentage of each parcel, as GDAL reads them. Throws without the fields.
inline std::vector<TFigureRow> ReadFigures(const TProject& project,
                                           const TFieldNames& fields = GermanFields)
{
    std::vector<TFigureRow> rows;
    for (const OGRFeatureUniquePtr& parcel : ReadFeatures(project.ParcelPath())) {
        const OGRFeature& row = *parcel;
        rows.push_back({row[fields[0]].GetAsDouble(), row[fields[1]].GetAsDouble(),
                        row[fields[2]].GetAsDouble()});
    }
    return rows;
}

} // namespace zembrolin
