/*
 * Finds or creates the vertex at a position, going from a cached column end to a short walk north
 * and then to a search from the root. A vertex added to the list is entered in the tree at once,
 * so the two grow together.
 */
#include "geometry/vertex_index.h"

#include <cmath>

namespace zembrolin {

T2DVertex& TVertexIndex::FindOrAdd(const T2DPosition& position)
{
    TColumnEnd& end = SouthEndOf(position.X);
    const T2DVertex probe{position};
    if (end.Node == 0)
        end = {position, FVertexTree.Add(&FVertices.Add(probe))};
    else if (position.Y < end.Position.Y)
        end = {position, FVertexTree.AddBefore(end.Node, FVertices.Add(probe))};
    return *FVertexTree.Items(FindOrAddNode(end.Node, probe));
}

auto TVertexIndex::SouthEndOf(double x) -> TColumnEnd&
{
    // The floor picks the slot, so 3.25 and 8195.5 share slot 3 and evict each other. An unused
    // slot holds NaN, which differs from every x and forces the lookup.
    TColumnEnd& end = FSouthEnds[static_cast<std::size_t>(std::llrint(std::floor(x))) % SlotCount];
    if (end.Position.X != x) {
        const int node = FVertexTree.LowerBound({{x, -std::numeric_limits<double>::infinity()}});
        const bool inColumn = node != 0 && FVertexTree.Items(node)->X() == x;
        end = inColumn ? TColumnEnd{FVertexTree.Items(node)->FPoint, node} : TColumnEnd{};
    }
    return end;
}

int TVertexIndex::FindOrAddNode(int southernmost, const T2DVertex& probe)
{
    // Walk north. Whatever orders before a node reached so belongs directly in front of it.
    constexpr int NodesToTry = 3;
    int node = southernmost;
    // With nodes at Y 10, 20 and 30, a probe at 25 goes in front of the third; one at 40 may need
    // the root.
    for (int tried = 0; node != 0 && tried < NodesToTry; ++tried) {
        const int order = CompareVertices(probe, *FVertexTree.Items(node));
        if (order == 0)
            return node;
        if (order < 0)
            return FVertexTree.AddBefore(node, FVertices.Add(probe));
        node = FVertexTree.Successor(node);
    }

    node = FVertexTree.Find(FVertexTree.Root(), probe);
    return node != 0 ? node : FVertexTree.Add(&FVertices.Add(probe));
}

} // namespace zembrolin
