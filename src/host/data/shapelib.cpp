/*
 * Gives shapelib file functions built on stdio with a large buffer, and collects errors for later.
 * The latest message and the first failed write stay in variables of the thread until
 * RaiseShapelibError turns them into an exception or ForgetShapelibErrors drops them. Forget them
 * before new work, or old errors are blamed on it.
 */
#include "host/data/shapelib.h"

#include "platform/errors.h"
#include "platform/files.h"

#include <cerrno>
#include <system_error>

namespace zembrolin::host {

namespace {

constexpr std::size_t BufferSize = 1 << 18;

// The hooks are given no pointer of ours to leave these in.
thread_local std::string Complaint;
thread_local int WriteError = 0;

struct TBufferedFile {
    std::FILE* Stream = nullptr;
    SAOffset Position = 0; ///< saves asking the system, which shapelib would do for every record
    char Buffer[BufferSize];
};

TBufferedFile& FileOf(SAFile file)
{
    return *reinterpret_cast<TBufferedFile*>(file);
}

int NoteWrite(bool succeeded)
{
    // The first failure is kept, as later ones may be mere consequences.
    if (!succeeded && WriteError == 0)
        WriteError = errno;
    return succeeded ? 0 : EOF;
}

SAFile Open(const char* path, const char* access)
{
    auto file = std::make_unique_for_overwrite<TBufferedFile>();
    file->Stream = std::fopen(ResolvePath(path).c_str(), access);
    if (!file->Stream) {
        // A failed open for reading is passed as a success, so that a missing file is not reported
        // as a write error.
        NoteWrite(access[0] == 'r');
        return nullptr;
    }
    // setvbuf must come before any other operation on the stream.
    std::setvbuf(file->Stream, file->Buffer, _IOFBF, BufferSize);
    return reinterpret_cast<SAFile>(file.release());
}

SAOffset Read(void* data, SAOffset size, SAOffset count, SAFile file)
{
    if (size == 0 || count == 0)
        return 0;
    // Counts single bytes so that Position stays exact after a short read: 250 bytes for 3 items
    // of 100 return 2, but advance it by 250.
    const SAOffset bytes = std::fread(data, 1, size * count, FileOf(file).Stream);
    FileOf(file).Position += bytes;
    return bytes / size;
}

SAOffset Write(void* data, SAOffset size, SAOffset count, SAFile file)
{
    if (size == 0 || count == 0)
        return 0;
    const SAOffset bytes = std::fwrite(data, 1, size * count, FileOf(file).Stream);
    FileOf(file).Position += bytes;
    NoteWrite(bytes == size * count);
    return bytes / size;
}

SAOffset Seek(SAFile handle, SAOffset offset, int whence)
{
    TBufferedFile& file = FileOf(handle);
    if (whence == SEEK_SET && offset == file.Position)
        return 0;
    // fseek may write out pending data, so its failure can mean a lost write.
    const int result = NoteWrite(std::fseek(file.Stream, static_cast<long>(offset), whence) == 0);
    file.Position = std::ftell(file.Stream);
    return result;
}

int Close(SAFile handle)
{
    // The stream's buffer lies in this object, which must therefore outlive fclose; it is freed on
    // return.
    const std::unique_ptr<TBufferedFile> file(&FileOf(handle));
    return NoteWrite(std::fclose(file->Stream) == 0);
}

SAHooks MakeHooks()
{
    SAHooks hooks;
    SASetupDefaultHooks(&hooks);
    hooks.FOpen = Open;
    hooks.FRead = Read;
    hooks.FWrite = Write;
    hooks.FSeek = Seek;
    hooks.FTell = [](SAFile file) { return FileOf(file).Position; };
    hooks.FFlush = [](SAFile file) { return NoteWrite(std::fflush(FileOf(file).Stream) == 0); };
    hooks.FClose = Close;
    hooks.Error = [](const char* message) { Complaint = message; };
    return hooks;
}

} // namespace

SAHooks* FileHooks()
{
    static SAHooks hooks = MakeHooks();
    return &hooks;
}

void ForgetShapelibErrors()
{
    Complaint.clear();
    WriteError = 0;
}

bool ShapelibWriteFailed()
{
    return WriteError != 0;
}

void RaiseShapelibError(const std::string& action, const std::string& path)
{
    std::string reason = Complaint.empty() ? "The file is damaged" : Complaint;
    // A failed write outranks shapelib's message.
    if (WriteError != 0)
        reason = std::generic_category().message(WriteError);
    ForgetShapelibErrors();
    throw EInOutError("Cannot " + action + " \"" + path + "\": " + reason);
}

} // namespace zembrolin::host
