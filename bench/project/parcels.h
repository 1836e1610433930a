#pragma once

#include "terrain/height_grid.h"

#include <string>
#include <vector>

namespace zembrolin {

struct TCorner {
    double X;
    double Y;
};

/// Clockwise around land, the other way around a hole; the first corner is not repeated.
using TOutline = std::vector<TCorner>;

/// Without outlines, a parcel has no shape.
using TParcel = std::vector<TOutline>;

TOutline Rectangle(double west, double south, double width, double height);

/// Divides the block into parcels with crooked borders, row by row from the north-west. They
/// neither overlap nor leave gaps, and all lie inside the block.
std::vector<TParcel> IrregularParcels(const TCellBlock& block, int cols, int rows);

/// Writes a polygon shapefile with a .prj. Its one column, "NAME", holds "Parcel 1" and so on.
/// Throws EInOutError.
void WriteParcels(const std::vector<TParcel>& parcels, const std::string& path);

} // namespace zembrolin
