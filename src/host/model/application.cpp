#include "host/model/application.h"

#include "host/model/own.h"

namespace zembrolin::host {

HResult TDocument::AddLayer(const TComPtr<ILayer>& layer)
{
    return SafeCall([&] {
        const TComPtr<TFeatureLayer> featureLayer = Own<TFeatureLayer>(layer);
        if (!featureLayer->Class())
            throw EOleError(E_INVALIDARG, "The layer has no feature class");
        FMap->Add(featureLayer);
    });
}

HResult TDocument::SetSelectedItem(const TVariant& item)
{
    return SafeCall([&] { FSelectedLayer = std::get<TComPtr<IUnknown>>(item).As<ILayer>(); });
}

HResult TApplication::SetMessage(int pane, const TWideString& text)
{
    return SafeCall([&] {
        if (pane != 0)
            throw EOleError(E_INVALIDARG, "The status bar has one pane only");
        if (OnStatusMessage)
            OnStatusMessage(Narrow(text));
    });
}

} // namespace zembrolin::host
