#pragma once

#include "platform/format.h"
#include "support/recording_notifier.h"
#include "support/scratch.h"
#include "support/shape_witness.h"
#include "terrain/height_grid.h"
#include "ui/messages/catalogue.h"
#include "woodedarea/calculation.h"

#include <gmock/gmock.h>

namespace zembrolin {

/// The north-west cell of tile 1021-11, where four sheets meet.
constexpr int CornerX = 497500;
constexpr int CornerY = 290000;

/// A calculation with the usual parameters, whose files lie in a scratch directory.
struct TRunFixture : testing::Test {
    TRunFixture()
    {
        SetLanguage(LangEnglish);
        Calc.FMinTreeHeight = 2;
        Calc.FTreeRadiusParam1 = 0.1117;
        Calc.FTreeRadiusParam0 = 2.6894;
        Calc.FNumCirclePoints = 36;
        Calc.FMinClearingArea = 100;
        Calc.FMinWoodedArea = 200;
        Calc.FNhmFileExt = ".txt";
        Calc.FTileDir = Dir / "";
        Calc.FWoodedShapefile = Dir / "w1.shp";
        Calc.FCrownShapefile = Dir / "w2.shp";
    }

    /// The main file of the tile that holds the cell.
    std::string TileFile(int x, int y) const
    {
        return Dir / (std::to_string(Calc.TileIdAt(x, y)) + Calc.FNhmFileExt);
    }

    void UseFiles(TFileType type)
    {
        Calc.FNhmFiletype = type;
        Calc.FNhmFileExt = type == TFileType::Ascii ? ".txt" : ".hdr";
    }

    void WriteTile(int x, int y, const THeightGrid& grid) const
    {
        const bool ascii = Calc.FNhmFiletype == TFileType::Ascii;
        (ascii ? WriteAsciiGrid : WriteFloatGrid)(grid, TileFile(x, y));
    }

    /// Sets the extent for which exactly these cells are traced.
    void Select(const TCellBlock& cells)
    {
        Calc.SetExtent(cells.WestX - 2, cells.NorthY + 2, cells.EastX() + 2, cells.SouthY() - 2);
    }

    /// The "Surface" column of the wooded polygons.
    std::vector<double> WoodedAreas() const
    {
        std::vector<double> areas;
        for (const auto& feature : ReadFeatures(Calc.FWoodedShapefile))
            areas.push_back(feature->GetFieldAsDouble("Surface"));
        return areas;
    }

    TRecordingNotifier User;
    TScratchDir Dir;
    TWoodedAreaCalculation Calc;
};

} // namespace zembrolin
