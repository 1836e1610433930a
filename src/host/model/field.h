#pragma once

#include "platform/arcobjects/data.h"
#include "platform/com/object.h"

namespace zembrolin::host {

/// A column that is yet to be added to a table.
class TFieldDescription final : public TComObject<IField, IFieldEdit> {
public:
    HResult SetName(const TWideString& name) override { return Set(FName, name); }
    HResult SetType(TFieldType type) override { return Set(FType, type); }
    HResult SetPrecision(int precision) override { return Set(FPrecision, precision); }
    HResult SetScale(int scale) override { return Set(FScale, scale); }
    HResult SetDefaultValue(const TVariant& value) override { return Set(FDefaultValue, value); }

    TWideString FName;
    TFieldType FType = TFieldType::esriFieldTypeInteger;
    /// Nine digits are what other programs take for a 32-bit integer.
    int FPrecision = 9;
    int FScale = 0;
    TVariant FDefaultValue;

private:
    template <class T>
    static HResult Set(T& property, const T& value)
    {
        return SafeCall([&] { property = value; });
    }
};

} // namespace zembrolin::host
