#pragma once

#include "arcmap/run.h"
#include "platform/arcobjects/plugin.h"
#include "platform/com/server.h"
#include "ui/messages/catalogue.h"

#include <memory>

namespace zembrolin {

class TInterfaceForm;

/// The command. One click takes the selected parcels through the parameter dialog and the host's
/// geoprocessor, and writes their area, wooded area and wooded fraction into the parcel table.
///
/// A step that returns false has told the user why, and the run ends there.
class TZembrolinButton final : public TAutoObject<ICommand> {
public:
    TZembrolinButton();
    ~TZembrolinButton() override;

    TComResult<bool> Enabled() override { return true; }
    TComResult<bool> Checked() override { return false; }
    TComResult<TWideString> Name() override { return Answer("Zembrolin.ICommandImpl_Zembrolin"); }
    TComResult<TWideString> Caption() override { return Answer("Zembrolin"); }
    TComResult<TWideString> Tooltip() override { return Answer("Zembrolin"); }
    TComResult<TWideString> Message() override { return Answer("Zembrolin"); }
    TComResult<TWideString> HelpFile() override { return Answer(""); }
    TComResult<int> HelpContextID() override { return 0; }
    TComResult<const TBitmap*> Bitmap() override;
    TComResult<TWideString> Category() override { return Answer("Zembrolin"); }
    HResult OnCreate(const TComPtr<IUnknown>& hook) override;
    HResult OnClick() override;

private:
    // button.cpp: the sections of a click
    bool RunFirstPart(TRun& run);
    bool RunParameterDialog(TRun& run);
    void RunSecondPart(TRun& run);
    void Finalize(const TRun& run);

    // preparation.cpp
    static bool CheckParcelLayer(TRun& run);
    static void ComputeSelectionExtent(TRun& run);
    static bool ResolveParcelPaths(TRun& run);
    static void WaitForOtherRuns(TRun& run);
    static void RemoveOldResults(const TRun& run);

    /// Whether no file of the shapefile set is read-only.
    static bool CheckShapefileWritable(const std::string& path);

    /// Deletes the files of the shapefile set and counts them; it reports each that stays.
    static int DeleteShapefile(const std::string& path);

    /// The first feature layer with exactly that name, at any depth; absent when there is none.
    static TComPtr<ILayer> FindFeatureLayer(const TComPtr<IMap>& map, const std::string& name);

    /// Removes the layers of two sets from the map, then their files from the disk.
    static void RemoveSets(const TRun& run, const TOutputSet& first, const TOutputSet& second);

    // geoprocessing.cpp
    enum class TTool { Merge, Dissolve, Intersect };

    static void AddResultLayers(TRun& run);
    void EnsureResultFields(TRun& run) const;
    void PrepareOutputs(TRun& run) const;
    static bool RunGeoprocessing(TRun& run);
    static bool RunTool(const TRun& run, TTool tool);
    static void ReportGeoprocessorError(const TRun& run, TTool tool, const std::string& message);

    // parcel_table.cpp
    static void UpdateParcelTable(TRun& run);
    static void CleanUp(TRun& run);

    /// The clicks since OnCreate; it numbers the temporary shapefiles.
    int FRunCount = 0;
    TComPtr<IApplication> FApplication;
    std::unique_ptr<TInterfaceForm> FForm;
    TLanguage FLanguage = LangGerman;
};

} // namespace zembrolin
