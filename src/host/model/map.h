#pragma once

#include "host/model/feature_layer.h"

#include <functional>
#include <vector>

namespace zembrolin::host {

/// The layers that the user sees.
class TMap final : public TComObject<IMap, IActiveView> {
public:
    /// From the top one to the bottom one.
    const std::vector<TComPtr<TFeatureLayer>>& Items() const { return FLayers; }

    /// Puts the layer at the bottom, where it hides none of the user's.
    void Add(const TComPtr<TFeatureLayer>& layer) { FLayers.push_back(layer); }

    /// False when the layer is not on the map.
    bool Remove(const TComPtr<TFeatureLayer>& layer) { return std::erase(FLayers, layer) > 0; }

    /// Removes every layer that shows the shapefile.
    void RemoveLayersOf(const std::string& path);

    TComResult<TComPtr<IEnumLayer>> Layers(const TComPtr<IUID>& uid, bool recursive) override;
    HResult DeleteLayer(const TComPtr<ILayer>& layer) override;
    HResult Refresh() override;

    /// Called when a command wants the map drawn anew; the layers may be others by then.
    std::function<void()> OnRefresh;

private:
    std::vector<TComPtr<TFeatureLayer>> FLayers;
};

/// The identifier of an interface, by which layers are picked.
class TUid final : public TComObject<IUID> {
public:
    HResult SetValue(const TWideString& identifier) override;

    TGuid FValue = ILayer::Iid;
};

} // namespace zembrolin::host
