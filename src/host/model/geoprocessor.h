#pragma once

#include "host/model/map.h"
#include "platform/com/dispatch.h"

namespace zembrolin::host {

/// The geoprocessor as a plug-in calls it: by name, with texts for arguments.
///
///     Toolbox = "Management" | "Analysis"      the toolbox whose tools may be called
///     OverwriteOutput = true | false           whether an output may replace a shapefile
///     RefreshCatalog(folder)
///     CalculateField_management(input, field, "[FID]")
///     Merge_management(inputs, output, "")
///     Dissolve_management(input, output, "", "", "MULTI_PART")
///     Intersect_analysis(two inputs, output, "ALL", "", "INPUT")
///     GetMessage(index), AddMessage(text)
///
/// An input is the absolute path of a shapefile, which gives all its features, or the name of a
/// layer, which gives the selected ones if there are any. An output joins the map as a layer, in
/// place of those that showed its file. Each tool begins the messages anew: 0 names it, 1 lists
/// its arguments, and 2 says how it ended. Whatever is not listed here is refused.
class TGeoprocessor final : public TComObject<IDispatch> {
public:
    explicit TGeoprocessor(TComPtr<TMap> map) : FMap(std::move(map)) {}

    TComResult<TVariant> Invoke(const TWideString& name, TInvokeKind kind,
                                const TArguments& arguments) override;

private:
    using TTexts = std::vector<std::string>;
    struct TTool;

    // geoprocessor.cpp: finding the member
    void PutProperty(const std::string& name, const TVariant& value);
    TVariant CallMethod(const std::string& name, const TArguments& arguments);
    static const TTool& FindTool(const std::string& name);
    void RunTool(const TTool& tool, const TArguments& arguments);

    // tools.cpp
    void CalculateField(const std::string& input, const std::string& field);
    void Merge(const std::string& inputs, const std::string& output);
    void Dissolve(const std::string& input, const std::string& output);
    void Intersect(const std::string& inputs, const std::string& output);
    void Produce(const std::string& output, const std::function<void()>& write);

    TComPtr<TMap> FMap;
    std::string FToolbox;
    bool FOverwriteOutput = false;
    TTexts FMessages;
};

} // namespace zembrolin::host
