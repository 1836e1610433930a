#pragma once

#include "host/data/dataset.h"
#include "platform/arcobjects/data.h"
#include "platform/com/object.h"

#include <map>

namespace zembrolin::host {

/// A number as the table holds it.
struct TFigure {
    std::string FieldName;
    double Value;

    bool operator==(const TFigure&) const = default;
};

using TFigures = std::vector<TFigure>;

/// A value that is to go into a field.
struct TFieldValue {
    int Field;
    double Value;
};

/// An open shapefile. Its field 0 is "FID", even if the table has a column of that name too, and
/// the table's columns follow.
class TFeatureClass final : public TComObject<IFeatureClass, IClass, IDataset> {
public:
    /// Throws EInOutError when the shapefile cannot be opened.
    explicit TFeatureClass(const std::string& path);

    const TDataset& Data() const { return FData; }
    std::string DatasetName() const;

    /// Whether the path leads to this shapefile, however it is spelt.
    bool IsStoredAt(const std::string& path) const;

    /// Negative when there is no such field; RequireField throws EOleError then.
    int FindField(std::string_view name) const;
    int RequireField(std::string_view name) const;

    /// A number, a text, or empty for a column of numbers that has none in this row.
    TVariant Value(int fid, int field) const;

    /// Writes the values into the row. Like the next, throws when the table cannot take them.
    void Store(int fid, const std::vector<TFieldValue>& values);
    void FillWithFids(int field);

    /// What Store has written last into each row, in the order in which it was given.
    const std::map<int, TFigures>& StoredFigures() const { return FStoredFigures; }

    TComResult<TGeometryType> ShapeType() override;
    HResult AddField(const TComPtr<IField>& field) override;
    TComResult<TWideString> Name() override;
    TComResult<TComPtr<IWorkspace>> Workspace() override;

private:
    /// Throws once the shapes on the disk have changed. The tools read those, and a feature reads
    /// the ones that were opened, so a row would get figures of both.
    TTable& TableToChange();

    TDataset FData;
    std::map<int, TFigures> FStoredFigures;
};

} // namespace zembrolin::host
