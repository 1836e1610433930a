/*
 * Links chains by rank: arrivals and departures are sorted the same way, and equal ranks are
 * joined. CloseChains then follows these links from each chain not yet used and gathers the points
 * into closed rings.
 */
#include "host/overlay/chains.h"

#include <algorithm>

namespace zembrolin::host {

namespace {

// Sorts by line, then by position along it, so ends on one line lie together. The index settles
// equal positions.
struct TChainEnd {
    TGridLine Line;
    double Position;
    std::size_t Chain;

    auto operator<=>(const TChainEnd&) const = default;
};

/// For each chain, the one that goes on from it.
std::vector<std::size_t> Successors(const std::vector<TChain>& chains)
{
    std::vector<TChainEnd> arrivals;
    std::vector<TChainEnd> departures;
    for (std::size_t i = 0; i < chains.size(); ++i) {
        const TChain& chain = chains[i];
        arrivals.push_back({chain.To, chain.To.Along(chain.Points.back()), i});
        departures.push_back({chain.From, chain.From.Along(chain.Points.front()), i});
    }
    std::sort(arrivals.begin(), arrivals.end());
    std::sort(departures.begin(), departures.end());

    std::vector<std::size_t> successors(chains.size());
    // With arrivals at 2 and 7 and departures at 3 and 9 on one line, 2 goes on to 3 and 7 to 9.
    for (std::size_t i = 0; i < chains.size(); ++i)
        successors[arrivals[i].Chain] = departures[i].Chain;
    return successors;
}

} // namespace

std::vector<TRing> CloseChains(const std::vector<TChain>& chains)
{
    const std::vector<std::size_t> successors = Successors(chains);
    std::vector<bool> used(chains.size());
    std::vector<TRing> rings;
    for (std::size_t first = 0; first < chains.size(); ++first) {
        if (used[first])
            continue;
        TRing& ring = rings.emplace_back();
        // Each chain has exactly one successor and one predecessor, so the walk can only end back
        // at first.
        for (std::size_t i = first; !used[i]; i = successors[i]) {
            ring.insert(ring.end(), chains[i].Points.begin(), chains[i].Points.end());
            used[i] = true;
        }
        ring.push_back(ring.front());
    }
    return rings;
}

} // namespace zembrolin::host
