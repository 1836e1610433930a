#pragma once

#include "platform/arcobjects/data.h"

// The application as the user sees it: its document, the map in that, and the map's layers.

namespace zembrolin {

/// The classes that a plug-in may create. They answer IUID, and ILayer and IFeatureLayer.
constexpr TGuid CoUID{"{932D4A70-44DE-4EE2-9247-55626C6009A1}"};
constexpr TGuid CoFeatureLayer{"{E2D1E886-F762-4DB2-8007-5B97B091F5E8}"};

struct ILayer : virtual IUnknown {
    static constexpr TGuid Iid{"{34C20002-4D3C-11D0-92D8-00805F7C28B0}"};

    virtual TComResult<TWideString> Name() = 0;
    virtual HResult SetName(const TWideString& name) = 0;
};

/// A layer that shows a feature class. It answers IFeatureSelection and ILayerFields.
struct IFeatureLayer : virtual IUnknown {
    static constexpr TGuid Iid{"{40A9E885-5533-11D0-98BE-00805F7CED21}"};

    virtual TComResult<TComPtr<IFeatureClass>> FeatureClass() = 0;
    virtual HResult SetFeatureClass(const TComPtr<IFeatureClass>& featureClass) = 0;
    virtual HResult SetSelectable(bool selectable) = 0;
};

struct IFeatureSelection : virtual IUnknown {
    static constexpr TGuid Iid{"{9336A280-C9A3-11D1-847E-0000F875B9C6}"};

    virtual TComResult<TComPtr<ISelectionSet>> SelectionSet() = 0;
    virtual HResult SetSelectionSet(const TComPtr<ISelectionSet>& selectionSet) = 0;
};

struct ILayerFields : virtual IUnknown {
    static constexpr TGuid Iid{"{A2BAAE2B-969B-11D2-AE77-080009EC732A}"};

    /// The index of the field, whatever the name's case; negative when there is none. The field
    /// "FID" holds the number of the row, from 0.
    virtual TComResult<int> FindField(const TWideString& name) = 0;
};

struct IEnumLayer : virtual IUnknown {
    static constexpr TGuid Iid{"{6EE39BFD-B17C-46C4-A702-29816426A800}"};

    virtual HResult Reset() = 0;

    /// Absent at the end.
    virtual TComResult<TComPtr<ILayer>> Next() = 0;
};

/// Holds the identifier of an interface.
struct IUID : virtual IUnknown {
    static constexpr TGuid Iid{"{1714D59B-FB22-11D1-94A2-080009EEBECB}"};

    virtual HResult SetValue(const TWideString& identifier) = 0;
};

/// A stack of layers. It answers IActiveView.
struct IMap : virtual IUnknown {
    static constexpr TGuid Iid{"{D519BB7D-BA88-43BE-92B5-DA33C74466EA}"};

    /// The layers that answer the interface; when recursive, also those inside other layers.
    virtual TComResult<TComPtr<IEnumLayer>> Layers(const TComPtr<IUID>& uid, bool recursive) = 0;
    virtual HResult DeleteLayer(const TComPtr<ILayer>& layer) = 0;
};

struct IActiveView : virtual IUnknown {
    static constexpr TGuid Iid{"{DD94D76B-836D-11D0-87EC-080009EC732A}"};

    /// Redraws the map.
    virtual HResult Refresh() = 0;
};

/// The table of contents.
struct IContentsView : virtual IUnknown {
    static constexpr TGuid Iid{"{55ABA4D1-29E8-48F7-B701-0A84E5302CFE}"};

    /// Makes the layer in the variant the selected layer.
    virtual HResult SetSelectedItem(const TVariant& item) = 0;
};

struct IMxDocument : virtual IUnknown {
    static constexpr TGuid Iid{"{0522A5F1-487C-11D0-98BD-00805F7CED21}"};

    virtual TComResult<TComPtr<IMap>> FocusMap() = 0;

    /// Absent when no layer is selected.
    virtual TComResult<TComPtr<ILayer>> SelectedLayer() = 0;

    /// Adds the layer to the focus map.
    virtual HResult AddLayer(const TComPtr<ILayer>& layer) = 0;
    virtual TComResult<TComPtr<IContentsView>> CurrentContentsView() = 0;
};

struct IStatusBar : virtual IUnknown {
    static constexpr TGuid Iid{"{7095F5B7-214A-4547-94A5-4C89FA97E329}"};

    /// Pane 0 is the main one.
    virtual HResult SetMessage(int pane, const TWideString& text) = 0;
};

struct IApplication : virtual IUnknown {
    static constexpr TGuid Iid{"{8E52B9A5-307B-11D2-94C9-080009EEBECB}"};

    /// The document answers IMxDocument.
    virtual TComResult<TComPtr<IUnknown>> Document() = 0;
    virtual TComResult<TComPtr<IStatusBar>> StatusBar() = 0;
};

} // namespace zembrolin
