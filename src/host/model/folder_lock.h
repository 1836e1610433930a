#pragma once

#include <memory>
#include <string>

namespace zembrolin::host {

/// Keeps other hosts out of a folder for as long as it lives; the system ends it with the process.
///
/// Commands give their temporary shapefiles fixed names. Without it, two hosts that work in one
/// folder would read each other's, and store figures that belong to other parcels.
class TFolderLock {
public:
    /// Waits until no other process holds the folder; within this one, the lock is shared. On a
    /// file system without locks it does nothing.
    static std::shared_ptr<TFolderLock> Acquire(const std::string& folder);

    explicit TFolderLock(const std::string& folder);
    ~TFolderLock();
    TFolderLock(const TFolderLock&) = delete;
    TFolderLock& operator=(const TFolderLock&) = delete;

private:
    int FDescriptor;
};

} // namespace zembrolin::host
