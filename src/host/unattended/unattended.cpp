#include "host/unattended/unattended.h"

#include "host/unattended/operator.h"
#include "platform/number_text.h"

#include <algorithm>
#include <iostream>

namespace zembrolin::host {

namespace {

void PrintFigures(const std::map<int, TFigures>& stored)
{
    if (stored.empty())
        return;
    std::cout << "FID";
    for (const TFigure& figure : stored.begin()->second)
        std::cout << '\t' << figure.FieldName;
    for (const auto& [fid, figures] : stored) {
        std::cout << '\n' << fid;
        for (const TFigure& figure : figures)
            std::cout << '\t' << FloatToStr(figure.Value, TFormatSettings());
    }
    std::cout << std::endl;
}

} // namespace

bool RunUnattended(const THost& host, const TFeatureLayer& parcels, bool acceptMissingTiles)
{
    const TOperator standIn(acceptMissingTiles,
                            [](const std::string& text) { std::cerr << text << '\n'; });
    OleCheck(host.Toolbars().at(0).Commands.at(0)->OnClick());

    const std::map<int, TFigures>& stored = parcels.Class()->StoredFigures();
    PrintFigures(stored);
    const bool allStored =
        std::ranges::all_of(parcels.FSelection, [&](int fid) { return stored.contains(fid); });
    // std::endl has flushed the table by now, so a failed write to standard output also makes the
    // run fail. An empty selection counts as all stored.
    return allStored && !standIn.SawFailure() && std::cout.good();
}

} // namespace zembrolin::host
