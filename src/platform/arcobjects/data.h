#pragma once

#include "platform/com/variant.h"

// The application's data: workspaces, their feature classes, and the features in those.

namespace zembrolin {

/// The classes that a plug-in may create. They answer IWorkspaceFactory, and IField and IFieldEdit.
constexpr TGuid CoShapefileWorkspaceFactory{"{24B50066-8E6C-41E5-A446-C22C844F7FA6}"};
constexpr TGuid CoField{"{EFD28A0B-C7A7-4320-B834-8A14E2DF8CF1}"};

/// The ProgID of the geoprocessor, which is called by name through IDispatch.
constexpr const char* GeoprocessorProgId = "esriGeoprocessing.GPDispatch.1";

enum class TGeometryType { Other = 0, esriGeometryPolygon = 4 };
enum class TFieldType { esriFieldTypeInteger = 1, esriFieldTypeSingle = 2 };

/// A box with its sides along the axes. Around no shape at all, its bounds are not numbers (NaN).
struct IEnvelope : virtual IUnknown {
    static constexpr TGuid Iid{"{F5C9F7C4-DF62-4547-9A82-A5C65E01453A}"};

    virtual TComResult<double> XMin() = 0;
    virtual TComResult<double> YMin() = 0;
    virtual TComResult<double> XMax() = 0;
    virtual TComResult<double> YMax() = 0;
};

struct IArea : virtual IUnknown {
    static constexpr TGuid Iid{"{6039E192-4CC8-11D1-834E-0000F8775BE9}"};

    virtual TComResult<double> Area() = 0;
};

/// A row of a feature class.
struct IFeature : virtual IUnknown {
    static constexpr TGuid Iid{"{0E92B295-163D-4193-AE93-7020F95E6047}"};

    virtual TComResult<TComPtr<IEnvelope>> Extent() = 0;

    /// A polygon answers IArea. Absent when the feature has no shape.
    virtual TComResult<TComPtr<IUnknown>> Shape() = 0;

    /// Fields are numbered as by ILayerFields::FindField.
    virtual TComResult<TVariant> Value(int field) = 0;
    virtual HResult SetValue(int field, const TVariant& value) = 0;

    /// Writes the values that were set into the table.
    virtual HResult Store() = 0;
};

struct IFeatureCursor : virtual IUnknown {
    static constexpr TGuid Iid{"{D4803EF8-79F4-11D0-97FC-0080C7F79481}"};

    /// Absent at the end.
    virtual TComResult<TComPtr<IFeature>> NextFeature() = 0;
};

/// The selected features of a layer, as they were when the set was taken.
struct ISelectionSet : virtual IUnknown {
    static constexpr TGuid Iid{"{D1CE890B-B8BD-42B9-ABE4-6F501916C0D7}"};

    virtual TComResult<int> Count() = 0;

    /// A cursor that answers IFeatureCursor. The filter must be absent; recycling allows the
    /// cursor to hand out one object again and again.
    virtual TComResult<TComPtr<IUnknown>> Search(const TComPtr<IUnknown>& filter,
                                                 bool recycling) = 0;
};

/// The description of a column.
struct IField : virtual IUnknown {
    static constexpr TGuid Iid{"{FCB01CB3-9F0B-11D0-BEC7-00805F7C4268}"};
};

struct IFieldEdit : virtual IUnknown {
    static constexpr TGuid Iid{"{300AA631-B207-11D0-BECA-00805F7C4268}"};

    virtual HResult SetName(const TWideString& name) = 0;
    virtual HResult SetType(TFieldType type) = 0;

    /// The number of digits in all, and of those after the point.
    virtual HResult SetPrecision(int precision) = 0;
    virtual HResult SetScale(int scale) = 0;

    /// What the rows that exist get when the field is added.
    virtual HResult SetDefaultValue(const TVariant& value) = 0;
};

/// A table with a shape in each row. It answers IClass, and IDataset when it is stored.
struct IFeatureClass : virtual IUnknown {
    static constexpr TGuid Iid{"{7E6D5A39-D882-4DC7-B53F-BBFAF01F3953}"};

    virtual TComResult<TGeometryType> ShapeType() = 0;
};

struct IClass : virtual IUnknown {
    static constexpr TGuid Iid{"{1AFCDB32-AC09-11D2-8A1E-006097AFF44E}"};

    virtual HResult AddField(const TComPtr<IField>& field) = 0;
};

/// A folder of shapefiles. It answers IFeatureWorkspace.
struct IWorkspace : virtual IUnknown {
    static constexpr TGuid Iid{"{50CB1A95-0DA0-47F5-9A1D-AA2DBA997864}"};

    virtual TComResult<TWideString> PathName() = 0;
};

struct IDataset : virtual IUnknown {
    static constexpr TGuid Iid{"{2D04C042-7766-11D0-B77D-00805F7CED21}"};

    /// The shapefile's name without folder and extension.
    virtual TComResult<TWideString> Name() = 0;
    virtual TComResult<TComPtr<IWorkspace>> Workspace() = 0;
};

struct IQueryDef : virtual IUnknown {
    static constexpr TGuid Iid{"{A0717EBA-20E9-46DE-9B3F-698F5934122B}"};

    virtual HResult SetTables(const TWideString& tables) = 0;
    virtual HResult SetSubFields(const TWideString& subFields) = 0;
    virtual HResult SetWhereClause(const TWideString& whereClause) = 0;

    /// A cursor that answers IFeatureCursor.
    virtual TComResult<TComPtr<IUnknown>> Evaluate() = 0;
};

struct IFeatureWorkspace : virtual IUnknown {
    static constexpr TGuid Iid{"{D9CAB491-3F69-11D1-B095-0000F8780820}"};

    virtual TComResult<TComPtr<IFeatureClass>> OpenFeatureClass(const TWideString& name) = 0;
    virtual TComResult<TComPtr<IQueryDef>> CreateQueryDef() = 0;
};

struct IWorkspaceFactory : virtual IUnknown {
    static constexpr TGuid Iid{"{F173FC16-D63A-11D1-AA81-00C04FA33A15}"};

    /// The window is the parent of any question that opening may ask; 0 for none.
    virtual TComResult<TComPtr<IWorkspace>> OpenFromFile(const TWideString& folder, int window) = 0;
};

} // namespace zembrolin
