#pragma once

#include "platform/errors.h"
#include "ui/messages/catalogue.h"
#include "ui/messages/notifier.h"

#include <vector>

namespace zembrolin {

/// A node of a TObjTree. Links are indexes into the tree's array; 0 stands for no node.
template <class T>
struct TObjNode {
    int FParent = 0;
    int FLeftChild = 0;
    int FRightChild = 0;
    unsigned FNextFree : 31 = 0;
    bool FIsBlack : 1 = true;
    T* FItem = nullptr;
};

/// An ordered set of objects that it does not own: a red-black tree without removal.
///
/// Compare(a, b) gives -1, 0 or 1. Node 0 is the black sentinel, nodes 1 to Count() are in the
/// tree and the rest of the array is the free list. An index outside it throws ERangeError.
template <class T, auto Compare>
class TObjTree {
public:
    int Root() const { return FRoot; }
    int Count() const { return FCount; }
    int Capacity() const { return static_cast<int>(FNodes.size()) - 1; }

    const TObjNode<T>& Node(int node) const { return At(FNodes, node); }
    T* Items(int node) const { return Node(node).FItem; }
    int Parent(int node) const { return Node(node).FParent; }
    int LeftChild(int node) const { return Node(node).FLeftChild; }
    int RightChild(int node) const { return Node(node).FRightChild; }
    int NextFree(int node) const { return Node(node).FNextFree; }
    bool IsBlack(int node) const { return Node(node).FIsBlack; }
    bool ItemLess(int a, int b) const { return Compare(*Items(a), *Items(b)) < 0; }
    bool ItemEqual(int a, int b) const { return Compare(*Items(a), *Items(b)) == 0; }

    /// The node at or below `start` whose item equals the object, or 0.
    int Find(int start, const T& object) const
    {
        int node = start;
        while (node != 0) {
            const int order = Compare(object, *Items(node));
            if (order == 0)
                break;
            node = order < 0 ? LeftChild(node) : RightChild(node);
        }
        return node;
    }

    /// The first node whose item does not order before the object, or 0.
    int LowerBound(const T& object) const
    {
        int found = 0;
        for (int node = FRoot; node != 0;) {
            const bool before = Compare(*Items(node), object) < 0;
            if (!before)
                found = node;
            node = before ? RightChild(node) : LeftChild(node);
        }
        return found;
    }

    /// The node that comes next in the order, or 0 after the last.
    int Successor(int node) const
    {
        if (int next = RightChild(node)) {
            while (LeftChild(next) != 0)
                next = LeftChild(next);
            return next;
        }
        while (Parent(node) != 0 && !IsLeftChild(node))
            node = Parent(node);
        return Parent(node);
    }

    /// Stores the object and returns its node; 0 when an equal one is stored already, and, after
    /// an error box, for a null pointer. Out of memory it shows an error box and throws EAbort.
    int Add(T* object)
    {
        if (!object) {
            Beep();
            ShowErrorMessage("Item is of wrong type and cannot be added to ObjTree", 0);
            return 0;
        }
        if (Find(FRoot, *object) != 0)
            return 0;
        const int node = TakeFreeNode(*object);
        InsertNode(node);
        InsertFixup(node);
        return node;
    }

    /// Add without a search, for an object known to lie strictly between the item of `successor`
    /// and the item before that.
    int AddBefore(int successor, T& object)
    {
        const int node = TakeFreeNode(object);
        int parent = LeftChild(successor);
        if (parent == 0) {
            Attach(node, successor, true);
        } else {
            while (RightChild(parent) != 0)
                parent = RightChild(parent);
            Attach(node, parent, false);
        }
        InsertFixup(node);
        return node;
    }

private:
    static constexpr int FGrowBy = 8;

    void SetItem(int node, T* item) { At(FNodes, node).FItem = item; }
    void SetParent(int node, int parent) { At(FNodes, node).FParent = parent; }
    void SetLeftChild(int node, int child) { At(FNodes, node).FLeftChild = child; }
    void SetRightChild(int node, int child) { At(FNodes, node).FRightChild = child; }
    void SetBlack(int node, bool black) { At(FNodes, node).FIsBlack = black; }

    bool IsLeftChild(int node) const { return LeftChild(Parent(node)) == node; }

    void Grow()
    {
        const int capacity = FCount;
        const int step = capacity < 16 ? FGrowBy : capacity < 32 ? 2 * FGrowBy : capacity / 4;
        try {
            FNodes.resize(capacity + step + 1);
        } catch (const std::exception&) {
            ShowErrorMessage(SOutOfMemory, 0);
            throw EAbort();
        }
        for (int node = capacity + 1; node < Capacity(); ++node)
            FNodes[node].FNextFree = node + 1;
        FFreeHead = capacity + 1;
    }

    int TakeFreeNode(T& item)
    {
        if (FFreeHead == 0)
            Grow();
        const int node = FFreeHead;
        FFreeHead = NextFree(node);
        ++FCount;
        SetItem(node, &item);
        SetBlack(node, false);
        return node;
    }

    /// Makes the node a child of `parent`, or the root for parent 0.
    void Attach(int node, int parent, bool asLeftChild)
    {
        if (node != 0)
            SetParent(node, parent);
        if (parent == 0)
            FRoot = node;
        else if (asLeftChild)
            SetLeftChild(parent, node);
        else
            SetRightChild(parent, node);
    }

    void InsertNode(int node)
    {
        int parent = 0;
        bool less = false;
        for (int at = FRoot; at != 0; at = less ? LeftChild(at) : RightChild(at)) {
            parent = at;
            less = ItemLess(node, at);
        }
        Attach(node, parent, less);
    }

    void InsertFixup(int node)
    {
        while (!IsBlack(Parent(node))) {
            int parent = Parent(node);
            const int grandparent = Parent(parent);
            const bool onLeft = IsLeftChild(parent);
            const int uncle = onLeft ? RightChild(grandparent) : LeftChild(grandparent);
            SetBlack(grandparent, false);
            if (!IsBlack(uncle)) {
                SetBlack(parent, true);
                SetBlack(uncle, true);
                node = grandparent;
                continue;
            }
            if (IsLeftChild(node) != onLeft) { // an inner grandchild is turned outwards first
                onLeft ? RotateLeft(parent) : RotateRight(parent);
                std::swap(node, parent);
            }
            SetBlack(parent, true);
            onLeft ? RotateRight(grandparent) : RotateLeft(grandparent);
        }
        SetBlack(FRoot, true);
    }

    void RotateLeft(int node)
    {
        const int riser = RightChild(node);
        Attach(LeftChild(riser), node, false);
        Attach(riser, Parent(node), IsLeftChild(node));
        Attach(node, riser, true);
    }

    void RotateRight(int node)
    {
        const int riser = LeftChild(node);
        Attach(RightChild(riser), node, true);
        Attach(riser, Parent(node), IsLeftChild(node));
        Attach(node, riser, false);
    }

    std::vector<TObjNode<T>> FNodes;
    int FCount = 0;
    int FRoot = 0;
    int FFreeHead = 0;
};

} // namespace zembrolin
