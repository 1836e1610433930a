#pragma once

#include "geometry/block_list.h"
#include "geometry/mesh_elements.h"
#include "geometry/object_tree.h"

#include <limits>
#include <vector>

namespace zembrolin {

/// The vertices of a mesh, in the order of creation and unique by position.
///
/// Tracing moves south, so a position is nearly always at the south end of its column (all the
/// vertices of one X). The search therefore starts there, and only seldom at the tree's root.
class TVertexIndex {
public:
    int Count() const { return FVertices.Count(); }
    T2DVertex& Items(int index) const { return FVertices.Items(index); }

    /// The vertex at exactly this position, created if there is none.
    T2DVertex& FindOrAdd(const T2DPosition& position);

private:
    static constexpr std::size_t SlotCount = 8192;

    /// The southernmost vertex of a column; node 0 while the column has none.
    struct TColumnEnd {
        T2DPosition Position{std::numeric_limits<double>::quiet_NaN()};
        int Node = 0;
    };

    TColumnEnd& SouthEndOf(double x);
    int FindOrAddNode(int southernmost, const T2DVertex& probe);

    TBlockList<T2DVertex> FVertices;
    TObjTree<T2DVertex, CompareVertices> FVertexTree;

    /// A cache with a slot for each metre of X, which wraps around after more than a tile's width.
    std::vector<TColumnEnd> FSouthEnds = std::vector<TColumnEnd>(SlotCount);
};

} // namespace zembrolin
