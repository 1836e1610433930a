#pragma once

#include "platform/arcobjects/map.h"
#include "platform/com/dispatch.h"
#include "woodedarea/result_code.h"

#include <string>

namespace zembrolin {

/// The field through which a parcel finds its wood; it holds the parcel's FID.
constexpr const char* JoinFieldName = "ZembJoinID";

/// A shapefile in the output folder. A layer that shows it has the same name.
struct TOutputSet {
    std::string Name;
    std::string Path;
};

/// Opens a folder of shapefiles to work in. It waits while another run works there.
TComPtr<IFeatureWorkspace> OpenWorkspace(const std::string& folder);

/// What one click gathers on its way. Whatever it holds of the host is released with it.
struct TRun {
    TComPtr<IMxDocument> Document;
    TComPtr<IMap> Map;
    TComPtr<IActiveView> MapView;

    TComPtr<ILayer> ParcelLayer;
    TComPtr<IFeatureLayer> ParcelFeatureLayer;
    TComPtr<IFeatureClass> ParcelClass;
    TComPtr<IFeatureSelection> ParcelSelection;
    /// The selection as the user made it.
    TComPtr<ISelectionSet> ParcelSelectionSet;

    /// The extent of the selected parcels.
    double XMin = 0;
    double YMin = 0;
    double XMax = 0;
    double YMax = 0;

    std::string DatasetName;
    std::string WorkspacePath;
    std::string ShapefilePath;
    std::string OutputDir;
    /// While these are open, the host keeps other runs out of their folders.
    TComPtr<IFeatureWorkspace> ParcelWorkspace;
    TComPtr<IFeatureWorkspace> OutputWorkspace;

    /// The wooded polygons and the crown discs, as the computation writes them.
    TOutputSet W1;
    TOutputSet W2;
    /// Both together; their union; and that cut by the parcels.
    TOutputSet Merged;
    TOutputSet Dissolved;
    TOutputSet Wood;

    int DialogResult = ResultNotRun;
    TComPtr<ILayer> W1Layer;
    TComPtr<ILayer> W2Layer;

    std::string AreaFieldName;
    std::string WoodFieldName;
    std::string FractionFieldName;

    TOleObject Geoprocessor;
    /// The step that the wait window shows.
    std::string StepText;

    bool HasW1() const { return static_cast<bool>(W1Layer); }
    bool HasW2() const { return static_cast<bool>(W2Layer); }

    /// The shapefile of that name in OutputDir.
    TOutputSet OutputSet(const std::string& name) const;

    /// A new cursor over the selected parcels.
    TComPtr<IFeatureCursor> SelectedParcels() const;

    /// The index of a field of the parcel table; negative when there is none.
    int FindParcelField(std::string_view name) const;

    /// Shows the step in the wait window at once.
    void ShowStep(const std::string& text);
};

} // namespace zembrolin
