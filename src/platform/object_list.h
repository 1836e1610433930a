#pragma once

#include "platform/errors.h"

#include <memory>
#include <vector>

namespace zembrolin {

/// A list that owns its items. An index outside 0 to Count() - 1 throws EtdArrayException.
template <class T>
class TtdObjectList {
public:
    int Count() const { return static_cast<int>(FItems.size()); }

    T& Items(int index) const
    {
        CheckListIndex(index, Count());
        return *FItems[index];
    }

    /// Appends the item and returns its index. Throws EtdArrayException for a null pointer.
    int Add(std::unique_ptr<T> item)
    {
        if (!item)
            throw EtdArrayException("A list cannot hold a nil object");
        FItems.push_back(std::move(item));
        return Count() - 1;
    }

    /// Hands the item over to the caller; the later items move down by one.
    std::unique_ptr<T> Extract(int index)
    {
        CheckListIndex(index, Count());
        std::unique_ptr<T> item = std::move(FItems[index]);
        FItems.erase(FItems.begin() + index);
        return item;
    }

    void Clear() { FItems.clear(); }

private:
    std::vector<std::unique_ptr<T>> FItems;
};

} // namespace zembrolin
