#pragma once

#include "platform/errors.h"

#include <memory>
#include <type_traits>
#include <vector>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/asan_interface.h>
#endif

namespace zembrolin {

/// An owning list for millions of small objects, which sit side by side in blocks and never move.
///
/// A deleted item is destroyed at once, but its memory goes only with the list. Until the first
/// deletion an item's index is its place in the blocks, so the list costs nothing per item.
template <class T>
class TBlockList {
public:
    TBlockList() = default;
    TBlockList(const TBlockList&) = delete;
    TBlockList& operator=(const TBlockList&) = delete;

    ~TBlockList()
    {
        if constexpr (!std::is_trivially_destructible_v<T>)
            for (int i = 0; i < Count(); ++i)
                std::destroy_at(&Items(i));
    }

    int Count() const { return static_cast<int>(FHasGaps ? FSurvivors.size() : FPlacesUsed); }

    /// Throws EtdArrayException outside 0 to Count() - 1.
    T& Items(int index) const
    {
        CheckListIndex(index, Count());
        return FHasGaps ? *FSurvivors[index] : *Place(index);
    }

    /// Constructs an item at the end of the list.
    template <class... TArguments>
    T& Add(TArguments&&... arguments)
    {
        if (FPlacesUsed == FBlocks.size() * BlockSize)
            FBlocks.push_back(TBlock(std::allocator<T>().allocate(BlockSize)));
        T* item = std::construct_at(Place(FPlacesUsed), std::forward<TArguments>(arguments)...);
        ++FPlacesUsed;
        if (FHasGaps)
            FSurvivors.push_back(item);
        return *item;
    }

    /// Deletes, in one pass, every item that the predicate names; the others keep their order.
    template <class TPredicate>
    void DeleteIf(TPredicate doomed)
    {
        std::vector<T*> survivors;
        survivors.reserve(Count()); // nothing may throw between here and the swap
        for (int i = 0; i < Count(); ++i) {
            T& item = Items(i);
            if (doomed(item))
                Destroy(item);
            else
                survivors.push_back(&item);
        }
        FSurvivors.swap(survivors);
        FHasGaps = true;
    }

private:
    static constexpr std::size_t BlockSize = 2048;

    struct TBlockDeleter {
        void operator()(T* block) const { std::allocator<T>().deallocate(block, BlockSize); }
    };
    using TBlock = std::unique_ptr<T, TBlockDeleter>;

    /// The memory stays ours, so the address sanitizer must be told that the item is gone.
    static void Destroy(T& item)
    {
        std::destroy_at(&item);
#ifdef __SANITIZE_ADDRESS__
        ASAN_POISON_MEMORY_REGION(&item, sizeof item);
#endif
    }

    T* Place(std::size_t place) const
    {
        return FBlocks[place / BlockSize].get() + place % BlockSize;
    }

    std::vector<TBlock> FBlocks;
    std::size_t FPlacesUsed = 0;
    bool FHasGaps = false;
    std::vector<T*> FSurvivors; ///< the items in order, once there are gaps
};

} // namespace zembrolin
