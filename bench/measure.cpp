/*
 * Forks a child for each measurement and carries its answer back through a pipe, as the raw bytes
 * of one double. The child clocks its own work, while the parent takes the peak memory from the
 * kernel's account of the finished child. BestOfTries repeats this and keeps one whole
 * measurement, so that time and peak belong to the same run. Report and Once fit the results to a
 * benchmark that supplies its own times.
 */
#include "measure.h"

#include <chrono>
#include <iostream>
#include <stdexcept>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zembrolin {

namespace {

constexpr int Tries = 3;

// Leaves by _exit, so that the child neither runs the parent's exit handlers nor flushes output
// buffers that the fork has copied.
[[noreturn]] void WorkAndExit(const std::function<double()>& work, int channel)
{
    try {
        const double seconds = work();
        _exit(write(channel, &seconds, sizeof seconds) == sizeof seconds ? 0 : 1);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        _exit(1);
    }
}

} // namespace

double Stopwatch(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TMeasurement MeasureApart(const std::function<double()>& work)
{
    int channel[2];
    const pid_t child = pipe(channel) == 0 ? fork() : -1;
    if (child < 0)
        throw std::runtime_error("Cannot start a process");
    if (child == 0)
        WorkAndExit(work, channel[1]);

    // End of file comes only when no writer is left. With this copy open, the read would wait
    // forever for a child that failed without writing.
    close(channel[1]);
    double seconds = 0;
    const bool answered = read(channel[0], &seconds, sizeof seconds) == sizeof seconds;
    close(channel[0]);
    rusage usage = {};
    wait4(child, nullptr, 0, &usage);
    if (!answered)
        throw std::runtime_error("The measured work failed");
    // Linux counts ru_maxrss in units of 1024 bytes: 250000 of them make 256 MB.
    return {seconds, usage.ru_maxrss * 1024 / 1e6};
}

TMeasurement BestOfTries(const std::function<double()>& work)
{
    TMeasurement best = MeasureApart(work);
    for (int i = 1; i < Tries; ++i)
        if (const TMeasurement next = MeasureApart(work); next.Seconds < best.Seconds)
            best = next;
    return best;
}

void Report(benchmark::State& state, const TMeasurement& ours, double otherSeconds)
{
    state.SetIterationTime(ours.Seconds);
    state.counters["other_s"] = otherSeconds;
    state.counters["ratio"] = ours.Seconds / otherSeconds;
    state.counters["peak_MB"] = ours.PeakMegabytes;
}

void Once(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
}

} // namespace zembrolin
