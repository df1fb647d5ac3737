// A grid of cells in one of four layouts, with one integer (the gid) per cell: its geometry, walks and searches.
// Boards use it through `CMapAssisant` or `pushpMapAssisant`.
#pragma once

#include "board/GridTypes.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"

#include <array>
#include <functional>
#include <span>
#include <utility>
#include <vector>

namespace engine {
class ShapeNode;
class Node;
} // namespace engine

class TileGrid {
public:
    using Cells = std::vector<engine::Vec2>;
    using Segment = std::pair<engine::Vec2, engine::Vec2>;
    using TravelDirMap = std::array<Cells, kDirCount>;
    /// Visitors return true to end the walk.
    using LineVisitor = std::function<bool(const engine::Vec2& cell, int line)>;
    using CellVisitor = std::function<bool(const engine::Vec2& cell)>;
    /// Whether a cell holding `value` belongs to the region around a cell holding `startValue`.
    using RegionTest = std::function<bool(int startValue, int value)>;

    TileGrid(const TileGrid&) = delete;
    TileGrid& operator=(const TileGrid&) = delete;

    const engine::Size& getMapSz() const { return mapSz; }
    void setMapSz(const engine::Size& size) { mapSz = size; }
    const engine::Size& getTileSz() const { return tileSz; }
    void setTileSz(const engine::Size& size) { tileSz = size; }
    eMapType getMapOrientation() const { return mapOrientation; }
    void setMapOrientation(eMapType layout) { mapOrientation = layout; }
    const engine::Vec2& getMapOffset() const { return mapOffset; }
    void setMapOffset(const engine::Vec2& offset) { mapOffset = offset; }
    const engine::Size& getContainerSz() const { return containerSz; }
    void setContainerSz(const engine::Size& size) { containerSz = size; }
    int getDefValue() const { return defValue; }
    void setDefValue(int gid) { defValue = gid; }
    int getMapWidthPx() const { return mapWidthPx; }
    void setMapWidthPx(int width) { mapWidthPx = width; }
    int getMapHeightPx() const { return mapHeightPx; }
    void setMapHeightPx(int height) { mapHeightPx = height; }
    const TravelDirMap& getTravelDirMap() const { return travelDirMap; }
    void setTravelDirMap(const TravelDirMap& starts) { travelDirMap = starts; }
    engine::ShapeNode* getDebugLayer() const;
    void setDebugLayer(engine::ShapeNode* layer);
    int getCols() const { return cols; }
    int getRows() const { return rows; }

    // Gids. A cell outside the grid reads as empty and cannot be written.

    bool beValidLoc(const engine::Vec2& cell) const;
    int tileGidAt(const engine::Vec2& cell) const;
    void setTileGidAt(const engine::Vec2& cell, int gid);
    int tileGidAtDir(const engine::Vec2& cell, eDir dir) const;
    /// Makes `gid` the only one that paths may step on.
    void setPassTid(int gid);
    bool canPassAt(const engine::Vec2& cell) const;
    static int indexFromLoc(engine::Vec2 cell, int cols);
    /// Prints the gids to standard output.
    void dumplayerInfo() const;

    // Cells and pixels.

    /// The top-left corner of the cell's bounding box.
    engine::Vec2 positionAt(const engine::Vec2& cell) const;
    engine::Vec2 positionAtAnchor(const engine::Vec2& cell, eTileAnchor anchor) const;
    /// The cell under a point of the layer; it may lie outside the grid.
    engine::Vec2 tposAt(engine::Vec2 point) const;

    // Directions.

    /// The neighbour of `cell`; it may lie outside the grid.
    engine::Vec2 tposAtTpos(const engine::Vec2& cell, eDir dir) const;
    eDir dirFromVector(CVector vector) const;
    /// The direction of the vector that leads from the point `b` to the point `a`.
    eDir dirBetweenPos(const engine::Vec2& a, const engine::Vec2& b) const;
    /// The direction that leads from the cell `a` to its neighbour `b`.
    eDir dirBetweenTpos(const engine::Vec2& a, const engine::Vec2& b) const;
    /// The pixel step from a cell to its neighbour.
    engine::Vec2 distanceByDir(eDir dir) const;
    eDir dirFromDistance(const engine::Vec2& distance) const;
    /// Translate a hexagonal direction into the direction of its plain cell offset (`forward`), or back.
    eDir _dirConvertHex(engine::Vec2 cell, eDir dir, bool forward) const;
    eDir _dirConvertHex2(engine::Vec2 cell, eDir dir, bool forward) const;

