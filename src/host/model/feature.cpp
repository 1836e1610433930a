#include "host/model/feature.h"

#include <cmath>

namespace zembrolin::host {

namespace {

class TEnvelope final : public TComObject<IEnvelope> {
public:
    explicit TEnvelope(const TBox& box) : FBox(box.IsEmpty() ? TBox{NAN, NAN, NAN, NAN} : box) {}

    TComResult<double> XMin() override { return FBox.XMin; }
    TComResult<double> YMin() override { return FBox.YMin; }
    TComResult<double> XMax() override { return FBox.XMax; }
    TComResult<double> YMax() override { return FBox.YMax; }

private:
    TBox FBox;
};

class TPolygon final : public TComObject<IArea> {
public:
    TPolygon(TShape shape, TMeasure measure) : FShape(std::move(shape)), FMeasure(measure) {}

    TComResult<double> Area() override
    {
        return SafeCall([&] { return FMeasure(FShape); });
    }

private:
    TShape FShape;
    TMeasure FMeasure;
};

class TFeature final : public TComObject<IFeature> {
public:
    TFeature(TComPtr<TFeatureClass> featureClass, int fid, TMeasure measure)
        : FClass(std::move(featureClass)), FFid(fid), FMeasure(measure)
    {
    }

    TComResult<TComPtr<IEnvelope>> Extent() override
    {
        return SafeCall([&] { return MakeCom<TEnvelope>(host::Extent(ReadShape())); });
    }

    TComResult<TComPtr<IUnknown>> Shape() override
    {
        return SafeCall([&] {
            TShape shape = ReadShape();
            return shape.empty() ? nullptr : MakeCom<TPolygon>(std::move(shape), FMeasure);
        });
    }

    TComResult<TVariant> Value(int field) override
    {
        return SafeCall([&] {
            for (const TFieldValue& change : FChanges)
                if (change.Field == field)
                    return TVariant(change.Value);
            return FClass->Value(FFid, field);
        });
    }

    HResult SetValue(int field, const TVariant& value) override
    {
        return SafeCall([&] {
            const double number = VarToDouble(value);
            std::erase_if(FChanges, [&](const auto& change) { return change.Field == field; });
            FChanges.push_back({field, number});
        });
    }

    HResult Store() override
    {
        return SafeCall([&] {
            if (!FChanges.empty())
                FClass->Store(FFid, FChanges);
            FChanges.clear();
        });
    }

private:
    TShape ReadShape() const { return FClass->Data().Shapes.Read(FFid); }

    TComPtr<TFeatureClass> FClass;
    int FFid;
    TMeasure FMeasure;
    std::vector<TFieldValue> FChanges;
};

class TFeatureCursor final : public TComObject<IFeatureCursor> {
public:
    TFeatureCursor(TComPtr<TFeatureClass> featureClass, std::vector<int> fids, TMeasure measure)
        : FClass(std::move(featureClass)), FFids(std::move(fids)), FMeasure(measure)
    {
    }

    TComResult<TComPtr<IFeature>> NextFeature() override
    {
        return SafeCall([&] {
            return FNext < FFids.size() ? MakeCom<TFeature>(FClass, FFids[FNext++], FMeasure)
                                        : nullptr;
        });
    }

private:
    TComPtr<TFeatureClass> FClass;
    std::vector<int> FFids;
    TMeasure FMeasure;
    std::size_t FNext = 0;
};

} // namespace

TComPtr<IFeatureCursor> FeatureCursor(TComPtr<TFeatureClass> featureClass, std::vector<int> fids,
                                      TMeasure measure)
{
    return MakeCom<TFeatureCursor>(std::move(featureClass), std::move(fids), measure);
}

} // namespace zembrolin::host
