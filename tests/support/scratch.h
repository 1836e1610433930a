#pragma once

#include <optional>
#include <string>
#include <string_view>

// Changes to the machine that last only as long as a test.

namespace zembrolin {

/// A new, empty directory that is removed with all that is in it.
class TScratchDir {
public:
    TScratchDir();
    ~TScratchDir();
    TScratchDir(const TScratchDir&) = delete;

    const std::string& Path() const { return FPath; }
    std::string operator/(std::string_view name) const { return FPath + "/" + std::string(name); }

private:
    std::string FPath;
};

/// Sets an environment variable, or unsets it for a null value, and puts it back.
class TScopedVariable {
public:
    TScopedVariable(const char* name, const char* value);
    ~TScopedVariable();
    TScopedVariable(const TScopedVariable&) = delete;

private:
    const char* FName;
    std::optional<std::string> FOldValue;
};

/// The bytes of the file; empty when there is none.
std::string ReadFile(const std::string& path);

/// Writes the file, and creates the directories that lead to it.
void WriteFile(const std::string& path, std::string_view bytes);

/// Takes every write bit off a file or directory.
void MakeReadOnly(const std::string& path);

} // namespace zembrolin
