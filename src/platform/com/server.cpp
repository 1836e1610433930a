/*
 * Enters a library's classes in the registry and takes them out again. Both directions walk the
 * list from EntriesOf, so removal visits the same keys that were written. ModuleFileName finds the
 * file of a loaded library, the kind of path that belongs under InprocServer32, from which
 * CreateComObject loads.
 */
#include "platform/com/server.h"

#include "platform/com/registry.h"
#include "platform/format.h"

#include <filesystem>

#include <dlfcn.h>

namespace zembrolin {

namespace {

struct TEntry {
    std::string Key;
    std::string Name;
    std::string Value;
};

/// Keys come before the keys that hold them, which is the order in which they can be deleted.
std::vector<TEntry> EntriesOf(const TTypeLibrary& library, const TCoClass& coClass,
                              const std::string& path)
{
    const std::string classKey = ClassKey(coClass.Id);
    const std::string progId = library.ProgId(coClass);
    const std::string description(coClass.HelpString);
    // Major 1 and minor 0 give "1.0".
    const std::string version = Format("%d.%d", library.Version.Major, library.Version.Minor);
    return {{classKey + "\\InprocServer32", "", path},
            {classKey + "\\InprocServer32", "ThreadingModel", "Apartment"},
            {classKey + "\\ProgID", "", progId},
            {classKey + "\\TypeLib", "", library.Id.Text()},
            {classKey + "\\Version", "", version},
            {classKey, "", description},
            {progId + "\\Clsid", "", coClass.Id.Text()},
            {progId, "", description}};
}

} // namespace

void RegisterServer(const TTypeLibrary& library, const std::string& path)
{
    for (const TCoClass* coClass : library.CoClasses)
        for (const TEntry& entry : EntriesOf(library, *coClass, path))
            ClassesRoot().Write(entry.Key, entry.Name, entry.Value);
    RegisterTypeLib(library);
}

void UnregisterServer(const TTypeLibrary& library)
{
    // Only the keys count here, so the path is left empty. InprocServer32 comes up twice, and its
    // second deletion finds nothing. A class key stays as long as other keys, such as those of its
    // categories, lie below it.
    for (const TCoClass* coClass : library.CoClasses)
        for (const TEntry& entry : EntriesOf(library, *coClass, ""))
            ClassesRoot().DeleteKey(entry.Key);
    UnregisterTypeLib(library);
}

std::string ModuleFileName(const void* address)
{
    Dl_info module{};
    // The address has to lie inside the wanted library, since dladdr reports whichever module
    // contains it.
    if (dladdr(address, &module) == 0)
        throw EOleError(E_FAIL, "The library's own file cannot be found");
    // The loader's name can be relative to the current folder; the absolute path still holds after
    // that folder changes.
    return std::filesystem::absolute(module.dli_fname);
}

} // namespace zembrolin
