#pragma once

#include <cstddef>
#include <functional>

namespace zembrolin::host {

/// Calls `work` with every index below `count`, on all cores. The first exception ends the work
/// and is thrown again here.
void ParallelFor(std::size_t count, const std::function<void(std::size_t index)>& work);

} // namespace zembrolin::host
