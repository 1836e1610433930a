#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

// Everything here finds its file through ResolvePath, so the case of a name does not matter.

namespace zembrolin {

/// The path as the disk spells it: each name stays if it exists, else becomes an existing name
/// that differs in case only, else stays.
std::string ResolvePath(const std::string& path);

/// Whether the path names something that is not a directory.
bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);

/// Whether the path exists and has no write bit in its mode. That binds root too.
bool FileIsReadOnly(const std::string& path);

/// Deletes a file that is not read-only; false when that fails.
bool DeleteFile(const std::string& path);

/// Creates one level of directory, unless its parent is read-only; false when that fails.
bool CreateDir(const std::string& path);

struct TFileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

/// A file that is read from front to back. Every failure throws EInOutError.
class TFileReader {
public:
    explicit TFileReader(const std::string& path);

    /// Reads `size` bytes, or fewer at the end of the file, and returns how many.
    std::size_t Read(void* data, std::size_t size);

private:
    std::string FPath;
    std::unique_ptr<std::FILE, TFileCloser> FFile;
};

/// The bytes of a file. Throws EInOutError.
std::string ReadWholeFile(const std::string& path);

/// A file that is written from front to back through a large buffer. Every failure throws
/// EInOutError, possibly only at a later write: the file is whole once Close has returned.
class TFileWriter {
public:
    /// Creates or empties the file, which must not be read-only.
    explicit TFileWriter(const std::string& path);

    void Write(const void* data, std::size_t size);
    void Write(std::string_view bytes) { Write(bytes.data(), bytes.size()); }

    /// Returns when all that was written is on the disk itself.
    void Sync();
    void Close();

private:
    std::string FPath;
    std::unique_ptr<char[]> FBuffer;
    std::unique_ptr<std::FILE, TFileCloser> FFile;
};

/// New content for a file, all or nothing: it goes to a temporary file beside the old one, and
/// Commit renames that. The file keeps its mode. Every failure throws EInOutError.
class TFileReplacement {
public:
    /// The file need not exist; neither it nor its directory may be read-only.
    explicit TFileReplacement(const std::string& path);
    ~TFileReplacement();

    void Write(std::string_view bytes) { FWriter.Write(bytes); }
    void Commit();

private:
    std::string FPath;
    std::string FTemporaryPath;
    TFileWriter FWriter;
};

} // namespace zembrolin
