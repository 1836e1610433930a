// Writes the example project: a dozen parcels on wooded pasture, where four tiles meet.

#include "project/project.h"
#include "terrain/terrain.h"
#include "woodedarea/sheet_grid.h"

#include <iostream>

using namespace zembrolin;

namespace {

// Puts half of the columns west of the tile's edge and half of the rows north of it. With 640 by
// 440 cells, 320 columns and 220 rows fall on each side.
TCellBlock BlockAroundCorner(int cols, int rows)
{
    const TTilePlace southEast = TTilePlace::Of(1142, 14);
    return {southEast.WestX() - cols / 2, southEast.NorthY() + rows / 2, cols, rows};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "Usage: zembrolin-example FOLDER\n";
        return 2;
    }
    try {
        const TProject project(argv[1]);
        project.WriteTiles(GenerateTerrain(TTerrain::Pasture, BlockAroundCorner(640, 440)));
        // Smaller by 40 cells each way, so 20 cells of terrain surround the parcels.
        project.WriteParcels(IrregularParcels(BlockAroundCorner(600, 400), 4, 3));
    } catch (const std::exception& error) {
        std::cerr << "zembrolin-example: " << error.what() << '\n';
        return 1;
    }
}
