/*
 * Opens shapefiles by name within one folder, directly or through a query. Plug-ins get a
 * workspace from the factory, which locks the folder first.
 */
#include "host/model/workspace.h"

#include "host/model/query.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace zembrolin::host {

TWorkspace::TWorkspace(const std::string& folder) : FFolder(ResolvePath(folder))
{
    if (!DirectoryExists(FFolder))
        throw EOleError(E_INVALIDARG, "There is no folder " + folder);
}

TComPtr<TFeatureClass> TWorkspace::Open(const std::string& name) const
{
    // In the folder "/data", the name "parcels" opens "/data/parcels.shp".
    return MakeCom<TFeatureClass>(IncludeTrailingPathDelimiter(FFolder) + name + ".shp");
}

TComResult<TWideString> TWorkspace::PathName()
{
    return SafeCall([&] { return Widen(FFolder); });
}

TComResult<TComPtr<IFeatureClass>> TWorkspace::OpenFeatureClass(const TWideString& name)
{
    return SafeCall([&] { return Open(Narrow(name)); });
}

TComResult<TComPtr<IQueryDef>> TWorkspace::CreateQueryDef()
{
    // The query keeps a reference to this workspace, so the workspace and any lock it holds last
    // at least as long as the query.
    return SafeCall([&] { return MakeCom<TQueryDef>(this); });
}

TComResult<TComPtr<IWorkspace>> TWorkspaceFactory::OpenFromFile(const TWideString& folder,
                                                                int /*window*/)
{
    return SafeCall([&] {
        auto workspace = MakeCom<TWorkspace>(Narrow(folder));
        // The lock is taken before the workspace is handed out, so this call may wait for another
        // host.
        workspace->Lock();
        return workspace;
    });
}

} // namespace zembrolin::host
