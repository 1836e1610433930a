#include "host/model/feature_layer.h"

#include "host/model/feature.h"
#include "host/model/own.h"
#include "host/overlay/repair.h"

namespace zembrolin::host {

namespace {

class TSelectionSet final : public TComObject<ISelectionSet> {
public:
    TSelectionSet(TComPtr<TFeatureClass> featureClass, std::set<int> fids)
        : FClass(std::move(featureClass)), FFids(std::move(fids))
    {
    }

    TComResult<int> Count() override { return static_cast<int>(FFids.size()); }

    TComResult<TComPtr<IUnknown>> Search(const TComPtr<IUnknown>& filter,
                                         bool /*recycling*/) override
    {
        return SafeCall([&] {
            if (filter)
                throw EOleError(E_INVALIDARG, "A selection cannot be filtered");
            FClass->Data().Shapes.CheckUnchanged();
            FClass->Data().Table.CheckUnchanged();
            return FeatureCursor(FClass, {FFids.begin(), FFids.end()}, RepairedArea);
        });
    }

    const TComPtr<TFeatureClass> FClass;
    const std::set<int> FFids;
};

} // namespace

TComResult<TWideString> TFeatureLayer::Name()
{
    return SafeCall([&] { return Widen(FName); });
}

HResult TFeatureLayer::SetName(const TWideString& name)
{
    return SafeCall([&] { FName = Narrow(name); });
}

HResult TFeatureLayer::SetFeatureClass(const TComPtr<IFeatureClass>& featureClass)
{
    return SafeCall([&] {
        FClass = Own<TFeatureClass>(featureClass);
        FSelection.clear();
    });
}

HResult TFeatureLayer::SetSelectable(bool selectable)
{
    FSelectable = selectable;
    return S_OK;
}

TComResult<TComPtr<ISelectionSet>> TFeatureLayer::SelectionSet()
{
    return SafeCall([&] { return MakeCom<TSelectionSet>(FClass, FSelection); });
}

HResult TFeatureLayer::SetSelectionSet(const TComPtr<ISelectionSet>& selectionSet)
{
    return SafeCall([&] {
        const TComPtr<TSelectionSet> selection = Own<TSelectionSet>(selectionSet);
        if (selection->FClass != FClass)
            throw EOleError(E_INVALIDARG, "The selection is of another feature class");
        FSelection = selection->FFids;
    });
}

TComResult<int> TFeatureLayer::FindField(const TWideString& name)
{
    return SafeCall([&] { return FClass->FindField(Narrow(name)); });
}

TComPtr<TFeatureLayer> OpenLayer(const std::string& path)
{
    auto layer = MakeCom<TFeatureLayer>();
    OleCheck(layer->SetFeatureClass(MakeCom<TFeatureClass>(path)));
    layer->FName = layer->Class()->DatasetName();
    return layer;
}

} // namespace zembrolin::host
