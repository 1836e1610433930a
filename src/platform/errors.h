#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace zembrolin {

/// An index or a number lies outside what its array or type can hold.
struct ERangeError : std::runtime_error {
    ERangeError() : std::runtime_error("Range check error") {}
};

/// A text is not the number it should be, or a pattern does not fit its arguments.
struct EConvertError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A file cannot be opened, read, written or closed.
struct EInOutError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// An object list refuses an index or an item.
struct EtdArrayException : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Ends an operation whose failure the user has been told of already; it is never shown.
struct EAbort : std::runtime_error {
    EAbort() : std::runtime_error("Operation aborted") {}
};

[[noreturn]] void RaiseRangeError();
[[noreturn]] void RaiseListIndexError(int index);

/// Throws an EInOutError that says what could not be done to which file, and why (from errno).
[[noreturn]] void RaiseFileError(const std::string& action, const std::string& path);

/// The element of an array at the index. Throws ERangeError when there is none.
template <class TArray>
auto& At(TArray& array, int index)
{
    if (static_cast<std::size_t>(index) >= array.size())
        RaiseRangeError();
    return array[static_cast<std::size_t>(index)];
}

/// Throws EtdArrayException unless a list of `count` items has the index.
inline void CheckListIndex(int index, int count)
{
    if (index < 0 || index >= count)
        RaiseListIndexError(index);
}

} // namespace zembrolin
