#include "host/model/feature_class.h"

#include "host/model/field.h"
#include "host/model/own.h"
#include "host/model/workspace.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text.h"

#include <filesystem>

namespace zembrolin::host {

namespace fs = std::filesystem;

namespace {

constexpr int FidField = 0;
constexpr int FirstColumnField = 1;

int ColumnOf(int field)
{
    if (field == FidField)
        throw EOleError(E_INVALIDARG, "The FID cannot be changed");
    return field - FirstColumnField;
}

/// Tiles are looked for in the parent of the folder, so that must have no "." or ".." in it.
std::string FullPath(const std::string& path)
{
    const fs::path resolved = fs::absolute(ResolvePath(path));
    if (!SameText(resolved.extension().native(), ".shp"))
        throw EInOutError(path + " is not a shapefile: its name does not end in .shp");
    return fs::weakly_canonical(resolved.parent_path()) / resolved.filename();
}

} // namespace

TFeatureClass::TFeatureClass(const std::string& path) : FData(FullPath(path)) {}

std::string TFeatureClass::DatasetName() const
{
    return ChangeFileExt(ExtractFileName(FData.Path), "");
}

bool TFeatureClass::IsStoredAt(const std::string& path) const
{
    return FullPath(path) == FData.Path;
}

int TFeatureClass::FindField(std::string_view name) const
{
    if (SameText(name, "FID"))
        return FidField;
    const int column = FData.Table.FindColumn(name);
    return column < 0 ? -1 : FirstColumnField + column;
}

int TFeatureClass::RequireField(std::string_view name) const
{
    const int field = FindField(name);
    if (field < 0)
        throw EOleError(E_INVALIDARG, DatasetName() + " has no field " + std::string(name));
    return field;
}

TVariant TFeatureClass::Value(int fid, int field) const
{
    if (field == FidField)
        return fid;
    const int column = ColumnOf(field);
    const char type = At(FData.Table.Columns(), column).Type;
    if (type != 'N' && type != 'F')
        return Widen(Trim(FData.Table.Cell(fid, column)));
    const std::optional<double> number = FData.Table.Number(fid, column);
    return number ? TVariant(*number) : TVariant();
}

void TFeatureClass::Store(int fid, const std::vector<TFieldValue>& values)
{
    std::vector<TCellValue> cells;
    cells.reserve(values.size());
    for (const TFieldValue& value : values)
        cells.push_back({ColumnOf(value.Field), value.Value});
    TableToChange().Store(fid, cells);

    TFigures& figures = FStoredFigures[fid] = {};
    for (const TCellValue& cell : cells)
        figures.push_back({FData.Table.Columns()[cell.Column].Name,
                           FData.Table.Number(fid, cell.Column).value_or(cell.Value)});
}

void TFeatureClass::FillWithFids(int field)
{
    TableToChange().Fill(ColumnOf(field), [](int row) { return row; });
}

TTable& TFeatureClass::TableToChange()
{
    FData.Shapes.CheckUnchanged();
    return FData.Table;
}

TComResult<TGeometryType> TFeatureClass::ShapeType()
{
    return FData.Shapes.Kind() == TShapeKind::Polygon ? TGeometryType::esriGeometryPolygon
                                                      : TGeometryType::Other;
}

HResult TFeatureClass::AddField(const TComPtr<IField>& field)
{
    return SafeCall([&] {
        const TComPtr<TFieldDescription> wanted = Own<TFieldDescription>(field);
        const char type = wanted->FType == TFieldType::esriFieldTypeSingle ? 'F' : 'N';
        std::optional<double> value;
        if (!std::holds_alternative<std::monostate>(wanted->FDefaultValue))
            value = VarToDouble(wanted->FDefaultValue);
        TableToChange().AddColumn({Narrow(wanted->FName), type, wanted->FPrecision, wanted->FScale},
                                  value);
    });
}

TComResult<TWideString> TFeatureClass::Name()
{
    return SafeCall([&] { return Widen(DatasetName()); });
}

TComResult<TComPtr<IWorkspace>> TFeatureClass::Workspace()
{
    return SafeCall([&] { return MakeCom<TWorkspace>(ExtractFileDir(FData.Path)); });
}

} // namespace zembrolin::host
