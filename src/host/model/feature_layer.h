#pragma once

#include "host/model/feature_class.h"
#include "platform/arcobjects/map.h"

#include <set>

namespace zembrolin::host {

/// A feature class on the map, with a name and a selection.
class TFeatureLayer final
    : public TComObject<ILayer, IFeatureLayer, IFeatureSelection, ILayerFields> {
public:
    /// Absent in a new layer, never in one that is on the map.
    const TComPtr<TFeatureClass>& Class() const { return FClass; }

    TComResult<TWideString> Name() override;
    HResult SetName(const TWideString& name) override;
    TComResult<TComPtr<IFeatureClass>> FeatureClass() override { return FClass; }
    HResult SetFeatureClass(const TComPtr<IFeatureClass>& featureClass) override;
    HResult SetSelectable(bool selectable) override;
    TComResult<TComPtr<ISelectionSet>> SelectionSet() override;
    HResult SetSelectionSet(const TComPtr<ISelectionSet>& selectionSet) override;
    TComResult<int> FindField(const TWideString& name) override;

    std::string FName;
    bool FSelectable = false;
    /// The FIDs of the selected features.
    std::set<int> FSelection;

private:
    TComPtr<TFeatureClass> FClass;
};

/// A new layer that shows the shapefile and is named after it. Throws when it cannot be opened.
TComPtr<TFeatureLayer> OpenLayer(const std::string& path);

} // namespace zembrolin::host
