#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zembrolin {

/// A settings file as Windows programs keep it: "[section]" lines, and "key=value" lines below.
///
/// Sections and keys are found whatever their case, and nothing is escaped. Every line that is not
/// written keeps its bytes.
class TIniFile {
public:
    /// Reads the file if it exists. Throws EInOutError when that fails.
    explicit TIniFile(std::string path);

    /// The value without the blanks and quotes around it, up to 2047 characters, in UTF-8: one
    /// that is not UTF-8 in the file is taken for Latin-1.
    std::optional<std::string> ReadString(std::string_view section, std::string_view key) const;

    void WriteString(std::string_view section, std::string_view key, std::string_view value);

    /// Replaces the file, all or nothing. Throws EInOutError.
    void UpdateFile() const;

private:
    /// The line of a key; without one, the line in front of which it belongs.
    struct TPlace {
        std::size_t Line;
        bool HasSection;
        bool HasKey;
    };

    TPlace Find(std::string_view section, std::string_view key) const;

    std::string FPath;
    std::string FByteOrderMark;
    std::string FLineEnd = "\r\n";
    std::vector<std::string> FLines;
};

} // namespace zembrolin
