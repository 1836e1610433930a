/*
 * Hands out indexes from one atomic counter to the calling thread and its helpers, so quick
 * threads simply take more.
 */
#include "host/overlay/parallel.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace zembrolin::host {

void ParallelFor(std::size_t count, const std::function<void(std::size_t index)>& work)
{
    std::atomic<std::size_t> next = 0;
    const auto takeTurns = [&] {
        try {
            for (std::size_t index = next++; index < count; index = next++)
                work(index);
        } catch (...) {
            next = count;
            throw;
        }
    };

    // hardware_concurrency may return 0; then no helper starts and the caller does everything.
    const std::size_t threads = std::min<std::size_t>(std::thread::hardware_concurrency(), count);
    std::vector<std::future<void>> helpers;
    for (std::size_t i = 1; i < threads; ++i)
        helpers.push_back(std::async(std::launch::async, takeTurns));
    // If this throws, the futures still wait for their helpers before next goes away.
    takeTurns();
    for (std::future<void>& helper : helpers)
        helper.get();
}

} // namespace zembrolin::host
