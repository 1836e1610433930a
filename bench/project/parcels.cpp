/*
 * Lays out parcels over a block and writes them to a shapefile. IrregularParcels joins stones of
 * one shared lattice, so neighbours have the very same corners along their common border.
 * WriteParcels turns each parcel into a shape object with ShapeOf and gives it a table row of the
 * same number, then writes the projection beside them.
 */
#include "project/parcels.h"

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/paths.h"

#include <shapefil.h>

#include <memory>
#include <random>

namespace zembrolin {

namespace {

using TShapeObject = std::unique_ptr<SHPObject, decltype(&SHPDestroyObject)>;

/// Boundary stones on a lattice of half parcels, each moved by up to a third of its spacing.
std::vector<std::vector<TCorner>> BoundaryStones(const TCellBlock& block, int cols, int rows)
{
    // Being less than half a spacing, it keeps the stones in order: neighbours in a row stay at
    // least a third of a spacing apart.
    constexpr double Sway = 1.0 / 3;
    // Starts from the default seed, so the same block gives the same stones in every run.
    std::minstd_rand random;
    const auto place = [&](int index, int count, int metres) {
        const double sway = 2 * Sway * static_cast<double>(random()) / std::minstd_rand::max();
        // Scales the lattice so that its furthest stone still lies on the block's last cell. With
        // 8 steps over 600 metres, index 0 lands between 0 and 46, and index 8 between 553 and
        // 599.
        return (index + sway) / (count + 2 * Sway) * (metres - 1);
    };
    std::vector<std::vector<TCorner>> stones(2 * rows + 1);
    for (int row = 0; row <= 2 * rows; ++row)
        for (int col = 0; col <= 2 * cols; ++col)
            stones[row].push_back({block.WestX + place(col, 2 * cols, block.Cols),
                                   block.NorthY - place(row, 2 * rows, block.Rows)});
    return stones;
}

TShapeObject ShapeOf(const TParcel& parcel)
{
    std::vector<int> starts;
    std::vector<double> xs;
    std::vector<double> ys;
    for (const TOutline& outline : parcel) {
        // Each part begins at the count of corners so far: after a rectangle, which takes five,
        // the next starts at 5.
        starts.push_back(static_cast<int>(xs.size()));
        // Runs one step past the end, where the remainder leads back to the first corner and
        // closes the ring.
        for (std::size_t i = 0; i <= outline.size(); ++i) {
            xs.push_back(outline[i % outline.size()].X);
            ys.push_back(outline[i % outline.size()].Y);
        }
    }
    return {SHPCreateObject(parcel.empty() ? SHPT_NULL : SHPT_POLYGON, -1,
                            static_cast<int>(starts.size()), starts.data(), nullptr,
                            static_cast<int>(xs.size()), xs.data(), ys.data(), nullptr, nullptr),
            SHPDestroyObject};
}

} // namespace

// Goes round from the south-west corner by the north-west, which is clockwise, as land needs.
TOutline Rectangle(double west, double south, double width, double height)
{
    const double east = west + width;
    const double north = south + height;
    return {{west, south}, {west, north}, {east, north}, {east, south}};
}

std::vector<TParcel> IrregularParcels(const TCellBlock& block, int cols, int rows)
{
    const auto stones = BoundaryStones(block, cols, rows);
    std::vector<TParcel> parcels;
    // Steps by two, since a parcel spans two lattice steps: even stones are its corners, odd ones
    // the bends halfway along its sides. The stone in its middle goes unused.
    for (int r = 0; r < 2 * rows; r += 2)
        for (int c = 0; c < 2 * cols; c += 2)
            parcels.push_back({TOutline{stones[r][c], stones[r][c + 1], stones[r][c + 2],
                                        stones[r + 1][c + 2], stones[r + 2][c + 2],
                                        stones[r + 2][c + 1], stones[r + 2][c], stones[r + 1][c]}});
    return parcels;
}

void WriteParcels(const std::vector<TParcel>& parcels, const std::string& path)
{
    constexpr int NameWidth = 20;
    const std::unique_ptr<SHPInfo, decltype(&SHPClose)> shapes(
        SHPCreate(path.c_str(), SHPT_POLYGON), SHPClose);
    // Shapelib swaps the extension for its own, so the one path serves the shapes and the table.
    const std::unique_ptr<DBFInfo, decltype(&DBFClose)> table(DBFCreate(path.c_str()), DBFClose);
    if (!shapes || !table || DBFAddField(table.get(), "NAME", FTString, NameWidth, 0) < 0)
        RaiseFileError("create", path);
    for (const TParcel& parcel : parcels) {
        // The -1 appends the shape. Rows count from 0 and names from 1, so row 0 holds "Parcel 1".
        const int row = SHPWriteObject(shapes.get(), -1, ShapeOf(parcel).get());
        const std::string name = Format("Parcel %d", row + 1);
        if (row < 0 || !DBFWriteStringAttribute(table.get(), row, 0, name.c_str()))
            RaiseFileError("write", path);
    }

    TFileWriter projection(ChangeFileExt(path, ".prj"));
    projection.Write(R"(LOCAL_CS["Sheet grid",UNIT["Meter",1.0]])");
    projection.Close();
}

} // namespace zembrolin
