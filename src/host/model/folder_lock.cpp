#include "host/model/folder_lock.h"

#include "platform/errors.h"

#include <cerrno>
#include <filesystem>
#include <map>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace zembrolin::host {

std::shared_ptr<TFolderLock> TFolderLock::Acquire(const std::string& folder)
{
    static std::map<std::string, std::weak_ptr<TFolderLock>> held;
    std::weak_ptr<TFolderLock>& known = held[std::filesystem::canonical(folder)];
    std::shared_ptr<TFolderLock> lock = known.lock();
    if (!lock)
        known = lock = std::make_shared<TFolderLock>(folder);
    return lock;
}

TFolderLock::TFolderLock(const std::string& folder)
    : FDescriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
    if (FDescriptor < 0)
        RaiseFileError("open", folder);
    while (flock(FDescriptor, LOCK_EX) != 0 && errno == EINTR) {
    }
}

TFolderLock::~TFolderLock()
{
    close(FDescriptor);
}

} // namespace zembrolin::host
