/*
 * Describes the library to COM in compile-time constants that build on one another: interface
 * lists go into classes, and the classes and imports go into TypeLibrary. The classes'
 * constructors take their ProgIds from here, and the class factories and the registration take
 * their identifiers from the same constants, so each identifier is written in one place.
 */
#pragma once

#include "platform/arcobjects/plugin.h"
#include "platform/com/type_library.h"

#include <array>

// The library's type library: its three classes and their identifiers.

namespace zembrolin {

// Has to name the same interfaces as the base TAutoObject<ICommand> of TZembrolinButton; a change
// to one needs the other.
inline constexpr std::array ButtonInterfaces{ICommand::Iid};
// Registry keys are built from Id. With a new value, entries made under the old one would no
// longer be found when unregistering.
inline constexpr TCoClass ZembrolinButton{.Name = "ZembrolinButton",
                                          .Id = TGuid("{6182FB37-13CF-42E0-8350-8F34FBC5F7E9}"),
                                          .Version = {1, 0},
                                          .HelpString = "ICommandImpl_Zembrolin",
                                          .Interfaces = ButtonInterfaces};

inline constexpr std::array ExtensionInterfaces{IExtension::Iid, IExtensionConfig::Iid};
inline constexpr TCoClass ZembrolinExtension{.Name = "ZembrolinExtension",
                                             .Id = TGuid("{E7E1BAF7-3B11-4A63-9B16-2C9426EF827C}"),
                                             .Version = {1, 0},
                                             .HelpString = "ZembrolinExtension",
                                             .Interfaces = ExtensionInterfaces};

inline constexpr std::array ToolbarInterfaces{IToolBarDef::Iid};
inline constexpr TCoClass ZembrolinToolbar{.Name = "ZembrolinToolbar",
                                           .Id = TGuid("{F1B59027-7BFB-4F4C-99F5-295717769F8D}"),
                                           .Version = {1, 0},
                                           .HelpString = "ZembrolinToolbar",
                                           .Interfaces = ToolbarInterfaces};

// Holds addresses, which are the same in every source file because the classes are inline
// variables. A further class needs an entry here and one in the factories of exports.cpp.
inline constexpr std::array CoClasses{&ZembrolinButton, &ZembrolinExtension, &ZembrolinToolbar};

// The ArcObjects libraries that define the implemented interfaces: ICommand and IToolBarDef come
// from esriSystemUI, the two extension interfaces from esriSystem.
inline constexpr std::array ImportedLibraries{
    TImportedLibrary{"esriSystemUI.olb", TGuid("{4ECCA6E2-B16B-4ACA-BD17-E74CAE4C150A}"), {1, 0}},
    TImportedLibrary{"esriSystem.olb", TGuid("{5E1F7BC3-67C5-4AEE-8EC6-C4B73AAC42ED}"), {1, 0}}};

inline constexpr TTypeLibrary TypeLibrary{.Name = "zembrolin",
                                          .Id = TGuid("{2AEDED6D-E942-41D6-A601-9EEA45F0C528}"),
                                          .Version = {1, 0},
                                          .HelpString = "zembrolin Library",
                                          .Imports = ImportedLibraries,
                                          .CoClasses = CoClasses};

} // namespace zembrolin
