// The whole unattended process, from its start to its exit, on a whole float tile. Every ratio
// compares two times of this run. The plain unions take minutes.

#include "measure.h"
#include "plain_overlay.h"
#include "project/project.h"
#include "support/process.h"
#include "support/scratch.h"
#include "support/shape_witness.h"
#include "terrain/terrain.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>

namespace zembrolin {
namespace {

/// The parcels keep so far from the tile's borders that no neighbour is asked for.
constexpr int Margin = 5;
constexpr TCellBlock ParcelBlock{WholeTile.WestX + Margin, WholeTile.NorthY - Margin,
                                 WholeTile.Cols - 2 * Margin, WholeTile.Rows - 2 * Margin};

void RunHost(const TProject& project)
{
    const TScopedVariable german("LC_ALL", "de_CH.UTF-8");
    const TProcessResult host =
        RunProcess({HOST_PATH, project.ParcelPath(), "--select", "all", "--unattended"});
    if (host.ExitStatus != 0)
        throw std::runtime_error("The host failed: " + host.Errors);
}

/// Each try begins with a fresh table and without earlier results.
TMeasurement MeasureHost(const TProject& project, const std::vector<TParcel>& parcels)
{
    return BestOfTries([&] {
        std::filesystem::remove_all(project.OutputDir());
        project.WriteParcels(parcels);
        return Stopwatch([&] { RunHost(project); });
    });
}

void WriteTile(const TProject& project, TTerrain terrain)
{
    MeasureApart([&] {
        project.WriteTiles(GenerateTerrain(terrain, WholeTile));
        return 0.0;
    });
}

/// The most by which a parcel's wooded area differs from the plain overlay's, in square metres.
struct TDeviation {
    double Stored = 0; ///< in the table, which holds whole square metres
    double Shape = 0;  ///< of its shape in the output
};

TDeviation DeviationFrom(const TPlainOverlay& plain, const TProject& project)
{
    std::map<GIntBig, double> shapeAreas;
    for (const auto& wood : ReadFeatures(project.OutputDir() + "parcels_wood.shp"))
        shapeAreas[wood->GetFieldAsInteger("ZembJoinID")] =
            OGR_G_Area(OGRGeometry::ToHandle(wood->GetGeometryRef()));

    TDeviation worst;
    for (const auto& parcel : ReadFeatures(project.ParcelPath())) {
        const double area = plain.AreaWithin(*parcel->GetGeometryRef());
        worst.Stored =
            std::max(worst.Stored, std::abs(parcel->GetFieldAsDouble("BESTOCKT") - area));
        worst.Shape = std::max(worst.Shape, std::abs(shapeAreas[parcel->GetFID()] - area));
    }
    return worst;
}

/// Scattered trees give crowns only: no group of them is large enough to count as a wood.
std::vector<std::string> TracedSets(const TProject& project)
{
    std::vector<std::string> paths;
    for (const char* name : {"parcels_w1.shp", "parcels_w2.shp"})
        if (std::filesystem::exists(project.OutputDir() + name))
            paths.push_back(project.OutputDir() + name);
    return paths;
}

/// The seconds of the plain union of what the last run has traced, and that run's deviation.
std::pair<double, TDeviation> MeasurePlainUnion(const TProject& project)
{
    const std::string report = project.OutputDir() + "deviation";
    const TMeasurement measurement = MeasureApart([&] {
        TPlainOverlay plain(TracedSets(project));
        const double seconds = Stopwatch([&] { plain.Unite(); });
        const TDeviation deviation = DeviationFrom(plain, project);
        std::ofstream(report) << deviation.Stored << ' ' << deviation.Shape;
        return seconds;
    });
    TDeviation deviation;
    if (!(std::ifstream(report) >> deviation.Stored >> deviation.Shape))
        throw std::runtime_error("The deviation was not reported");
    return {measurement.Seconds, deviation};
}

void AgainstPlainUnion(benchmark::State& state, TTerrain terrain)
{
    while (state.KeepRunning()) {
        const TScratchDir dir;
        const TProject project(dir.Path());
        WriteTile(project, terrain);
        const TMeasurement ours = MeasureHost(project, IrregularParcels(ParcelBlock, 20, 20));
        const auto [plainSeconds, deviation] = MeasurePlainUnion(project);
        Report(state, ours, plainSeconds);
        state.counters["stored_off_m2"] = deviation.Stored;
        state.counters["shape_off_m2"] = deviation.Shape;
    }
}

void TenThousandAgainstFourHundred(benchmark::State& state, TTerrain terrain)
{
    while (state.KeepRunning()) {
        const TScratchDir dir;
        const TProject project(dir.Path());
        WriteTile(project, terrain);
        Report(state, MeasureHost(project, IrregularParcels(ParcelBlock, 100, 100)),
               MeasureHost(project, IrregularParcels(ParcelBlock, 20, 20)).Seconds);
    }
}

/// In the south-east, where the most of the file lies before it.
void OneHectare(benchmark::State& state, TTerrain terrain)
{
    while (state.KeepRunning()) {
        const TScratchDir dir;
        const TProject project(dir.Path());
        WriteTile(project, terrain);
        const TParcel hectare{Rectangle(ParcelBlock.EastX() - 100, ParcelBlock.SouthY(), 100, 100)};
        state.SetIterationTime(MeasureHost(project, {hectare}).Seconds);
    }
}

BENCHMARK_CAPTURE(OneHectare, pasture, TTerrain::Pasture)->Apply(Once);
BENCHMARK_CAPTURE(OneHectare, scattered, TTerrain::Scattered)->Apply(Once);
BENCHMARK_CAPTURE(OneHectare, forest, TTerrain::Forest)->Apply(Once);
BENCHMARK_CAPTURE(TenThousandAgainstFourHundred, pasture, TTerrain::Pasture)->Apply(Once);
BENCHMARK_CAPTURE(TenThousandAgainstFourHundred, scattered, TTerrain::Scattered)->Apply(Once);
BENCHMARK_CAPTURE(TenThousandAgainstFourHundred, forest, TTerrain::Forest)->Apply(Once);
BENCHMARK_CAPTURE(AgainstPlainUnion, pasture, TTerrain::Pasture)->Apply(Once);
BENCHMARK_CAPTURE(AgainstPlainUnion, scattered, TTerrain::Scattered)->Apply(Once);
BENCHMARK_CAPTURE(AgainstPlainUnion, forest, TTerrain::Forest)->Apply(Once);

} // namespace
} // namespace zembrolin
