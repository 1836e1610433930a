/*
 * Opens a .shp and its .shx through shapelib and turns single records into closed rings of plain
 * points. The constructor takes stamps, checks both file codes and then opens the handle. Read
 * checks the number, kind and coordinates of a record before it copies points into rings.
 */
#include "host/data/shape_reader.h"

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/paths.h"

#include <cmath>

namespace zembrolin::host {

namespace {

/// No map reaches this far. It keeps out what is not finite, and what would overflow in a product.
constexpr double MaxCoordinate = 1e12;

// 9994 is 0x270A, stored as the bytes 00 00 27 0A, which a little-endian machine reads as this
// value.
constexpr int FileCode = 0x0A270000; // 9994, with its high byte first

TShapeKind KindOf(int shapeType)
{
    switch (shapeType) {
    case SHPT_POINT:
    case SHPT_POINTZ:
    case SHPT_POINTM:
        return TShapeKind::Point;
    case SHPT_MULTIPOINT:
    case SHPT_MULTIPOINTZ:
    case SHPT_MULTIPOINTM:
        return TShapeKind::Multipoint;
    case SHPT_ARC:
    case SHPT_ARCZ:
    case SHPT_ARCM:
        return TShapeKind::Polyline;
    case SHPT_POLYGON:
    case SHPT_POLYGONZ:
    case SHPT_POLYGONM:
        return TShapeKind::Polygon;
    case SHPT_MULTIPATCH:
        return TShapeKind::Multipatch;
    default:
        return TShapeKind::Null;
    }
}

/// Shapelib would take any file for a .shp, and its words for a missing .shx are for programmers.
void CheckFileCode(const std::string& path)
{
    int code = 0;
    TFileReader(path).Read(&code, sizeof code);
    if (code != FileCode)
        throw EInOutError("\"" + path + "\" is not part of a shapefile");
}

bool IsOnTheMap(const SHPObject& object)
{
    // The test is negated as a whole because NaN fails both comparisons; asking for values above
    // the limit would let it through.
    for (int i = 0; i < object.nVertices; ++i)
        if (!(std::abs(object.padfX[i]) <= MaxCoordinate &&
              std::abs(object.padfY[i]) <= MaxCoordinate))
            return false;
    return true;
}

TRing RingOf(const SHPObject& object, int first, int end)
{
    TRing ring;
    ring.reserve(end - first);
    for (int i = first; i < end; ++i)
        ring.push_back({object.padfX[i], object.padfY[i]});
    if (ring.back() != ring.front())
        ring.push_back(ring.front());
    return ring;
}

} // namespace

// The stamps are members ahead of the handle, so they are taken before shapelib opens the files,
// and a change in between is noticed.
TShapeReader::TShapeReader(const std::string& path)
    : FPath(path), FShpStamp(path), FShxStamp(ChangeFileExt(path, ".shx"))
{
    CheckFileCode(path);
    CheckFileCode(ChangeFileExt(path, ".shx"));
    ForgetShapelibErrors();
    FHandle.reset(SHPOpenLL(ResolvePath(path).c_str(), "rb", FileHooks()));
    if (!FHandle)
        RaiseShapelibError("open", path);
    // In this mode shapelib lends its own buffers to the object it returns, so one object at a
    // time may be in use; Read copies the points out before it returns.
    SHPSetFastModeReadObject(FHandle.get(), true);
}

TShapeKind TShapeReader::Kind() const
{
    return KindOf(FHandle->nShapeType);
}

int TShapeReader::Count() const
{
    return FHandle->nRecords;
}

TShape TShapeReader::Read(int fid) const
{
    if (fid < 0 || fid >= Count())
        throw EInOutError(Format("\"%s\" has no shape %d", FPath, fid));
    const TShpObject object(SHPReadObject(FHandle.get(), fid));
    // A null shape may occur in a file of another kind and comes out without rings.
    if (!object || (object->nSHPType != SHPT_NULL && KindOf(object->nSHPType) != Kind()) ||
        !IsOnTheMap(*object))
        RaiseShapelibError(Format("read shape %d of", fid), FPath);
    if (Kind() != TShapeKind::Polygon)
        return {};

    TShape shape;
    for (int part = 0; part < object->nParts; ++part) {
        const int first = object->panPartStart[part];
        // Starts 0 and 5 with 9 vertices give the points 0 to 4 and 5 to 8.
        const int end =
            part + 1 < object->nParts ? object->panPartStart[part + 1] : object->nVertices;
        // An empty part is skipped, as RingOf reads the first and last point.
        if (first < end)
            shape.push_back(RingOf(*object, first, end));
    }
    return shape;
}

void TShapeReader::CheckUnchanged() const
{
    FShpStamp.CheckUnchanged();
    FShxStamp.CheckUnchanged();
}

} // namespace zembrolin::host
