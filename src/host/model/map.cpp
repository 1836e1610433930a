/*
 * Holds the map's side of the layer interfaces: handing out the layers that support a given
 * interface, removing layers, and passing on a request to redraw. Exceptions are kept inside
 * SafeCall, as these methods are called across COM.
 */
#include "host/model/map.h"

#include "host/model/own.h"

namespace zembrolin::host {

namespace {

class TEnumLayer final : public TComObject<IEnumLayer> {
public:
    HResult Reset() override
    {
        FNext = 0;
        return S_OK;
    }

    TComResult<TComPtr<ILayer>> Next() override
    {
        // Past the last layer this goes on returning null, until Reset starts again.
        return FNext < FLayers.size() ? FLayers[FNext++] : nullptr;
    }

    std::vector<TComPtr<ILayer>> FLayers;

private:
    std::size_t FNext = 0;
};

} // namespace

void TMap::RemoveLayersOf(const std::string& path)
{
    std::erase_if(FLayers, [&](const auto& layer) { return layer->Class()->IsStoredAt(path); });
}

// No layer of this map holds others, so there is nothing to recurse into.
TComResult<TComPtr<IEnumLayer>> TMap::Layers(const TComPtr<IUID>& uid, bool /*recursive*/)
{
    return SafeCall([&] {
        // The enumerator gets its own list of references, so a caller may delete layers from the
        // map while walking it.
        auto found = MakeCom<TEnumLayer>();
        for (const TComPtr<TFeatureLayer>& layer : FLayers)
            if (OleCheck(layer->QueryInterface(Own<TUid>(uid)->FValue)))
                found->FLayers.emplace_back(layer);
        return found;
    });
}

HResult TMap::DeleteLayer(const TComPtr<ILayer>& layer)
{
    return SafeCall([&] {
        if (!Remove(Own<TFeatureLayer>(layer)))
            throw EOleError(E_INVALIDARG, "The layer is not in the map");
    });
}

HResult TMap::Refresh()
{
    return SafeCall([&] {
        // Calling an empty std::function would throw, and the callback need not be set.
        if (OnRefresh)
            OnRefresh();
    });
}

HResult TUid::SetValue(const TWideString& identifier)
{
    return SafeCall([&] { FValue = TGuid(Narrow(identifier)); });
}

} // namespace zembrolin::host
