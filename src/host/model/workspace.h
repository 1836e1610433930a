#pragma once

#include "host/model/feature_class.h"
#include "host/model/folder_lock.h"

namespace zembrolin::host {

/// A folder of shapefiles.
class TWorkspace final : public TComObject<IWorkspace, IFeatureWorkspace> {
public:
    /// Throws EOleError when there is no such folder.
    explicit TWorkspace(const std::string& folder);

    /// Waits until no other host works in the folder, and keeps it so while the workspace lives.
    void Lock() { FLock = TFolderLock::Acquire(FFolder); }

    /// The shapefile of that name, which has no extension. Throws when it cannot be opened.
    TComPtr<TFeatureClass> Open(const std::string& name) const;

    TComResult<TWideString> PathName() override;
    TComResult<TComPtr<IFeatureClass>> OpenFeatureClass(const TWideString& name) override;
    TComResult<TComPtr<IQueryDef>> CreateQueryDef() override;

private:
    std::string FFolder;
    std::shared_ptr<TFolderLock> FLock;
};

/// Opens the folders in which a command means to work, and locks them.
class TWorkspaceFactory final : public TComObject<IWorkspaceFactory> {
public:
    TComResult<TComPtr<IWorkspace>> OpenFromFile(const TWideString& folder, int window) override;
};

} // namespace zembrolin::host
