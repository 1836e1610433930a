/*
 * Checks a balanced search tree that holds pointers to items of its caller and names its nodes by
 * index, with 0 for no node. A recursive walk verifies the links, the colours and the order after
 * items were added in several sequences, with and without a hint. Further tests cover the growth
 * of the storage and the refusal of equal or null items.
 */
#include "geometry/object_tree.h"
#include "support/recording_notifier.h"

#include <gmock/gmock.h>

#include <numeric>
#include <random>

namespace zembrolin {
namespace {

int CompareInts(const int& a, const int& b)
{
    // Subtracting two comparisons gives -1, 0 or 1 and cannot overflow, as a - b could.
    return (a > b) - (a < b);
}
using TIntTree = TObjTree<int, CompareInts>;

/// The black height of the subtree, whose items are appended in order.
int CheckSubtree(const TIntTree& tree, int node, int parent, std::vector<int>& items)
{
    // An empty subtree counts as one black level, so a node with a single child is still compared
    // on both sides.
    if (node == 0)
        return 1;
    EXPECT_EQ(tree.Parent(node), parent);
    // A red node needs a black parent, and the root, having none, must itself be black.
    EXPECT_TRUE(tree.IsBlack(node) || (parent != 0 && tree.IsBlack(parent)));
    const int height = CheckSubtree(tree, tree.LeftChild(node), node, items);
    items.push_back(*tree.Items(node));
    EXPECT_EQ(CheckSubtree(tree, tree.RightChild(node), node, items), height);
    return height + tree.IsBlack(node);
}

TEST(ObjTree, StaysOrderedAndBalancedInAnyOrderOfInsertion)
{
    std::vector<int> ascending(1000);
    std::iota(ascending.begin(), ascending.end(), 0);
    std::vector<int> descending(ascending.rbegin(), ascending.rend()), shuffled = ascending;
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(1));

    // The values are copied per sequence and live longer than the tree, which points into them.
    for (std::vector<int> values : {ascending, descending, shuffled})
        for (const bool withHints : {false, true}) {
            TIntTree tree;
            std::map<int, int> nodes;
            for (int& value : values) {
                // The hint is the next greater item so far. Ascending values never have one and
                // always use Add, while descending ones use the hint from the second value on.
                const auto next = nodes.upper_bound(value);
                nodes[value] = withHints && next != nodes.end()
                                   ? tree.AddBefore(next->second, value)
                                   : tree.Add(&value);
            }
            std::vector<int> items;
            CheckSubtree(tree, tree.Root(), 0, items);
            EXPECT_EQ(items, ascending);
            for (const int value : ascending) {
                EXPECT_EQ(tree.Find(tree.Root(), value), nodes[value]);
                // For the last value the map creates an entry of 0, which is what Successor must
                // return there.
                EXPECT_EQ(tree.Successor(nodes[value]), nodes[value + 1]);
            }
            EXPECT_EQ(tree.Find(tree.Root(), -1), 0);
        }
}

TEST(ObjTree, GrowsInSteps)
{
    std::vector<int> values(100);
    std::iota(values.begin(), values.end(), 0);
    TIntTree tree;
    std::set<int> capacities;
    for (int& value : values) {
        // Nodes are numbered from 1 in the order of adding.
        EXPECT_EQ(tree.Add(&value), value + 1);
        capacities.insert(tree.Capacity());
    }
    // The capacity doubles up to 32 and then grows by a quarter, rounded down: 50 becomes 62, and
    // 62 becomes 77.
    EXPECT_THAT(capacities, testing::ElementsAre(8, 16, 32, 40, 50, 62, 77, 96, 120));
    EXPECT_THROW(tree.Items(121), ERangeError);
}

TEST(ObjTree, RefusesTwinsSilentlyAndNullAloud)
{
    TRecordingNotifier user;
    TIntTree tree;
    int first = 7, twin = 7;
    tree.Add(&first);
    tree.Add(&twin);
    tree.Add(nullptr);
    EXPECT_EQ(tree.Count(), 1);
    // The item added first stays, and its twin does not replace it.
    EXPECT_EQ(tree.Items(tree.Root()), &first);
    EXPECT_THAT(user.Events, testing::ElementsAre("beep", "beep", testing::StartsWith("error: ")));
}

} // namespace
} // namespace zembrolin
