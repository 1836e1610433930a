#pragma once

#include "host/model/feature_class.h"

namespace zembrolin::host {

/// A folder of shapefiles.
class TWorkspace final : public TComObject<IWorkspace, IFeatureWorkspace> {
public:
    /// Throws EOleError when there is no such folder.
    explicit TWorkspace(const std::string& folder);

    /// The shapefile of that name, which has no extension. Throws when it cannot be opened.
    TComPtr<TFeatureClass> Open(const std::string& name) const;

    TComResult<TWideString> PathName() override;
    TComResult<TComPtr<IFeatureClass>> OpenFeatureClass(const TWideString& name) override;
    TComResult<TComPtr<IQueryDef>> CreateQueryDef() override;

private:
    std::string FFolder;
};

class TWorkspaceFactory final : public TComObject<IWorkspaceFactory> {
public:
    TComResult<TComPtr<IWorkspace>> OpenFromFile(const TWideString& folder, int window) override;
};

} // namespace zembrolin::host
