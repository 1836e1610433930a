#include "platform/ini_file.h"

#include "platform/files.h"
#include "platform/text.h"

#include <algorithm>
#include <bit>
#include <sstream>

namespace zembrolin {

namespace {

constexpr std::size_t MaxValueLength = 2047;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

int LeadingOnes(char byte)
{
    return std::countl_one(static_cast<unsigned char>(byte));
}

bool IsUtf8(std::string_view text)
{
    int expected = 0;
    for (const char byte : text) {
        const int ones = LeadingOnes(byte);
        if ((ones == 1) != (expected > 0) || ones > 4)
            return false;
        expected = std::max(ones == 1 ? expected : ones, 1) - 1;
    }
    return expected == 0;
}

std::string Latin1ToUtf8(std::string_view text)
{
    std::string result;
    for (const unsigned char byte : text)
        if (byte < 0x80)
            result += static_cast<char>(byte);
        else
            result += {static_cast<char>(0xC0 | byte >> 6), static_cast<char>(byte & 0xBF)};
    return result;
}

std::string ValueOf(std::string_view line)
{
    std::string_view bytes = Trim(line.substr(line.find('=') + 1));
    if (bytes.size() >= 2 && bytes.front() == bytes.back() && (bytes[0] == '"' || bytes[0] == '\''))
        bytes = bytes.substr(1, bytes.size() - 2);
    std::string value = IsUtf8(bytes) ? std::string(bytes) : Latin1ToUtf8(bytes);

    std::size_t characters = 0;
    value.erase(std::find_if(value.begin(), value.end(),
                             [&](char byte) {
                                 return LeadingOnes(byte) != 1 && ++characters > MaxValueLength;
                             }),
                value.end());
    return value;
}

} // namespace

TIniFile::TIniFile(std::string path) : FPath(std::move(path))
{
    std::string text = FileExists(FPath) ? ReadWholeFile(FPath) : "";
    if (text.starts_with(ByteOrderMark)) {
        FByteOrderMark = ByteOrderMark;
        text.erase(0, ByteOrderMark.size());
    }
    if (text.find('\n') != text.npos && text.find("\r\n") == text.npos)
        FLineEnd = "\n";
    std::istringstream lines(ReplaceAll(text, "\r\n", "\n"));
    for (std::string line; std::getline(lines, line);)
        FLines.push_back(line);
}

auto TIniFile::Find(std::string_view section, std::string_view key) const -> TPlace
{
    TPlace place{FLines.size(), false, false};
    for (std::size_t i = 0; i < FLines.size(); ++i) {
        const std::string_view line = Trim(FLines[i]);
        if (line.starts_with('[')) {
            if (place.HasSection)
                break;
            place.HasSection = SameText(Trim(line.substr(1, line.find(']') - 1)), section);
        }
        if (!place.HasSection || line.empty())
            continue;
        const auto equals = line.find('=');
        if (equals != line.npos && SameText(Trim(line.substr(0, equals)), key))
            return {i, true, true};
        place.Line = i + 1;
    }
    return place;
}

std::optional<std::string> TIniFile::ReadString(std::string_view section,
                                                std::string_view key) const
{
    const TPlace place = Find(section, key);
    return place.HasKey ? std::optional(ValueOf(FLines[place.Line])) : std::nullopt;
}

void TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value)
{
    value = value.substr(0, value.find_first_of("\r\n")); // a second line would be a second key
    const std::string line = std::string(key) + "=" + std::string(value);
    const TPlace place = Find(section, key);
    if (!place.HasSection)
        FLines.insert(FLines.end(), {"[" + std::string(section) + "]", line});
    else if (!place.HasKey)
        FLines.insert(FLines.begin() + place.Line, line);
    else if (ValueOf(FLines[place.Line]) != value)
        FLines[place.Line] = line;
}

void TIniFile::UpdateFile() const
{
    TFileReplacement file(FPath);
    file.Write(FByteOrderMark);
    for (const std::string& line : FLines)
        file.Write(line + FLineEnd);
    file.Commit();
}

} // namespace zembrolin
