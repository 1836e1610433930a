#include "geometry/vertex_index.h"

namespace zembrolin {

T2DVertex& TVertexIndex::FindOrAdd(const T2DPosition& position)
{
    int& southernmost = FSouthernmostNodes[position.X];
    const int node = FindOrAddNode(southernmost, T2DVertex{position});
    if (southernmost == 0 || position.Y < FVertexTree.Items(southernmost)->Y())
        southernmost = node;
    return *FVertexTree.Items(node);
}

int TVertexIndex::FindOrAddNode(int southernmost, const T2DVertex& probe)
{
    // Walk north. Whatever orders before a node reached so belongs directly in front of it.
    constexpr int NodesToTry = 3;
    int node = southernmost;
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
