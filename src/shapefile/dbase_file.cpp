/*
 * Writes the attribute table through a borrowed stream: the header once, then one fixed-width text
 * record for each shape, then the end mark, with the number widths taken from the fields that
 * TShapeFile has set.
 */
#include "shapefile/dbase_file.h"

#include "platform/errors.h"
#include "platform/format.h"

#include <cmath>

namespace zembrolin {

namespace {

constexpr std::string_view HeaderTerminator = "\x0D";
constexpr std::string_view EndOfFile = "\x1A";

enum TColumn { IdColumn, WoodedColumn, AreaColumn, HeightColumn };

} // namespace

void TdBaseFile::WriteHeader() const
{
    FTextFile->Write(&FHeader, sizeof FHeader);
    FTextFile->Write(FFields.data(), FFields.size() * sizeof(TdBaseField));
    // This byte is the + 1 in the header length that TShapeFile computes.
    FTextFile->Write(HeaderTerminator);
}

void TdBaseFile::WriteRecord(int id, bool wooded, double area, bool withHeight, double height) const
{
    // The leading blank says that the record is not deleted.
    std::string record =
        Format(" %*d%1s%*.0f", At(FFields, IdColumn).Length, id, std::string{BoolToChar(wooded)},
               At(FFields, AreaColumn).Length, area);
    if (withHeight) {
        const TdBaseField& field = At(FFields, HeightColumn);
        record += Format("%*.*f", field.Length, field.DecimalCount, height);
    }

    // One byte too many would shift every later record.
    const bool finite = std::isfinite(area) && (!withHeight || std::isfinite(height));
    // A width in the format is only a minimum, so a number that is too long lengthens the record
    // and shows in its size. "nan" would be padded to the right size and needs its own test.
    if (!finite || record.size() != FHeader.RecordLength)
        throw EInOutError("A value does not fit its column in \"" + FFileName + "\"");
    FTextFile->Write(record);
}

void TdBaseFile::WriteEndOfFile() const
{
    FTextFile->Write(EndOfFile);
}

} // namespace zembrolin
