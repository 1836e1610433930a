#pragma once

#include <functional>

namespace zembrolin {

struct TMeasurement {
    double Seconds = 0;
    double PeakMegabytes = 0; ///< of 10^6 bytes
};

/// The seconds that the work takes on the clock.
double Stopwatch(const std::function<void()>& work);

/// Does the work in a process of its own, so that it starts on fresh memory and its peak can be
/// read. The work returns the seconds that count. Throws when it fails.
TMeasurement MeasureApart(const std::function<double()>& work);

} // namespace zembrolin
