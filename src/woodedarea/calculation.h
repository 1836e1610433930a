#pragma once

#include "geometry/point_polygon.h"
#include "geometry/polygon_mesh.h"
#include "ui/messages/notifier.h"
#include "woodedarea/mosaic.h"
#include "woodedarea/offsets.h"
#include "woodedarea/result_code.h"

#include <memory>
#include <string>

namespace zembrolin {

/// Turns the canopy heights of an extent into two shapefiles: wooded polygons and crown discs.
///
/// Call SetExtent once; then, for every run, fill the parameters and call SetDirectories,
/// SetOutputFiles and ProcessTiles.
class TWoodedAreaCalculation {
public:
    // The parameters, in metres and square metres.

    double FMinTreeHeight = 0;
    double FTreeRadiusParam1 = 0; ///< a of the crown radius a * height + b
    double FTreeRadiusParam0 = 0; ///< b
    int FNumCirclePoints = 0;
    double FMinClearingArea = 0; ///< smaller clearings count as wood
    double FMinWoodedArea = 0;   ///< smaller woods count by their crowns only
    TFileType FNhmFiletype = TFileType::Ascii;
    std::string FNhmDir; ///< relative to the parent of the project folder
    std::string FNhmPrefix;
    std::string FNhmSeparator;
    std::string FNhmSuffix;
    std::string FNhmFileExt;
    double FArcGisVersion = 0; ///< above 9.0 the results go to a folder of their own
    TStatusBar* FStatusBar = nullptr;

    // Extent and paths: calculation.cpp. Directories end with a delimiter.

    T2DRect FExtent;
    TTiles FTiles;
    bool FTilesReady = false;
    std::string FProjectDir;
    std::string FTileDir;
    std::string FOutputDir;
    std::string FWoodedShapefile;
    std::string FCrownShapefile;

    /// 100 times the sheet number plus the tile number; 0 outside the sheet columns.
    static int TileIdAt(double x, double y);

    /// Builds the mosaic that covers the extent and returns the number of its tiles. An extent
    /// that leaves the sheet columns gives 0, and the mosaic stays as it was.
    int SetExtent(double xMin, double yMax, double xMax, double yMin);

    /// Derives the directories from the parcels' path and creates the output directory, or tells
    /// the user that it cannot.
    void SetDirectories(const std::string& parcelShapefile);
    void SetOutputFiles(const std::string& parcelShapefile);
    void SetTileFileNames(TTile& tile) const;

    // The run: run.cpp.

    int FResult = ResultNotRun;
    std::unique_ptr<T2DPolygonMesh> FMesh; ///< both live only during a run
    std::unique_ptr<T2DPolygons> FCrowns;

    /// Traces all tiles, writes both sets and sets FResult. False when a tile or a set failed, and,
    /// with FResult untouched, when the user will not go on without the missing tiles. The user
    /// has been told why; only an exception is left to the caller.
    bool ProcessTiles();

    /// Traces the row that lies two rows north of `row`, the tile row just put into the ring.
    /// False after a failure, of which the user has been told.
    bool ProcessRow(TTile& tile, int row);

    // Clearings: holes.cpp.

    /// Fills every clearing of a wooded polygon that is below the minimum area.
    bool CheckHolesOfWoodedAreas(T2DPolygonMesh& mesh) const;

    /// Fills the hole, and returns true, if it is below the minimum area. Clearings that stay on
    /// islands inside it become holes of the polygon. `startRing` guards against endless nesting.
    bool CheckHoleOnSmallNonWoodedAreas(T2DPolygon& polygon, int index,
                                        const T2DRing* startRing) const;

private:
    /// A row being traced, and the run in it that has not ended yet: a stretch of cells of one
    /// class, whose polygon is the mesh's last.
    struct TRowTrace {
        TTile& Tile;
        int RingRow;
        int Row; ///< as given to ProcessRow
        double Y;
        bool RunOpen = false;
        int RunStart = 0;
    };

    /// The polygon that a finished run belongs to, and the edges along its top and its bottom.
    struct TRunOutline {
        T2DPolygon* Polygon;
        T2DEdge* TopEdge;
        T2DEdge* BottomEdge;
    };

    // run.cpp
    bool CheckTileFiles();
    bool ProcessTile(TTile& tile, int& tileCounter);
    void KeepWoodedPolygons();
    bool WriteResults() const;
    void ShowStatus(const std::string& text, bool paintNow = false) const;

    // tracing.cpp
    bool IsWooded(double height) const { return height >= FMinTreeHeight; }
    bool ProcessPixel(TRowTrace& trace, int col, bool last);
    bool IsTreeTop(const TRowTrace& trace, int col, double height) const;
    void AddCrown(double x, double y, double height);
    void OpenRun(TRowTrace& trace, int col, bool wooded);
    bool CloseRectangle(TRowTrace& trace, int col, bool wooded, bool last);
    TRunOutline CompleteRectangle(const TRowTrace& trace, int end);
    void JoinWithNeighbors(const TRowTrace& trace, int end, TRunOutline& run);

    // joins.cpp
    void JoinWithUpperPolygon(TRunOutline& run, T2DPolygon& upper, T2DPolygon* enclosed,
                              T2DEdge* edgeQ);
    bool JoinAtLeftBorder(TRunOutline& run, T2DEdge* leftEdge, T2DEdge* edgeQ,
                          const T2DEdge* leftUpperEdge);

    // holes.cpp
    void SplitOffHole(T2DPolygon& polygon, T2DEdge* firstEdge, T2DPolygon* enclosed);

    TOffsetVector FOffsets;
    TUnitCircle FCrownShape; ///< made for the first crown of a run
};

} // namespace zembrolin
