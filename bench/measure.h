#pragma once

#include "terrain/height_grid.h"
#include "woodedarea/sheet_grid.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace zembrolin {

constexpr TCellBlock WholeTile{510625, 281000, TileWidth, TileHeight};

struct TMeasurement {
    double Seconds = 0;
    double PeakMegabytes = 0; ///< of 10^6 bytes
};

/// The seconds that the work takes on the clock.
double Stopwatch(const std::function<void()>& work);

/// Does the work in a process of its own, so that it starts on fresh memory and its peak can be
/// read. The work returns the seconds that count. Throws when it fails.
TMeasurement MeasureApart(const std::function<double()>& work);

/// The fastest of three such measurements.
TMeasurement BestOfTries(const std::function<double()>& work);

/// Shows our time and peak, the time that it is compared with, and their ratio.
void Report(benchmark::State& state, const TMeasurement& ours, double otherSeconds);

/// For a benchmark that takes its own time, in one iteration.
void Once(benchmark::internal::Benchmark* benchmark);

} // namespace zembrolin
