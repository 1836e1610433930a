#include "platform/com/type_library.h"

#include "platform/format.h"

#include <map>

namespace zembrolin {

namespace {

std::map<TGuid, const TTypeLibrary*> TypeLibraries;

} // namespace

std::string TTypeLibrary::ProgId(const TCoClass& coClass) const
{
    return Format("%s.%s", Name, coClass.Name);
}

void RegisterTypeLib(const TTypeLibrary& library)
{
    TypeLibraries[library.Id] = &library;
}

void UnregisterTypeLib(const TTypeLibrary& library)
{
    TypeLibraries.erase(library.Id);
}

const TTypeLibrary* FindTypeLib(const TGuid& id)
{
    const auto found = TypeLibraries.find(id);
    return found == TypeLibraries.end() ? nullptr : found->second;
}

} // namespace zembrolin
