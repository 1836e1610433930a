#pragma once

#include <optional>
#include <string>
#include <vector>

// The overlay tools, from polygon shapefiles to a polygon shapefile. An output replaces the set of
// its name, but never an input. A tool that fails throws, and leaves no half-written output.

namespace zembrolin::host {

struct TToolInput {
    std::string Path;                          ///< of the .shp
    std::optional<std::vector<int>> Fids = {}; ///< the features to take; all when absent
};

/// The features of all inputs, one input after the other, with the columns of all.
void Merge(const std::vector<TToolInput>& inputs, const std::string& outputPath);

/// One feature that holds the union of the input; none when that is empty. The input's rings may
/// touch themselves and each other, but those of one feature must not cross.
void Dissolve(const TToolInput& input, const std::string& outputPath);

/// For each parcel that shares area with the cover, one feature: what they share, with the
/// parcel's attributes. The cover is an output of Dissolve; the parcels may be invalid in any way.
/// The output gets the parcels' projection and encoding.
void Intersect(const TToolInput& cover, const TToolInput& parcels, const std::string& outputPath);

} // namespace zembrolin::host
