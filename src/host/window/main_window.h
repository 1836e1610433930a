#pragma once

#include "host/model/host.h"

#include <QMainWindow>

class QListWidget;

namespace zembrolin::host {

class TMapView;

/// The host as a person sees it: the plug-in's toolbar, the list of layers, the map and the
/// status bar.
class TMainWindow : public QMainWindow {
public:
    /// The host must have the parcels on its map, and outlive the window. Throws when they cannot
    /// be read.
    TMainWindow(THost& host, TComPtr<TFeatureLayer> parcels);
    ~TMainWindow() override;

private:
    void AddToolbar(const TToolbar& toolbar);
    void Click(const TComPtr<ICommand>& command);
    void ShowLayers();

    THost& FHost;
    TComPtr<TFeatureLayer> FParcels;
    /// The layers as the list has them.
    std::vector<TComPtr<TFeatureLayer>> FListedLayers;
    QListWidget* FLayerList;
    TMapView* FMapView;
};

} // namespace zembrolin::host
