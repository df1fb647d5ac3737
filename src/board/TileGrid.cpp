// Set-up, gids, and the mapping between cells and pixels.
#include "board/TileGrid.h"

#include "board/CellMath.h"
#include "engine/scene/ShapeNode.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

using engine::Vec2;

namespace {

constexpr int kDefaultPassGid = 1;

// Swapping the axes turns hexagons in columns into hexagons in rows, so one hit test serves both.
Vec2 transposed(const Vec2& point) {
    return {point.y, point.x};
}

/// The cell under a point of grid space (y downward) among hexagons in rows, `width` by `height` pixels each.
Vec2 hexRowCellAt(const Vec2& point, int width, int height) {
    // Rows repeat every three quarters of a height: 80 pixels give a pitch of 60 and a strip of 20
    // in which two rows interlock.
    const int pitch = 3 * height / 4;
    const int stripHeight = height / 4;
    if (pitch <= 0)
        return {};
    const float halfWidth = static_cast<float>(width / 2);
    const float band = std::floor(point.y / pitch);
    const bool oddBand = isOdd(band);

    const float depth = std::trunc(pitch * (point.y / pitch - band));
    // Below the strip only one row is possible. With cells of 100 by 80, (120,90) lies in band 1
    // at depth 30; the odd band's shift of 50 leaves column 0.
    if (depth >= stripHeight)
        return {std::floor((point.x - (oddBand ? halfWidth : 0)) / width), band};

    // In the zig-zag strip at the top of a band, the point belongs to this row or to the row above.
    const float column = std::floor(point.x / width);
    const bool rightHalf = std::trunc(width * (point.x / width - column)) > halfWidth;
    const float middleX = width * column + halfWidth;
    const float sideX = width * (rightHalf ? column + 1 : column);
    const float shiftedColumn = rightHalf ? column : column - 1;
    const float top = pitch * band;

    const auto distanceTo = [&](float x, float y) { return std::trunc(std::hypot(point.x - x, point.y - y)); };
    // The nearer reference point wins, and a tie goes to this row. With cells of 100 by 80,
    // (40,10) is 14 from (50,20) and 41 from (0,0), giving cell (0,0). For (10,5) the distances
    // are 42 and 11, giving (-1,-1), outside the grid.
    if (distanceTo(oddBand ? sideX : middleX, top + stripHeight) <= distanceTo(oddBand ? middleX : sideX, top))
        return {oddBand ? shiftedColumn : column, band};
    return {oddBand ? column : shiftedColumn, band - 1};
}

} // namespace

TileGrid::TileGrid() : debugLayer(engine::make<engine::ShapeNode>()) {}

TileGrid::~TileGrid() {
    // The drawing may still hang on a layer that outlives the grid.
    if (debugLayer)
        debugLayer->removeFromParent();
}

void TileGrid::setUp(const MapCfgKernal& config) {
    mapSz = config.mapSz;
    tileSz = config.tileSz;
    mapOrientation = config.mapOrientation;
    mapOffset = config.mapOffset;
    eightDir = config.eightDir;
    containerSz = config.containerSz;
    centerOffset = config.centerOffset;
    defValue = config.defValue;

    // Negative sizes count as an empty grid.
    cols = std::max(0, static_cast<int>(mapSz.width));
    rows = std::max(0, static_cast<int>(mapSz.height));
    tileW = static_cast<int>(tileSz.width);
    tileH = static_cast<int>(tileSz.height);
    gidGrid.assign(rows, std::vector<int>(cols, defValue));
    // Set-up resets the passable gids, so `setPassTid` has to come after it.
    passTids = {kDefaultPassGid};

    // Hexagons overlap by a quarter along the axis on which they are staggered.
    mapWidthPx = cols * tileW;
    mapHeightPx = rows * tileH;
    // Five columns of 80 pixels: 400 - 320 / 4 = 320, which is one full width and four steps of
    // 60.
    if (mapOrientation == kMapHexColumns)
        mapWidthPx -= (mapWidthPx - tileW) / 4;
    if (mapOrientation == kMapHexRows)
        mapHeightPx -= (mapHeightPx - tileH) / 4;

    // Replaces the configured offset, and needs the pixel sizes from above. Only the container's
    // width decides.
    if (containerSz.width != 0)
        mapOffset = Vec2{(containerSz.width - mapWidthPx) / 2, (containerSz.height - mapHeightPx) / 2} + centerOffset;

    _buildTravelInfo();
}

