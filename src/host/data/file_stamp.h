#pragma once

#include <cstdint>
#include <string>
#include <tuple>

namespace zembrolin::host {

/// Tells, without reading a file, whether it has been written, replaced or removed since.
class TFileStamp {
public:
    explicit TFileStamp(const std::string& path);

    /// Throws EInOutError when it has.
    void CheckUnchanged() const;

private:
    /// Inode, size, and the seconds and nanoseconds of the last write; all 0 without a file.
    using TState = std::tuple<std::uint64_t, std::int64_t, std::int64_t, std::int64_t>;

    TState State() const;

    std::string FPath;
    TState FState;
};

/// Throws an EInOutError that asks the user to open the file again.
[[noreturn]] void RaiseChangedFile(const std::string& path);

} // namespace zembrolin::host
