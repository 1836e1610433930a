/*
 * Loads and stores TSettings as an ini file in the given directory. ForEachKey ties each field to
 * its section and key, and reading and writing both walk it, so the two cannot drift apart. The
 * overloads of Parse and TextOf pick the conversion by the type of the field.
 */
#include "ui/settings/settings.h"

#include "platform/errors.h"
#include "platform/ini_file.h"
#include "platform/number_text.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace zembrolin {

namespace {

TIniFile OpenIn(const std::string& directory)
{
    return TIniFile(IncludeTrailingPathDelimiter(directory) + "zembrolin.ini");
}

/// Calls visit(section, key, field) in the order of the file.
void ForEachKey(auto& settings, const auto& visit)
{
    // A new field needs a line here, or it is neither read nor written. Changing a key's spelling
    // makes existing files fall back to the default for that field.
    visit("Parameters", "Minimum tree height", settings.MinTreeHeight);
    visit("Parameters", "Tree radius parameter 0", settings.TreeRadiusParam0);
    visit("Parameters", "Tree radius parameter 1", settings.TreeRadiusParam1);
    visit("Parameters", "Number of points in circle", settings.NumCirclePoints);
    visit("Parameters", "Minimum clearing area", settings.MinClearingArea);
    visit("Parameters", "Minimum wooded area", settings.MinWoodedArea);
    visit("Files", "file type", settings.FileType);
    visit("Files", "NHM directory", settings.NhmDirectory);
    visit("Files", "NHM prefix", settings.NhmPrefix);
    visit("Files", "NHM separator", settings.NhmSeparator);
    visit("Files", "NHM suffix", settings.NhmSuffix);
}

void Parse(const std::string& text, long double& field)
{
    // The file may come from another locale. It holds no thousands separators to be mistaken.
    field = TryStrToFloat(ReplaceAll(text, ",", "."), TFormatSettings{}).value_or(field);
}

void Parse(const std::string& text, int& field)
{
    field = TryStrToInt(text).value_or(field);
}

void Parse(const std::string& text, std::string& field)
{
    // Taken as it stands, even when empty; there is no fallback as for numbers.
    field = text;
}

std::string TextOf(long double value)
{
    // May write a decimal comma, which Parse turns back into a point.
    return FloatToStr(value);
}

std::string TextOf(int value)
{
    return std::to_string(value);
}

std::string TextOf(const std::string& value)
{
    return value;
}

} // namespace

TSettings ReadSettings(const std::string& directory)
{
    try {
        const TIniFile file = OpenIn(directory);
        // Starts with the defaults, so a key that the file lacks keeps its default.
        TSettings settings;
        ForEachKey(settings, [&](const char* section, const char* key, auto& field) {
            if (const std::optional<std::string> text = file.ReadString(section, key))
                Parse(*text, field);
        });
        return settings;
    } catch (const EInOutError&) {
        // Drops whatever was read before the error: the caller gets all defaults, not a mixture.
        return {};
    }
}

void WriteSettings(const std::string& directory, const TSettings& settings)
{
    // Opened outside any try block, unlike in ReadSettings, so that a failure reaches the caller.
    TIniFile file = OpenIn(directory);
    ForEachKey(settings, [&](const char* section, const char* key, const auto& field) {
        file.WriteString(section, key, TextOf(field));
    });
    file.UpdateFile();
}

} // namespace zembrolin
