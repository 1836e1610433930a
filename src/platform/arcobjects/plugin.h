#pragma once

#include "platform/com/variant.h"

#include <array>
#include <cstdint>
#include <vector>

// What a plug-in offers to the map application.

namespace zembrolin {

/// The component categories in which the application looks for commands and toolbars.
constexpr TGuid CommandsCategory{"{B56A7C42-83D4-11D2-A2E9-080009B6F22B}"};
constexpr TGuid CommandBarsCategory{"{B56A7C4A-83D4-11D2-A2E9-080009B6F22B}"};

/// A picture in 256 colours. The colour of its top left pixel is the transparent one.
struct TBitmap {
    int Width = 0;
    int Height = 0;
    /// Each colour is 0xRRGGBB.
    std::array<std::uint32_t, 256> Palette{};
    /// Indexes into the palette, row by row from the top.
    std::vector<std::uint8_t> Pixels;
};

/// A button.
struct ICommand : virtual IUnknown {
    static constexpr TGuid Iid{"{36B06538-4437-11D1-B970-080009EE4E51}"};

    virtual TComResult<bool> Enabled() = 0;
    virtual TComResult<bool> Checked() = 0;
    virtual TComResult<TWideString> Name() = 0;
    virtual TComResult<TWideString> Caption() = 0;
    virtual TComResult<TWideString> Tooltip() = 0;
    virtual TComResult<TWideString> Message() = 0;
    virtual TComResult<TWideString> HelpFile() = 0;
    virtual TComResult<int> HelpContextID() = 0;

    /// The picture stays the plug-in's, and lives as long as its library is loaded.
    virtual TComResult<const TBitmap*> Bitmap() = 0;
    virtual TComResult<TWideString> Category() = 0;

    /// Called once the command is made; the hook answers IApplication.
    virtual HResult OnCreate(const TComPtr<IUnknown>& hook) = 0;
    virtual HResult OnClick() = 0;
};

/// One place on a toolbar, which the application hands out to be filled in.
struct IItemDef : virtual IUnknown {
    static constexpr TGuid Iid{"{D50CF81C-FECE-4727-BBC7-D4F2E4EC7315}"};

    /// Names the command by its ProgID.
    virtual HResult SetID(const TWideString& progId) = 0;
};

/// A toolbar.
struct IToolBarDef : virtual IUnknown {
    static constexpr TGuid Iid{"{61B318F0-CDA0-11D1-B9A8-080009EE4E51}"};

    virtual TComResult<int> ItemCount() = 0;
    virtual HResult GetItemInfo(int position, const TComPtr<IItemDef>& item) = 0;
    virtual TComResult<TWideString> Name() = 0;
    virtual TComResult<TWideString> Caption() = 0;
};

struct IExtension : virtual IUnknown {
    static constexpr TGuid Iid{"{7F657EC9-DBF1-11D2-9F2F-00C04F6BC69E}"};

    virtual TComResult<TWideString> Name() = 0;
    virtual HResult Startup(const TVariant& initializationData) = 0;
    virtual HResult Shutdown() = 0;
};

enum class TExtensionState { Enabled, Disabled };

struct IExtensionConfig : virtual IUnknown {
    static constexpr TGuid Iid{"{12A4C258-CC9D-4CA7-9F29-79DED88DD45F}"};

    virtual TComResult<TWideString> ProductName() = 0;
    virtual TComResult<TWideString> Description() = 0;
    virtual TComResult<TExtensionState> State() = 0;
    virtual HResult SetState(TExtensionState state) = 0;
};

} // namespace zembrolin
