#pragma once

#include "host/model/application.h"
#include "host/model/toolbar.h"
#include "platform/com/activation.h"

#include <list>

namespace zembrolin::host {

/// The map application without its window. While it lives, which one does at a time, plug-ins can
/// create its classes.
class THost {
public:
    THost();

    /// Registers the plug-in's library, and makes the toolbars that are on offer then. Throws
    /// EOleError when that fails.
    void LoadPlugIn(const std::string& libraryPath);

    /// Adds the shapefile to the map as the selected layer. Throws when it cannot be opened.
    TComPtr<TFeatureLayer> OpenShapefile(const std::string& path);

    TApplication& Application() const { return *FApplication; }
    TDocument& Document() const { return *FApplication->FDocument; }
    TMap& Map() const { return *Document().FMap; }
    const std::vector<TToolbar>& Toolbars() const { return FToolbars; }

private:
    TComPtr<TApplication> FApplication = MakeCom<TApplication>();
    std::list<TClassRegistration> FClasses;
    std::vector<TToolbar> FToolbars;
};

} // namespace zembrolin::host
