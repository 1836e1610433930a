#pragma once

#include "geometry/point_polygon.h"
#include "geometry/polygon_mesh.h"
#include "geometry/rect.h"
#include "platform/files.h"

#include <cstdint>
#include <string>
#include <vector>

// The geometry half of a shapefile set. Lengths and offsets count 16-bit words, as the format does.
// A failed write throws EInOutError.

namespace zembrolin {

constexpr int FileHeaderWords = 50;
constexpr int RecordHeaderWords = 4;
constexpr int IndexRecordWords = 4;

/// The length of polygon records, their headers included, that have so many rings and points in
/// all.
constexpr std::int64_t RecordWords(std::int64_t records, std::int64_t parts, std::int64_t points)
{
    return (RecordHeaderWords + 22) * records + 2 * parts + 8 * points;
}

/// What differs between the headers of polygon files.
struct TShapeHeader {
    std::int32_t FileLength = 0;
    T2DRect Box;
};

/// The ".shp" file. TShapeFile fills the fields and lends the stream.
class TMainFile {
public:
    TShapeHeader FHeader;
    std::vector<T2DRect> FRecordBoxes;
    std::vector<int> FRecordPointCounts;
    std::vector<int> FRecordPartCounts;
    std::int64_t FTotalPoints = 0;
    std::int64_t FTotalParts = 0;
    TFileWriter* FStream = nullptr;
    std::string FFileName;

    void WriteHeader() const;

    /// Both write record `index`, counted from 0, and return its length with its header. Rings
    /// are written backwards, since the format wants outer rings clockwise.
    int WritePolygonRecord(int index, const T2DPolygon0& polygon);
    int WriteFaceRecord(int index, const T2DPolygon& polygon);

private:
    void StartRecord();
    void AddRing(const T2DRing& ring);
    int WriteRecord(int index);

    // The record being put together; the memory serves one record after the other.
    std::vector<std::int32_t> FPartStarts;
    std::vector<T2DPosition> FPoints;
};

struct TIndexEntry {
    std::int32_t Offset;
    std::int32_t ContentLength;
};

/// The ".shx" file. TShapeFile fills the fields and lends the stream.
class TIndexFile {
public:
    TShapeHeader FHeader;
    TFileWriter* FStream = nullptr;
    std::string FFileName;

    void WriteHeader() const;
    void WriteRecord(TIndexEntry entry) const;
};

} // namespace zembrolin
