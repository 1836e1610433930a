#include "platform/files.h"

#include "platform/errors.h"
#include "platform/text.h"

#include <array>
#include <cerrno>
#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

namespace zembrolin {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t WriteBufferSize = 1 << 20;

fs::file_status StatusOf(const fs::path& path)
{
    std::error_code ignored;
    return fs::status(path, ignored);
}

/// Of several names that match, the first in byte order, so that every run picks the same.
fs::path ResolveName(const fs::path& directory, const fs::path& name)
{
    if (fs::exists(StatusOf(directory / name)))
        return name;
    fs::path best;
    std::error_code error;
    for (fs::directory_iterator entry(directory / ".", error), end; entry != end;
         entry.increment(error)) {
        const fs::path candidate = entry->path().filename();
        if (SameText(candidate.native(), name.native()) && (best.empty() || candidate < best))
            best = candidate;
    }
    return best.empty() ? name : best;
}

bool ParentIsReadOnly(const fs::path& path)
{
    const fs::path named = path.has_filename() ? path : path.parent_path();
    return FileIsReadOnly(named.parent_path() / ".");
}

/// The system lets root write anywhere, so write protection is enforced here.
void CheckWritable(const std::string& path)
{
    if (FileExists(path) ? FileIsReadOnly(path) : ParentIsReadOnly(path)) {
        errno = EACCES;
        RaiseFileError("write", path);
    }
}

/// The file that a replacement is for: the target of a link, and not the link.
std::string ReplacedFile(const std::string& path)
{
    CheckWritable(path);
    std::error_code error;
    const fs::path target = fs::canonical(ResolvePath(path), error);
    return error ? ResolvePath(path) : target.string();
}

} // namespace

std::string ResolvePath(const std::string& path)
{
    if (fs::exists(StatusOf(path)))
        return path;
    fs::path resolved;
    for (const fs::path& name : fs::path(path))
        resolved /= ResolveName(resolved, name);
    return resolved;
}

bool FileExists(const std::string& path)
{
    const fs::file_status status = StatusOf(ResolvePath(path));
    return fs::exists(status) && !fs::is_directory(status);
}

bool DirectoryExists(const std::string& path)
{
    return fs::is_directory(StatusOf(ResolvePath(path)));
}

bool FileIsReadOnly(const std::string& path)
{
    using enum fs::perms;
    const fs::file_status status = StatusOf(ResolvePath(path));
    return fs::exists(status) &&
           (status.permissions() & (owner_write | group_write | others_write)) == none;
}

bool DeleteFile(const std::string& path)
{
    std::error_code ignored;
    return FileExists(path) && !FileIsReadOnly(path) && !ParentIsReadOnly(path) &&
           fs::remove(ResolvePath(path), ignored);
}

bool CreateDir(const std::string& path)
{
    std::error_code ignored;
    return !ParentIsReadOnly(path) && fs::create_directory(ResolvePath(path), ignored);
}

TFileReader::TFileReader(const std::string& path)
    : FPath(ResolvePath(path)), FFile(std::fopen(FPath.c_str(), "rb"))
{
    if (!FFile)
        RaiseFileError("open", FPath);
}

std::size_t TFileReader::Read(void* data, std::size_t size)
{
    const std::size_t count = std::fread(data, 1, size, FFile.get());
    if (count < size && std::ferror(FFile.get()))
        RaiseFileError("read", FPath);
    return count;
}

std::string ReadWholeFile(const std::string& path)
{
    TFileReader file(path);
    std::string bytes;
    std::array<char, 1 << 16> chunk;
    while (const std::size_t count = file.Read(chunk.data(), chunk.size()))
        bytes.append(chunk.data(), count);
    return bytes;
}

TFileWriter::TFileWriter(const std::string& path)
    : FPath(ResolvePath(path)), FBuffer(std::make_unique_for_overwrite<char[]>(WriteBufferSize))
{
    CheckWritable(FPath);
    FFile.reset(std::fopen(FPath.c_str(), "wb"));
    if (!FFile)
        RaiseFileError("create", FPath);
    std::setvbuf(FFile.get(), FBuffer.get(), _IOFBF, WriteBufferSize);
}

void TFileWriter::Write(const void* data, std::size_t size)
{
    if (size > 0 && std::fwrite(data, 1, size, FFile.get()) != size)
        RaiseFileError("write", FPath);
}

void TFileWriter::Sync()
{
    if (std::fflush(FFile.get()) != 0 || fsync(fileno(FFile.get())) != 0)
        RaiseFileError("write", FPath);
}

void TFileWriter::Close()
{
    if (std::fclose(FFile.release()) != 0)
        RaiseFileError("write", FPath);
}

TFileReplacement::TFileReplacement(const std::string& path)
    : FPath(ReplacedFile(path)), FTemporaryPath(FPath + "." + std::to_string(getpid()) + ".tmp"),
      FWriter(FTemporaryPath)
{
}

TFileReplacement::~TFileReplacement()
{
    std::remove(FTemporaryPath.c_str());
}

void TFileReplacement::Commit()
{
    struct stat old = {};
    if (stat(FPath.c_str(), &old) == 0) {
        // Only root may give a file away, and some file systems know no modes: we do what we can.
        [[maybe_unused]] const int ignored = chown(FTemporaryPath.c_str(), old.st_uid, old.st_gid);
        chmod(FTemporaryPath.c_str(), old.st_mode & ~S_IFMT);
    }
    FWriter.Sync();
    FWriter.Close();
    if (std::rename(FTemporaryPath.c_str(), FPath.c_str()) != 0)
        RaiseFileError("replace", FPath);
}

} // namespace zembrolin
