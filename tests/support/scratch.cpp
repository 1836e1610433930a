/*
 * Makes the temporary directories, environment changes and files that tests use, and undoes the
 * first two in destructors. Scopes over one variable must end in the reverse of their order, since
 * each puts back what it found. Reading is lenient and yields an empty string for a missing file.
 */
#include "support/scratch.h"

#include "platform/errors.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace zembrolin {

namespace fs = std::filesystem;

namespace {

void SetVariable(const char* name, const char* value)
{
    if (value)
        setenv(name, value, 1);
    else
        unsetenv(name);
}

} // namespace

TScratchDir::TScratchDir() : FPath(fs::temp_directory_path() / "zembrolin-XXXXXX")
{
    // mkdtemp writes the chosen name over the six X in FPath itself.
    if (!mkdtemp(FPath.data()))
        RaiseFileError("create", FPath);
}

TScratchDir::~TScratchDir()
{
    std::error_code ignored;
    fs::permissions(FPath, fs::perms::owner_all, ignored);
    // A directory without its owner bits could be neither listed nor emptied. Each gets them back
    // before the iterator steps into it, and links are not followed.
    for (const auto& entry : fs::recursive_directory_iterator(FPath, ignored))
        if (fs::is_directory(entry.symlink_status()))
            fs::permissions(entry, fs::perms::owner_all, ignored);
    fs::remove_all(FPath, ignored);
}

TScopedVariable::TScopedVariable(const char* name, const char* value) : FName(name)
{
    // Copied, as setting the variable may invalidate what getenv returned.
    if (const char* old = std::getenv(name))
        FOldValue = old;
    SetVariable(name, value);
}

TScopedVariable::~TScopedVariable()
{
    SetVariable(FName, FOldValue ? FOldValue->c_str() : nullptr);
}

std::string ReadFile(const std::string& path)
{
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

void WriteFile(const std::string& path, std::string_view bytes)
{
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

void MakeReadOnly(const std::string& path)
{
    using enum fs::perms;
    fs::permissions(path, owner_write | group_write | others_write, fs::perm_options::remove);
}

} // namespace zembrolin
