#pragma once

#include "platform/com/guid.h"

#include <span>
#include <string_view>

namespace zembrolin {

struct TVersion {
    int Major;
    int Minor;
};

/// A type library whose interfaces another one uses.
struct TImportedLibrary {
    std::string_view FileName;
    TGuid Id;
    TVersion Version;
};

/// A class that can be created.
struct TCoClass {
    std::string_view Name;
    TGuid Id;
    TVersion Version;
    std::string_view HelpString;
    /// The default interface comes first.
    std::span<const TGuid> Interfaces;
};

/// What a library says about itself and its classes.
struct TTypeLibrary {
    std::string_view Name;
    TGuid Id;
    TVersion Version;
    std::string_view HelpString;
    std::span<const TImportedLibrary> Imports;
    std::span<const TCoClass* const> CoClasses;

    /// The library's name, a point and the class's name.
    std::string ProgId(const TCoClass& coClass) const;
};

/// Makes the type library known to the process; it must live until it is unregistered.
void RegisterTypeLib(const TTypeLibrary& library);
void UnregisterTypeLib(const TTypeLibrary& library);

/// The registered type library with that identifier; null when there is none.
const TTypeLibrary* FindTypeLib(const TGuid& id);

} // namespace zembrolin
