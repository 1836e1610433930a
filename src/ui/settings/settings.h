#pragma once

#include <string>

namespace zembrolin {

/// What "zembrolin.ini" holds, and what stands in for a value that it does not.
struct TSettings {
    long double MinTreeHeight = 2;
    long double TreeRadiusParam0 = 2.6894L;
    long double TreeRadiusParam1 = 0.1117L;
    int NumCirclePoints = 36;
    long double MinClearingArea = 100;
    long double MinWoodedArea = 200;

    int FileType = 0; ///< an index into the dialog's list, like NhmSeparator
    std::string NhmDirectory = "MNA_Laser\\MNH";
    std::string NhmPrefix;
    int NhmSeparator = 0; ///< -1 for one that was typed in
    std::string NhmSuffix = "_dhm_grid1";
};

/// The settings of the parcels in this directory; it never fails. Either decimal mark is read.
TSettings ReadSettings(const std::string& directory);

/// Writes the locale's decimal mark, and keeps the keys of others. Throws EInOutError, and the old
/// file is then whole.
void WriteSettings(const std::string& directory, const TSettings& settings);

} // namespace zembrolin
