/*
 * Writes the geometry file and its index as binary records, with some header fields swapped to
 * big-endian and the rest as they lie in memory. A polygon or mesh face is first gathered as ring
 * starts and points in two vectors, then written behind its record header. The boxes and file
 * lengths must be set beforehand, because they are written ahead of the points.
 */
#include "shapefile/main_file.h"

#include "shapefile/endian.h"

#include <array>
#include <cstring>

namespace zembrolin {

namespace {

constexpr std::int32_t FileCode = 9994;
constexpr std::int32_t FileVersion = 1000;
constexpr std::int32_t PolygonShapeType = 5;

/// Writes the fields back to back, as they lie in memory.
template <class... TFields>
void WriteFields(TFileWriter& stream, const TFields&... fields)
{
    std::array<char, (sizeof(TFields) + ...)> bytes;
    char* at = bytes.data();
    ((std::memcpy(at, &fields, sizeof fields), at += sizeof fields), ...);
    stream.Write(bytes.data(), bytes.size());
}

std::array<double, 4> InFileOrder(const T2DRect& box)
{
    return {box.FLeft, box.FBottom, box.FRight, box.FTop};
}

// Comes to 100 bytes, the 50 words of FileHeaderWords. Only the code and the length are
// big-endian.
void WriteShapeHeader(TFileWriter& stream, const TShapeHeader& header)
{
    const std::array<std::int32_t, 5> unused{};
    const std::array<double, 4> rangesOfZAndM{};
    WriteFields(stream, SwapInt32(FileCode), unused, SwapInt32(header.FileLength), FileVersion,
                PolygonShapeType, InFileOrder(header.Box), rangesOfZAndM);
}

} // namespace

void TMainFile::WriteHeader() const
{
    WriteShapeHeader(*FStream, FHeader);
}

int TMainFile::WritePolygonRecord(int index, const T2DPolygon0& polygon)
{
    StartRecord();
    FPartStarts.push_back(0);
    // Four corners are written as 0, 3, 2, 1, 0: backwards and closed, so one point more than
    // Count().
    FPoints.push_back(polygon.Position(0));
    for (int i = polygon.Count() - 1; i >= 0; --i)
        FPoints.push_back(polygon.Position(i));
    return WriteRecord(index);
}

int TMainFile::WriteFaceRecord(int index, const T2DPolygon& polygon)
{
    StartRecord();
    AddRing(polygon.FFace->FOuterRing);
    for (int i = 0; i < polygon.InnerRingCount(); ++i)
        AddRing(polygon.InnerRings(i));
    return WriteRecord(index);
}

void TMainFile::StartRecord()
{
    FPartStarts.clear();
    FPoints.clear();
}

void TMainFile::AddRing(const T2DRing& ring)
{
    // A ring is known by the index of its first point: after a ring of four edges, which takes
    // five points, the next one starts at 5.
    FPartStarts.push_back(static_cast<std::int32_t>(FPoints.size()));
    const T2DEdge* edge = ring.FFirstEdge;
    // The <= leads back to the first edge, whose origin is repeated to close the ring.
    for (int i = 0; i <= ring.FEdgeCount; ++i, edge = edge->FPrev)
        FPoints.push_back(edge->FOrigin->FPoint);
}

int TMainFile::WriteRecord(int index)
{
    const auto parts = static_cast<std::int32_t>(FPartStarts.size());
    const auto points = static_cast<std::int32_t>(FPoints.size());
    // A square takes 26 + 2 + 8 * 5 = 68 words. The stored length leaves out the record header and
    // is 64, while the caller gets 68 to advance its offset.
    const auto length = static_cast<std::int32_t>(RecordWords(1, parts, points));
    WriteFields(*FStream, SwapInt32(index + 1), SwapInt32(length - RecordHeaderWords),
                PolygonShapeType, InFileOrder(At(FRecordBoxes, index)), parts, points);
    FStream->Write(FPartStarts.data(), FPartStarts.size() * sizeof(std::int32_t));
    // RecordWords counts 8 words for a point, so T2DPosition must stay 16 bytes long.
    FStream->Write(FPoints.data(), FPoints.size() * sizeof(T2DPosition));
    return length;
}

void TIndexFile::WriteHeader() const
{
    WriteShapeHeader(*FStream, FHeader);
}

void TIndexFile::WriteRecord(TIndexEntry entry) const
{
    WriteFields(*FStream, SwapInt32(entry.Offset), SwapInt32(entry.ContentLength));
}

} // namespace zembrolin
