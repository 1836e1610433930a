#pragma once

#include "platform/files.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zembrolin {

/// The first 32 bytes of a dBase III file.
struct TdBaseHeader {
    std::uint8_t Version = 0;
    std::uint8_t YearSince1900 = 0;
    std::uint8_t Month = 0;
    std::uint8_t Day = 0;
    std::uint32_t RecordCount = 0;
    std::uint16_t HeaderLength = 0;
    std::uint16_t RecordLength = 0;
    std::uint8_t Reserved[20] = {};
};

/// The 32 bytes that describe a column.
struct TdBaseField {
    char Name[11] = {};
    char Type = 0;
    std::uint32_t DataAddress = 0;
    std::uint8_t Length = 0;
    std::uint8_t DecimalCount = 0;
    std::uint8_t Reserved[14] = {};
};

static_assert(sizeof(TdBaseHeader) == 32 && sizeof(TdBaseField) == 32);

/// The ".dbf" file: record number, wooded flag, area and perhaps height, in this order.
/// TShapeFile fills the fields and lends the stream. A failed write throws EInOutError.
class TdBaseFile {
public:
    TdBaseHeader FHeader;
    std::vector<TdBaseField> FFields;
    TFileWriter* FTextFile = nullptr;
    std::string FFileName;

    static char BoolToChar(bool value) { return value ? 'T' : 'F'; }

    void SetFieldCount(int count) { FFields.assign(count, {}); }

    void WriteHeader() const;

    /// Also throws EInOutError, writing nothing, for a number that its column cannot hold.
    void WriteRecord(int id, bool wooded, double area, bool withHeight, double height) const;

    void WriteEndOfFile() const;
};

} // namespace zembrolin
