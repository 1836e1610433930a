/*
 * Implements the tools on shapefiles, each in the same order: open the inputs, work out what needs
 * no output, then create the writer, add the features and close it. Opening goes through TSource,
 * which rejects an unsuitable input. The order matters: an input that cannot be opened or combined
 * throws while nothing has been written yet. The geometry comes from UnionOf and IntersectionsOf.
 */
#include "host/overlay/tools.h"

#include "host/data/dataset_writer.h"
#include "host/overlay/overlay.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text.h"

#include <algorithm>
#include <filesystem>

namespace zembrolin::host {

namespace {

/// An input, opened.
struct TSource {
    // Dataset is declared before Fids and so is open by the time its own FIDs are asked for; the
    // two members must keep that order.
    TSource(const TToolInput& input, const std::string& outputPath)
        : Dataset(input.Path), Fids(input.Fids ? *input.Fids : Dataset.Fids())
    {
        if (Dataset.Shapes.Kind() != TShapeKind::Polygon)
            throw std::invalid_argument("\"" + input.Path + "\" holds no polygons");
        // equivalent compares the files themselves, so two spellings of one path are caught. An
        // output that does not exist yet sets the error code and yields false, which lets it pass.
        std::error_code absent;
        if (std::filesystem::equivalent(ResolvePath(input.Path),
                                        ResolvePath(ChangeFileExt(outputPath, ".shp")), absent))
            throw std::invalid_argument("\"" + input.Path + "\" cannot be both input and output");
    }

    std::vector<TShape> Shapes() const
    {
        std::vector<TShape> shapes;
        shapes.reserve(Fids.size());
        for (const int fid : Fids)
            shapes.push_back(Dataset.Shapes.Read(fid));
        return shapes;
    }

    TDataset Dataset;
    std::vector<int> Fids;
};

/// A name that several inputs have is one column, wide enough for all of them.
std::vector<TColumn> AllColumns(const std::vector<TSource>& sources)
{
    // Columns keep the order in which they first turn up; widths of 4 and 9 under one name give 9.
    std::vector<TColumn> columns;
    for (const TSource& source : sources)
        for (const TColumn& column : source.Dataset.Table.Columns()) {
            const auto known = std::ranges::find_if(
                columns, [&](const TColumn& other) { return SameText(other.Name, column.Name); });
            if (known == columns.end())
                columns.push_back(column);
            else if (known->Type == column.Type)
                known->Width = std::max(known->Width, column.Width);
            else
                throw std::invalid_argument("The inputs differ in the type of " + column.Name);
        }
    return columns;
}

void CopyFeatures(const TSource& source, const std::vector<TColumn>& columns,
                  TDatasetWriter& output)
{
    const TTable& table = source.Dataset.Table;
    std::vector<int> origins;
    origins.reserve(columns.size());
    for (const TColumn& column : columns)
        origins.push_back(table.FindColumn(column.Name));

    for (const int fid : source.Fids) {
        std::string cells;
        // Each cell is padded to the merged width: "12.5" in a column of 6 gets two blanks, and a
        // column that this input lacks becomes six blanks. The subtraction is unsigned, so it
        // relies on AllColumns making no column narrower than its sources.
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const std::string_view cell = origins[i] < 0 ? "" : table.Cell(fid, origins[i]);
            cells.append(cell).append(columns[i].Width - cell.size(), ' ');
        }
        output.Add(source.Dataset.Shapes.Read(fid), cells);
    }
}

} // namespace

void Merge(const std::vector<TToolInput>& inputs, const std::string& outputPath)
{
    if (inputs.empty())
        throw std::invalid_argument("There is nothing to merge");
    std::vector<TSource> sources;
    sources.reserve(inputs.size());
    for (const TToolInput& input : inputs)
        sources.emplace_back(input, outputPath);

    const std::vector<TColumn> columns = AllColumns(sources);
    TDatasetWriter output(outputPath, columns, sources.front().Dataset);
    for (const TSource& source : sources)
        CopyFeatures(source, columns, output);
    output.Close();
}

void Dissolve(const TToolInput& input, const std::string& outputPath)
{
    const TSource source(input, outputPath);
    const TShape whole = UnionOf(source.Shapes());

    // A table needs a column.
    TDatasetWriter output(outputPath, {{"Id", 'N', 1, 0}}, source.Dataset);
    if (!whole.empty())
        output.Add(whole, "0");
    output.Close();
}

void Intersect(const TToolInput& cover, const TToolInput& parcels, const std::string& outputPath)
{
    // The temporary source is gone at the end of this statement; only the shapes live on.
    std::vector<TShape> covers = TSource(cover, outputPath).Shapes();
    TShape whole = covers.size() == 1 ? std::move(covers.front()) : UnionOf(std::move(covers));
    const TSource source(parcels, outputPath);
    const std::vector<TShape> shares = IntersectionsOf(std::move(whole), source.Shapes());

    const TTable& table = source.Dataset.Table;
    TDatasetWriter output(outputPath, table.Columns(), source.Dataset);
    // Share i belongs to parcel i, as Shapes reads in the order of Fids. Empty shares are skipped
    // only here, because removing them earlier would shift the indices.
    for (std::size_t i = 0; i < shares.size(); ++i)
        if (!shares[i].empty())
            output.Add(shares[i], table.Cells(source.Fids[i]));
    output.Close();
}

} // namespace zembrolin::host
