#pragma once

#include <cstdint>
#include <string>

namespace zembrolin {

enum class TLanguage : std::uint8_t { LangGerman = 1, LangFrench = 2, LangEnglish = 4 };
using enum TLanguage;

/// French when the locale's language is French, else German.
TLanguage SelectLanguage();

/// Fills every text of the catalogue; an unknown code gives German.
void SetLanguage(TLanguage language);

// Texts that are the same in every language.
constexpr const char* SError = "Fehler";
constexpr const char* SOutOfMemory = "Nicht genug Speicher, Programm wird abgebrochen";
constexpr const char* SInvalidNumber = "Invalid number";
constexpr const char* SInvalidInteger = "Invalid integer";

// The catalogue. Only SetLanguage writes these texts, and they are empty until it has. A carriage
// return breaks the line; placeholders are those of Format.

// The command and its wait window
inline std::string MsgFileCannotBeDeleted;
inline std::string MsgNoLayerSelected;
inline std::string MsgNotFeatureLayer;
inline std::string MsgNoPolygonLayer;
inline std::string MsgNoFeatureSelected;
inline std::string MsgNoDatasetAccess;
inline std::string MsgFileWriteProtected;
inline std::string MsgWaitCaption;
inline std::string MsgArcMapBusy;
inline std::string MsgStepAddFields;
inline std::string MsgStepMerge;
inline std::string MsgStepDissolve;
inline std::string MsgStepIntersect;
inline std::string MsgStepCalcAreas;
inline std::string MsgStepCleanUp;
inline std::string MsgPleaseWait;
inline std::string MsgGeoprocessorError;
inline std::string MsgToolMerge;
inline std::string MsgToolDissolve;
inline std::string MsgToolIntersect;
inline std::string MsgInvalidShapeOrArea;
inline std::string MsgCalculationDone;

// The parameter dialog
inline std::string MsgLblMinTreeHeight;
inline std::string MsgLblTreeRadiusParams;
inline std::string MsgLblNumCirclePoints;
inline std::string MsgLblMinClearingArea;
inline std::string MsgLblMinWoodedArea;
inline std::string MsgLblNhmFiletype;
inline std::string MsgItemAsciiFiles;
inline std::string MsgItemBinaryFiles;
inline std::string MsgLblNhmDir;
inline std::string MsgLblNhmNomenclature;
inline std::string MsgLblNhmPrefix;
inline std::string MsgLblMapNumber;
inline std::string MsgLblTileNumber;
inline std::string MsgLblNhmSuffix;
inline std::string MsgBtnResetDefaults;
inline std::string MsgBtnCalculate;
inline std::string MsgBtnCancel;
inline std::string MsgTopLeftTileFmt;
inline std::string MsgTilesPrefix;
inline std::string MsgInvalidNumber;
inline std::string MsgIniWriteError;
inline std::string MsgErrorMessage;
inline std::string MsgExamplePrefix;
inline std::string MsgDialogTitle;

// The computation and its files
inline std::string MsgNhmErrors;
inline std::string MsgNoPolygons;
inline std::string MsgFileNotFoundFmt;
inline std::string MsgShapefileWriteError;
inline std::string MsgWritingShapefiles;
inline std::string MsgNhmDone;
inline std::string MsgTileProcessingError;
inline std::string MsgTileProgressFmt;
inline std::string MsgCannotCreateDir;
inline std::string MsgFileReadErrorFmt;
inline std::string MsgGridResolution;
inline std::string MsgFltByteOrder;
inline std::string MsgMissingFilesCaption;
inline std::string MsgMissingFilesFmt;
inline std::string MsgYes;
inline std::string MsgNo;

} // namespace zembrolin
