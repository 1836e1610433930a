#pragma once

#include "project/parcels.h"

namespace zembrolin {

/// A project on the disk, with its tiles where the default settings look for them:
///
///     <root>/Parcels/<name>.shp, zembrolin.ini, Output/
///     <root>/MNA_Laser/MNH/102144_dhm_grid1.flt, .hdr
///
/// Every failure throws.
class TProject {
public:
    /// Creates the two folders, and settings that choose float tiles.
    explicit TProject(const std::string& root, const std::string& name = "parcels");

    /// The parcel shapefile, or the file beside it with another extension.
    std::string ParcelPath(std::string_view extension = ".shp") const;
    std::string SettingsPath() const { return FParcelDir + "zembrolin.ini"; }
    std::string OutputDir() const { return FParcelDir + "Output/"; }
    const std::string& TileDir() const { return FTileDir; }

    void WriteParcels(const std::vector<TParcel>& parcels) const;

    /// Cuts the grid along the tile borders, and writes each piece as the file of its tile.
    void WriteTiles(const THeightGrid& grid) const;

    /// `parameters` are lines of the section [Parameters], such as "Minimum tree height=5".
    void WriteSettings(const std::string& parameters) const;

private:
    std::string FName;
    std::string FParcelDir;
    std::string FTileDir;
};

} // namespace zembrolin
