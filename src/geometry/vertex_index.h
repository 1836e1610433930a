#pragma once

#include "geometry/block_list.h"
#include "geometry/mesh_elements.h"
#include "geometry/object_tree.h"

#include <bit>
#include <cstdint>
#include <unordered_map>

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
    struct THashX {
        // Adding zero turns -0 into +0, which it equals.
        std::size_t operator()(double x) const noexcept
        {
            return std::bit_cast<std::uint64_t>(x + 0.0);
        }
    };

    int FindOrAddNode(int southernmost, const T2DVertex& probe);

    TBlockList<T2DVertex> FVertices;
    TObjTree<T2DVertex, CompareVertices> FVertexTree;
    std::unordered_map<double, int, THashX> FSouthernmostNodes; ///< by X
};

} // namespace zembrolin
