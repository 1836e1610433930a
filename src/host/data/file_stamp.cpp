/*
 * Takes a file's identity, size and write time at construction and compares them with fresh ones
 * on request.
 */
#include "host/data/file_stamp.h"

#include "platform/errors.h"
#include "platform/files.h"

#include <sys/stat.h>

namespace zembrolin::host {

TFileStamp::TFileStamp(const std::string& path) : FPath(ResolvePath(path)), FState(State()) {}

void TFileStamp::CheckUnchanged() const
{
    if (State() != FState)
        RaiseChangedFile(FPath);
}

TFileStamp::TState TFileStamp::State() const
{
    struct stat file = {};
    // A failed stat yields zeros, so a file that appears or vanishes later also counts as changed.
    if (stat(FPath.c_str(), &file) != 0)
        return {};
    return {file.st_ino, file.st_size, file.st_mtim.tv_sec, file.st_mtim.tv_nsec};
}

void RaiseChangedFile(const std::string& path)
{
    throw EInOutError("\"" + path + "\" was changed by another program; open it again");
}

} // namespace zembrolin::host
