#pragma once

#include "host/overlay/block_grid.h"

namespace zembrolin::host {

/// A stretch of a ring that leads from a line of the grid to a line of the grid.
struct TChain {
    TGridLine From;
    TGridLine To;
    std::vector<TPoint> Points;
};

/// Closes chains into rings. As many must begin on each line as end on it.
///
/// Along a line, land and open ground take turns, so its first arrival belongs to its first
/// departure, the second to the second, and so on. The way between them follows the line; it has
/// no length where two blocks meet.
///
///        .---->----.               .---->----.
///        |  .-<-.  |               |  .-<-.  |
///     - -d- a - d -a- -            d<-a   d<-a
std::vector<TRing> CloseChains(const std::vector<TChain>& chains);

} // namespace zembrolin::host
