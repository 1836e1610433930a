#include "host/model/geoprocessor.h"

#include "host/model/workspace.h"
#include "platform/errors.h"
#include "platform/text.h"

namespace zembrolin::host {

struct TGeoprocessor::TTool {
    std::string Name;
    std::string Toolbox;
    /// Takes the first two arguments; those after them may have one value only.
    void (TGeoprocessor::*Run)(const std::string&, const std::string&);
    TTexts FixedArguments;

    std::string FullName() const { return Name + "_" + LowerCase(Toolbox); }
};

namespace {

constexpr const char* Management = "Management";
constexpr const char* Analysis = "Analysis";

const TVariant& OnlyArgument(const std::string& member, const TArguments& arguments)
{
    if (arguments.size() != 1)
        throw EOleError(E_INVALIDARG, member + " takes one argument");
    return arguments.front();
}

} // namespace

TComResult<TVariant> TGeoprocessor::Invoke(const TWideString& name, TInvokeKind kind,
                                           const TArguments& arguments)
{
    return SafeCall([&] {
        const std::string member = Narrow(name);
        if (kind == TInvokeKind::Method)
            return CallMethod(member, arguments);
        PutProperty(member, OnlyArgument(member, arguments));
        return TVariant();
    });
}

void TGeoprocessor::PutProperty(const std::string& name, const TVariant& value)
{
    if (SameText(name, "Toolbox")) {
        const std::string toolbox = VarToStr(value);
        if (!SameText(toolbox, Management) && !SameText(toolbox, Analysis))
            throw EOleError(E_INVALIDARG, "There is no toolbox " + toolbox);
        FToolbox = toolbox;
    } else if (SameText(name, "OverwriteOutput")) {
        FOverwriteOutput = std::get<bool>(value);
    } else {
        throw EOleError(E_UNKNOWNNAME, "The geoprocessor has no property " + name);
    }
}

TVariant TGeoprocessor::CallMethod(const std::string& name, const TArguments& arguments)
{
    if (SameText(name, "GetMessage"))
        return Widen(At(FMessages, VarToInt(OnlyArgument(name, arguments))));
    if (SameText(name, "AddMessage"))
        FMessages.push_back(VarToStr(OnlyArgument(name, arguments)));
    else if (SameText(name, "RefreshCatalog"))
        // No folder's content is remembered, so it is enough that the folder can be opened.
        MakeCom<TWorkspace>(VarToStr(OnlyArgument(name, arguments)));
    else
        RunTool(FindTool(name), arguments);
    return {};
}

const TGeoprocessor::TTool& TGeoprocessor::FindTool(const std::string& name)
{
    static const std::vector<TTool> tools = {
        {"CalculateField", Management, &TGeoprocessor::CalculateField, {"[FID]"}},
        {"Merge", Management, &TGeoprocessor::Merge, {""}},
        {"Dissolve", Management, &TGeoprocessor::Dissolve, {"", "", "MULTI_PART"}},
        {"Intersect", Analysis, &TGeoprocessor::Intersect, {"ALL", "", "INPUT"}}};
    for (const TTool& tool : tools)
        if (SameText(tool.FullName(), name))
            return tool;
    throw EOleError(E_UNKNOWNNAME, "The geoprocessor has no tool " + name);
}

void TGeoprocessor::RunTool(const TTool& tool, const TArguments& arguments)
{
    FMessages = {"Tool: " + tool.Name, "Arguments:"};
    try {
        TTexts texts;
        for (const TVariant& argument : arguments) {
            texts.push_back(VarToStr(argument));
            FMessages.back() += " \"" + texts.back() + "\"";
        }
        if (!SameText(tool.Toolbox, FToolbox))
            throw std::invalid_argument("The toolbox " + tool.Toolbox + " is not the chosen one");
        if (texts.size() < 2 || TTexts(texts.begin() + 2, texts.end()) != tool.FixedArguments)
            throw std::invalid_argument("The tool does not take these arguments");
        (this->*tool.Run)(texts[0], texts[1]);
        FMessages.emplace_back("Succeeded");
    } catch (const std::exception& error) {
        FMessages.emplace_back(error.what());
        throw EOleError(E_FAIL, tool.Name + " failed: " + error.what());
    }
}

} // namespace zembrolin::host
