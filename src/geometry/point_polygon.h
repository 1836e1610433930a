#pragma once

#include "geometry/point.h"
#include "platform/object_list.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zembrolin {

/// The corners of a regular polygon of radius 1 around the origin; all discs of a run share one.
using TUnitCircle = std::shared_ptr<const std::vector<T2DPosition>>;

/// Corner k lies at the angle 2 pi k / count; clockwise they come in the reverse order.
/// Requires count >= 0.
TUnitCircle MakeUnitCircle(int count, bool counterClockwise);

/// A simple polygon: points in the order of adding, linked into a ring by FNext and FPrev.
///
/// A disc is kept as centre and radius until its point objects are asked for, which a run never
/// does: Count and Position serve it, and half a million crowns stay small.
class T2DPolygon0 {
public:
    bool FWooded = false;
    double FHeight = 0;

    /// A regular polygon on the circle, whose area is that of the whole disc. Empty and without
    /// area unless radius > 0 and count >= 0.
    static T2DPolygon0 CreateCircle(int count, double x, double y, double radius,
                                    bool counterClockwise);
    static T2DPolygon0 CreateCircle(TUnitCircle corners, double x, double y, double radius);

    int Count() const { return FDisc ? static_cast<int>(FDisc->Corners->size()) : FPoints.Count(); }

    /// Where the point lies. Throws EtdArrayException outside 0 to Count() - 1.
    T2DPosition Position(int index) const
    {
        if (!FDisc)
            return FPoints.Items(index);
        CheckListIndex(index, Count());
        return FDisc->Place((*FDisc->Corners)[index]);
    }

    /// The point at the index, and the first one again at Count(); else throws EtdArrayException.
    T2DPoint& PointsCyclic(int index);
    T2DPoint& FirstPoint() { return PointsCyclic(0); }
    T2DPoint& LastPoint() { return *FirstPoint().FPrev; }

    void AddPoint(double x, double y);

    /// Appends the point to the ring. Throws EtdArrayException for a null pointer.
    void AddPointObject(std::unique_ptr<T2DPoint> point);

    /// The signed area, positive counter-clockwise. It is measured once: add all points first.
    double Area() const;
    void SetArea(double area) { FArea = area; }

    void Clear();

private:
    struct TDisc {
        TUnitCircle Corners;
        T2DPosition Centre;
        double Radius;

        T2DPosition Place(const T2DPosition& corner) const
        {
            return {Centre.X + Radius * corner.X, Centre.Y + Radius * corner.Y};
        }
    };

    void TurnDiscIntoPoints();

    std::optional<TDisc> FDisc; ///< while it is set, FPoints is empty
    TtdObjectList<T2DPoint> FPoints;
    mutable std::optional<double> FArea;
};

/// A list that owns simple polygons.
class T2DPolygons : public TtdObjectList<T2DPolygon0> {
public:
    /// Whether the shapefile gets the height column.
    bool FWithHeight = false;

    /// Writes a shapefile set, see TShapeFile::WritePolygons. Defined in shapefile/.
    bool SaveToShapefile(const std::string& fileName) const;
};

} // namespace zembrolin
