#pragma once

#include "platform/com/guid.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zembrolin {

/// A tree of keys that hold named texts. A backslash separates the names in a key's path, and
/// their case does not matter. The value with the empty name is the key's default value.
class TRegistry {
public:
    /// Sets a value, and creates the key and those that lead to it.
    void Write(const std::string& key, const std::string& name, const std::string& value);

    std::optional<std::string> Read(const std::string& key, const std::string& name = {}) const;

    /// The names of the keys directly below the key, or below the root for the empty path.
    std::vector<std::string> SubKeys(const std::string& key) const;

    /// Deletes the key, if there is one, with all below it.
    void DeleteTree(const std::string& key);

    /// Deletes the key unless there are keys below it.
    void DeleteKey(const std::string& key);

private:
    struct TKey {
        std::string Name;
        std::map<std::string, std::string> Values;
    };

    /// By path in lower case.
    std::map<std::string, TKey> FKeys;
};

/// HKEY_CLASSES_ROOT of this process. It lives in memory only, and is empty at first.
TRegistry& ClassesRoot();

/// The path of the key that describes a class.
std::string ClassKey(const TGuid& classId);

/// The path of the key that makes a class a member of a component category.
std::string CategoryKey(const TGuid& classId, const TGuid& category);

/// The classes that ClassesRoot has in the category.
std::vector<TGuid> ClassesInCategory(const TGuid& category);

} // namespace zembrolin
