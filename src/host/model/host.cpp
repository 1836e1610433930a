/*
 * Registers the classes that a plug-in can create, loads its toolbars, and opens shapefiles as
 * layers of the one map.
 */
#include "host/model/host.h"

#include "host/model/field.h"
#include "host/model/geoprocessor.h"
#include "host/model/workspace.h"

namespace zembrolin::host {

namespace {

constexpr TGuid CoGeoprocessor{"{49FCE83B-AB2D-47EA-9384-83932BD9E612}"};

} // namespace

THost::THost()
{
    FClasses.emplace_back(CoUID, MakeCom<TUid>);
    FClasses.emplace_back(CoField, MakeCom<TFieldDescription>);
    FClasses.emplace_back(CoFeatureLayer, MakeCom<TFeatureLayer>);
    FClasses.emplace_back(CoShapefileWorkspaceFactory, MakeCom<TWorkspaceFactory>);
    // The factory holds a reference to this host's map, so each geoprocessor made by it reads from
    // and adds to that same map.
    FClasses.emplace_back(
        CoGeoprocessor, [map = Document().FMap] { return MakeCom<TGeoprocessor>(map); },
        GeoprocessorProgId);
}

void THost::LoadPlugIn(const std::string& libraryPath)
{
    // Registration comes first, since LoadToolbars finds only what is in the command-bar category
    // by then.
    OleCheck(TComLibrary(libraryPath).RegisterServer());
    FToolbars = LoadToolbars(FApplication);
}

TComPtr<TFeatureLayer> THost::OpenShapefile(const std::string& path)
{
    // Opened before anything changes, so a failure leaves the map and the selected layer as they
    // were.
    TComPtr<TFeatureLayer> layer = OpenLayer(path);
    layer->FSelectable = true;
    Map().Add(layer);
    Document().FSelectedLayer = layer;
    return layer;
}

} // namespace zembrolin::host