bool TileGrid::beValidLoc(const Vec2& cell) const {
    // Compared before any cast to int, which would turn -0.5 into a valid 0.
    return cell.x >= 0 && cell.x < cols && cell.y >= 0 && cell.y < rows;
}

int TileGrid::tileGidAt(const Vec2& cell) const {
    // Outside cells read like empty ones, so callers that care must test the bounds themselves.
    return beValidLoc(cell) ? gidGrid[rowOf(cell)][columnOf(cell)] : defValue;
}

void TileGrid::setTileGidAt(const Vec2& cell, int gid) {
    if (beValidLoc(cell))
        gidGrid[rowOf(cell)][columnOf(cell)] = gid;
}

int TileGrid::tileGidAtDir(const Vec2& cell, eDir dir) const {
    return tileGidAt(tposAtTpos(cell, dir));
}

void TileGrid::setPassTid(int gid) {
    // Replaces the whole list instead of adding to it.
    passTids = {gid};
}

bool TileGrid::canPassAt(const Vec2& cell) const {
    // The bounds test matters when the default gid is passable, as outside cells report that gid.
    return beValidLoc(cell) && isAmong(tileGidAt(cell), passTids);
}

int TileGrid::indexFromLoc(Vec2 cell, int cols) {
    // Row by row: (2,3) with 5 columns gives 17.
    return static_cast<int>(cell.y * cols + cell.x);
}

void TileGrid::dumplayerInfo() const {
    for (const auto& row : gidGrid) {
        for (const int gid : row)
            std::printf("%d\t", gid);
        std::printf("\n");
    }
}

Vec2 TileGrid::positionAt(const Vec2& cell) const {
    const float width = static_cast<float>(tileW);
    const float height = static_cast<float>(tileH);
    Vec2 corner; // From the top left of the grid, y downward.
    switch (mapOrientation) {
    case kMapSquare:
        corner = {width * cell.x, height * cell.y};
        break;
    case kMapHexColumns:
        corner = {width * cell.x * 3 / 4, height * cell.y + (isOdd(cell.x) ? tileH / 2 : 0)};
        break;
    case kMapDiamond:
        // Cell (0,0) has its top point on the grid's left offset, so its box starts half a width
        // further left. With 100 by 50 pixels, (2,1) starts at (0,75).
        corner = {(cell.x - cell.y - 1) * width / 2, (cell.x + cell.y) * height / 2};
        break;
    case kMapHexRows:
        corner = {width * cell.x + (isOdd(cell.y) ? tileW / 2 : 0), height * cell.y * 3 / 4};
        break;
    }
    // Flips from y downward to the layer's y upward.
    return {mapOffset.x + corner.x, mapOffset.y + mapHeightPx - corner.y};
}

Vec2 TileGrid::positionAtAnchor(const Vec2& cell, eTileAnchor anchor) const {
    // The table is indexed by the enum's value, so both must keep the same order.
    const Vec2& halves = anchorDeltaArr[anchor];
    return positionAt(cell) + Vec2{(tileW / 2) * halves.x, (tileH / 2) * halves.y};
}

Vec2 TileGrid::tposAt(Vec2 point) const {
    // Before set-up there is no cell size to divide by.
    if (tileW <= 0 || tileH <= 0)
        return {};
    const Vec2 inGrid{point.x - mapOffset.x, mapHeightPx - (point.y - mapOffset.y)};
    const float across = inGrid.x / tileW;
    const float down = inGrid.y / tileH;
    switch (mapOrientation) {
    case kMapSquare:
        // Rounding down, not toward zero, puts points just left of the grid in column -1 instead
        // of 0.
        return {std::floor(across), std::floor(down)};
    case kMapDiamond:
        // Undoes the diamond layout: with 100 by 50 pixels, the point (50,100) has across 0.5 and
        // down 2, giving (2,1).
        return {std::floor(down + across), std::floor(down - across)};
    case kMapHexRows:
        return hexRowCellAt(inGrid, tileW, tileH);
    case kMapHexColumns:
        // Width and height change places along with the axes, and the resulting cell is swapped
        // back.
        return transposed(hexRowCellAt(transposed(inGrid), tileH, tileW));
    }
    return {};
}
