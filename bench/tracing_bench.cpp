// ProcessTiles on whole tiles, from opening the tile to both sets written. Every ratio compares
// two times of this run, each the best of three.

#include "measure.h"
#include "support/scratch.h"
#include "terrain/terrain.h"
#include "woodedarea/calculation.h"

#include <benchmark/benchmark.h>
#include <gdal_alg.h>
#include <gdal_frmts.h>
#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <filesystem>

namespace zembrolin {
namespace {

// Half the width and half the height from the same north-west corner, so a quarter of the cells.
constexpr TCellBlock QuarterTile{510625, 281000, TileWidth / 2, TileHeight / 2};
// Used for ProcessTiles and for the classes given to GDALPolygonize, so both sides split the
// heights at the same limit.
constexpr double MinTreeHeight = 2;

// Swallows the messages of a run, so that they do not mix with the benchmark's output.
struct TSilentNotifier : TUserNotifier {
    void ShowMessage(const std::string&) override {}
};

double TimeProcessTiles(const TScratchDir& dir, const TCellBlock& block, TFileType type)
{
    TSilentNotifier silence;
    // Declared after the notifier, so the scope ends before the notifier that it was given is
    // destroyed.
    const TNotifierScope scope(silence);
    TWoodedAreaCalculation calculation;
    calculation.FMinTreeHeight = MinTreeHeight;
    calculation.FTreeRadiusParam1 = 0.1117;
    calculation.FTreeRadiusParam0 = 2.6894;
    calculation.FNumCirclePoints = 36;
    calculation.FMinClearingArea = 100;
    calculation.FMinWoodedArea = 200;
    calculation.FNhmFiletype = type;
    calculation.FNhmFileExt = ".txt";
    calculation.SetExtent(block.WestX, block.NorthY, block.EastX(), block.SouthY());
    calculation.SetDirectories(dir / "project/parcels.shp");
    calculation.SetOutputFiles(dir / "project/parcels.shp");
    // The settings above are made before the clock starts; only ProcessTiles counts. A false
    // result becomes an exception, which ends the child without an answer and makes MeasureApart
    // throw.
    return Stopwatch([&] {
        if (!calculation.ProcessTiles())
            throw std::runtime_error("The run failed");
    });
}

TMeasurement MeasureTracing(TTerrain terrain, const TCellBlock& block,
                            TFileType type = TFileType::Binary)
{
    const TScratchDir dir;
    // Generates the tile in a child, so that the large grid never enters this process, whose
    // memory the measured children inherit. Its time is not wanted, hence the 0.
    MeasureApart([&] {
        const auto write = type == TFileType::Ascii ? WriteAsciiGrid : WriteFloatGrid;
        // The ASCII writer takes this name as it is, while the float writer replaces the extension
        // by .hdr and .flt.
        write(GenerateTerrain(terrain, block), dir / "102144.txt");
        return 0.0;
    });
    return BestOfTries([&] {
        // Clears the results of the try before, but not the tile, which lies outside this folder.
        std::filesystem::remove_all(dir / "project");
        return TimeProcessTiles(dir, block, type);
    });
}

/// GDALPolygonize alone, from a raster of the two classes in memory into a layer in memory.
double TimePolygonize(TTerrain terrain)
{
    const THeightGrid grid = GenerateTerrain(terrain, WholeTile);
    std::vector<GByte> classes;
    // A cell exactly at the limit counts as wooded, class 1; all others are class 0.
    for (const float height : grid.Heights)
        classes.push_back(height >= MinTreeHeight);

    // Each try runs in a child of its own, so the drivers are registered anew every time.
    GDALRegister_MEM();
    RegisterOGRMEM();
    const auto create = [](const char* driver, int cols, int rows, int bands) {
        return GDALDatasetUniquePtr(GetGDALDriverManager()->GetDriverByName(driver)->Create(
            "", cols, rows, bands, GDT_Byte, nullptr));
    };
    const auto raster = create("MEM", grid.Cols, grid.Rows, 1);
    const auto polygons = create("Memory", 0, 0, 0);
    GDALRasterBand* band = raster->GetRasterBand(1);
    OGRLayer* layer = polygons->CreateLayer("polygons");
    // Filling the raster stays off the clock. If it fails, the polygonizing is skipped and the
    // error is thrown below.
    CPLErr error = band->RasterIO(GF_Write, 0, 0, grid.Cols, grid.Rows, classes.data(), grid.Cols,
                                  grid.Rows, GDT_Byte, 0, 0);
    const double seconds = Stopwatch([&] {
        // Without a mask, the polygons of both classes are traced. The field index -1 leaves their
        // class unrecorded, so the layer gets outlines only.
        if (error == CE_None)
            error = GDALPolygonize(band, nullptr, layer, -1, nullptr, nullptr, nullptr);
    });
    if (error != CE_None)
        throw std::runtime_error(CPLGetLastErrorMsg());
    return seconds;
}

// Both sides start from the same heights, since GenerateTerrain repeats itself exactly. A ratio
// below 1 means that ProcessTiles was faster, although its time includes reading and writing
// files.
void AgainstPolygonize(benchmark::State& state, TTerrain terrain)
{
    while (state.KeepRunning())
        Report(state, MeasureTracing(terrain, WholeTile),
               BestOfTries([&] { return TimePolygonize(terrain); }).Seconds);
}

// The same cells in two formats, so the ratio shows what reading text costs over reading floats.
void AsciiAgainstFloat(benchmark::State& state, TTerrain terrain)
{
    while (state.KeepRunning())
        Report(state, MeasureTracing(terrain, WholeTile, TFileType::Ascii),
               MeasureTracing(terrain, WholeTile).Seconds);
}

// The whole tile has four times the cells of the quarter. A ratio near 4 means that the time grows
// in step with the area, a larger one that it grows faster.
void WholeAgainstQuarter(benchmark::State& state, TTerrain terrain)
{
    while (state.KeepRunning())
        Report(state, MeasureTracing(terrain, WholeTile),
               MeasureTracing(terrain, QuarterTile).Seconds);
}

// The second argument ends the name, as in "AgainstPolygonize/pasture", by which a single case can
// be picked with a filter.
BENCHMARK_CAPTURE(AgainstPolygonize, pasture, TTerrain::Pasture)->Apply(Once);
BENCHMARK_CAPTURE(AgainstPolygonize, scattered, TTerrain::Scattered)->Apply(Once);
BENCHMARK_CAPTURE(AgainstPolygonize, forest, TTerrain::Forest)->Apply(Once);
BENCHMARK_CAPTURE(AsciiAgainstFloat, pasture, TTerrain::Pasture)->Apply(Once);
BENCHMARK_CAPTURE(WholeAgainstQuarter, pasture, TTerrain::Pasture)->Apply(Once);
BENCHMARK_CAPTURE(WholeAgainstQuarter, scattered, TTerrain::Scattered)->Apply(Once);
BENCHMARK_CAPTURE(WholeAgainstQuarter, forest, TTerrain::Forest)->Apply(Once);
// Random cells give the most borders for the area, so growth with size is also measured on the
// hardest input.
BENCHMARK_CAPTURE(WholeAgainstQuarter, noise, TTerrain::Noise)->Apply(Once);

} // namespace
} // namespace zembrolin
