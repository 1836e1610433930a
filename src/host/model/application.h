#pragma once

#include "host/model/map.h"

namespace zembrolin::host {

/// One map, and its table of contents.
class TDocument final : public TComObject<IMxDocument, IContentsView> {
public:
    TComResult<TComPtr<IMap>> FocusMap() override { return FMap; }
    TComResult<TComPtr<ILayer>> SelectedLayer() override { return FSelectedLayer; }
    HResult AddLayer(const TComPtr<ILayer>& layer) override;
    TComResult<TComPtr<IContentsView>> CurrentContentsView() override { return this; }
    HResult SetSelectedItem(const TVariant& item) override;

    const TComPtr<TMap> FMap = MakeCom<TMap>();

    /// The current item of the table of contents; may be absent.
    TComPtr<ILayer> FSelectedLayer;
};

/// What a command gets as its hook.
class TApplication final : public TComObject<IApplication, IStatusBar> {
public:
    TComResult<TComPtr<IUnknown>> Document() override { return FDocument; }
    TComResult<TComPtr<IStatusBar>> StatusBar() override { return this; }
    HResult SetMessage(int pane, const TWideString& text) override;

    const TComPtr<TDocument> FDocument = MakeCom<TDocument>();

    /// Called with each text that a command writes into the status bar.
    std::function<void(const std::string&)> OnStatusMessage;
};

} // namespace zembrolin::host
