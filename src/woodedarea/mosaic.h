#pragma once

#include "woodedarea/tile.h"

#include <memory>
#include <string>
#include <vector>

namespace zembrolin {

/// The tiles that cover an extent; row 0 is the northernmost, column 0 the westernmost.
class TTiles {
public:
    int FCols = 0;
    int FRows = 0;
    std::string FTileList; ///< "sheet-tile," for every tile, in mosaic order

    /// Replaces all tiles by new ones without numbers. Throws ERangeError for a negative size.
    void SetSize(int cols, int rows);
    void Clear();

    /// Numbers, links and lists the tiles, from the place of the first.
    void Arrange(TTilePlace topLeft);

    /// Throws ERangeError outside the mosaic.
    TTile& GetTile(int row, int col) const;

    /// In mosaic order: row by row, each from west to east.
    const std::vector<std::unique_ptr<TTile>>& All() const { return FTiles; }

private:
    std::vector<std::unique_ptr<TTile>> FTiles;
};

} // namespace zembrolin
