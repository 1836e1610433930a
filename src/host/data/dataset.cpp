/*
 * Opens the shapes and the table of one shapefile together and refuses a pair whose counts differ,
 * since a row's number is also that of its shape.
 */
#include "host/data/dataset.h"

#include "platform/errors.h"
#include "platform/format.h"

namespace zembrolin::host {

TDataset::TDataset(const std::string& path) : Path(path), Shapes(path), Table(path)
{
    if (Shapes.Count() != Table.RowCount())
        throw EInOutError(Format("\"%s\" is damaged: it has %d shapes, but %d rows", path,
                                 Shapes.Count(), Table.RowCount()));
}

std::vector<int> TDataset::Fids() const
{
    std::vector<int> fids;
    // Numbers keep their gaps: of rows 0 to 2 with 1 deleted, 0 and 2 remain.
    for (int row = 0; row < Table.RowCount(); ++row)
        if (!Table.IsDeleted(row))
            fids.push_back(row);
    return fids;
}

} // namespace zembrolin::host