    // Walks and searches.

    /// Visits the cells line by line, each line running away from the edge that `dir` points at; `kDirLeft` gives
    /// row order. `reverse` takes the lines in the opposite order, `serpentine` turns every other line round,
    /// `startIndex` skips lines, and `onlyStart` visits just the first cell of each.
    void travelAtDir(eDir dir, const LineVisitor& visit, bool reverse = false, bool serpentine = false,
                     int startIndex = 0, bool onlyStart = false) const;
    void travelRandom(const CellVisitor& visit) const;
    /// A shortest path over passable cells, without `from` and with `to`; empty when there is none.
    Cells getPathToTpos(const engine::Vec2& from, const engine::Vec2& to) const;
    /// Every straight run of at least `minLen` equal gids. Wild gids join any run; break gids and excluded cells none.
    std::vector<Cells> sameValueOnOneLine(int minLen, const std::vector<int>& breakValues, bool all8,
                                          const Cells& excludedCells, const std::vector<int>& wildValues) const;

    // The outline that development builds draw.

    void addDebugLayersTo(engine::Node* node);
    /// The layout's directions, and the edges of the cell's outline.
    std::pair<std::vector<eDir>, std::vector<Segment>> getValidDirsAndBoard(engine::Vec2 cell) const;
    void _drawDebugLayer();

    /// The gid of every cell, as [row][column]. Searches that try moves out copy it and assign it back.
    std::vector<std::vector<int>> gidGrid;

    /// Cell offsets by direction, and those of the four sides alone.
    static const std::array<engine::Vec2, 8> dirDeltaArr;
    static const std::array<engine::Vec2, 4> dirDeltaArrHalf;
    /// Half cells from the top-left corner, by anchor.
    static const std::array<engine::Vec2, 9> anchorDeltaArr;
    /// Pixel steps by direction, in units of the layout's pitch.
    static const std::array<engine::Vec2, 8> isoDistances, hexDistances, hex2Distances;
    /// Neighbour offsets in even (0) and odd (1) columns (hex) or rows (hex2).
    static const std::array<engine::Vec2, 6> hexSearch0, hexSearch1, hex2Search0, hex2Search1;
    /// Hexagonal directions in even (C1) and odd (C2) columns or rows, and the plain directions (A) that they step in.
    static const std::array<eDir, 2> hexC1, hexC1A, hexC2, hexC2A, hex2C1, hex2C1A, hex2C2, hex2C2A;
    /// Directions by sector, counter-clockwise.
    static const std::array<eDir, 8> deg2Dir;
    static const std::array<eDir, 6> deg2DirHex, deg2DirHex2;
    static const engine::ColorF debugLayerColor;
    static constexpr int debugLWidth = 2;

protected:
    TileGrid();
    ~TileGrid();

    void setUp(const MapCfgKernal& config);
    std::vector<eDir> layoutDirs(bool all8) const;
    std::span<const engine::Vec2> neighbourOffsets(const engine::Vec2& cell, bool all8) const;

    struct FloodOptions {
        bool startFirst = true; ///< When false, the start counts only once a neighbour leads back to it.
        bool shuffle = false;
        std::span<const engine::Vec2> excluded;
    };
    Cells flood(const engine::Vec2& start, const RegionTest& test, const FloodOptions& options) const;

private:
    void _buildTravelInfo();
    Cells lineFrom(engine::Vec2 start, eDir dir) const;
    std::vector<eDir> runDirs(bool all8) const;
    eDir convertDir(const engine::Vec2& cell, eDir dir, bool forward) const;
    engine::Vec2 stepInUnits(eDir dir) const;
    std::vector<Segment> outlineSegments() const;

    engine::Size mapSz;
    engine::Size tileSz;
    eMapType mapOrientation = kMapSquare;
    engine::Vec2 mapOffset;
    bool eightDir = false;
    engine::Size containerSz;
    engine::Vec2 centerOffset;
    int defValue = 0;
    std::vector<int> passTids;
    int cols = 0;
    int rows = 0;
    int tileW = 0;
    int tileH = 0;
    int mapWidthPx = 0;
    int mapHeightPx = 0;
    TravelDirMap travelDirMap;
    engine::Ref<engine::ShapeNode> debugLayer;
};
