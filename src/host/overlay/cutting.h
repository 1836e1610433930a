#pragma once

#include "host/overlay/block_grid.h"

// Both directions work on rings alone and never ask which hole lies in which piece, so a forest
// with a hundred thousand holes costs no more than its vertices.

namespace zembrolin::host {

/// For each block of the grid, what it holds of each shape that reaches into it. The grid must be
/// that of these shapes. Rings may touch, but those of one shape must not cross.
std::vector<std::vector<TShape>> CutIntoBlocks(std::vector<TShape> shapes, const TBlockGrid& grid);

/// One shape of pieces that lie in different blocks, without the seams between them.
TShape SewTogether(std::vector<TShape> pieces, const TBlockGrid& grid);

} // namespace zembrolin::host
