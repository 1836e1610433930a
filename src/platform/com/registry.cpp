/*
 * Keeps the tree as a flat map from lower-case path to key, so parents and children are found by
 * cutting and comparing paths. Write also creates the missing keys above its own, which lets
 * SubKeys find every level. The free functions build the paths under CLSID that registration and
 * lookup share, in one tree for the process.
 */
#include "platform/com/registry.h"

#include "platform/format.h"
#include "platform/text.h"

namespace zembrolin {

namespace {

constexpr char KeyDelimiter = '\\';

std::string ParentOf(const std::string& key)
{
    const auto delimiter = key.rfind(KeyDelimiter);
    return delimiter == key.npos ? "" : key.substr(0, delimiter);
}

} // namespace

void TRegistry::Write(const std::string& key, const std::string& name, const std::string& value)
{
    // For "a\b" this visits "a\b" and then "a". A key that exists keeps its values and its first
    // spelling. Without a backslash rfind gives npos, and npos + 1 is 0, so the whole path is the
    // name.
    for (std::string path = key; !path.empty(); path = ParentOf(path))
        FKeys.try_emplace(LowerCase(path), TKey{path.substr(path.rfind(KeyDelimiter) + 1), {}});
    FKeys.at(LowerCase(key)).Values[LowerCase(name)] = value;
}

std::optional<std::string> TRegistry::Read(const std::string& key, const std::string& name) const
{
    const auto found = FKeys.find(LowerCase(key));
    if (found == FKeys.end() || !found->second.Values.contains(LowerCase(name)))
        return std::nullopt;
    return found->second.Values.at(LowerCase(name));
}

std::vector<std::string> TRegistry::SubKeys(const std::string& key) const
{
    std::vector<std::string> names;
    for (const auto& [path, entry] : FKeys)
        if (SameText(ParentOf(path), key))
            names.push_back(entry.Name);
    return names;
}

void TRegistry::DeleteTree(const std::string& key)
{
    const std::string top = LowerCase(key);
    // The delimiter spares siblings: deleting "ab" takes "ab\c" but not "abc".
    std::erase_if(FKeys, [&](const auto& entry) {
        return entry.first == top || entry.first.starts_with(top + KeyDelimiter);
    });
}

void TRegistry::DeleteKey(const std::string& key)
{
    if (SubKeys(key).empty())
        DeleteTree(key);
}

TRegistry& ClassesRoot()
{
    static TRegistry root;
    return root;
}

std::string ClassKey(const TGuid& classId)
{
    return Format("CLSID\\%s", classId.Text());
}

std::string CategoryKey(const TGuid& classId, const TGuid& category)
{
    return Format("%s\\implemented categories\\%s", ClassKey(classId), category.Text());
}

std::vector<TGuid> ClassesInCategory(const TGuid& category)
{
    std::vector<TGuid> classes;
    // Read finds nothing in a key without a default value, so membership needs one, even an empty
    // text. A name under CLSID that is no GUID throws EConvertError.
    for (const std::string& name : ClassesRoot().SubKeys("CLSID"))
        if (ClassesRoot().Read(CategoryKey(TGuid(name), category)))
            classes.emplace_back(name);
    return classes;
}

} // namespace zembrolin
