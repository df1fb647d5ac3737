// Neighbours, and the directions of angles and steps.
#include "board/TileGrid.h"

#include "board/CellMath.h"

#include <algorithm>
#include <cmath>

using engine::Vec2;

namespace {

constexpr float kDegreesPerRadian = 57.29578f;
constexpr int kFullTurn = 360;

/// The angle in whole degrees, from 0 to 359.
int wholeDegrees(float angle) {
    // The cast truncates towards zero and `%` keeps the sign, so a full turn is added before the
    // second `%`: -30 becomes 330, and 360 becomes 0.
    return (static_cast<int>(angle) % kFullTurn + kFullTurn) % kFullTurn;
}

eDir squareDirOf(int degrees, bool eightDir) {
    // Sectors are centred on their directions. With eight, 350 degrees gives 372 % 360 / 45 = 0,
    // kDirRight. With four, 100 degrees gives 145 / 90 = 1, doubled to entry 2, kDirUp, because
    // the four sides hold the even entries of `deg2Dir`.
    return TileGrid::deg2Dir[eightDir ? (degrees + 22) % kFullTurn / 45 : 2 * ((degrees + 45) % kFullTurn / 90)];
}

/// Swaps between the hexagonal directions `hex` and the plain directions `plain` that reach the same cells.
eDir convertStaggered(eDir dir, const std::array<eDir, 2>& hex, const std::array<eDir, 2>& plain, bool forward) {
    for (std::size_t i = 0; i < hex.size(); ++i) {
        // On the way back, a direction in `hex` stands for a plain offset that leads to no
        // neighbour here: from an even hex column, kDirDownLeft is the offset (-1, 1), which the
        // hexagon does not touch.
        if (dir == hex[i])
            return forward ? plain[i] : kDirNotNeighbour;
        if (dir == plain[i] && !forward)
            return hex[i];
    }
    return dir;
}

eDir dirOfEntry(const std::array<Vec2, kDirCount>& table, const Vec2& entry) {
    // The position found is the direction, so tables must keep the order of `eDir`; the first of
    // equal entries wins.
    const auto found = std::find(table.begin(), table.end(), entry);
    return found == table.end() ? kDirNotNeighbour : static_cast<eDir>(found - table.begin());
}

/// The quarters of a cell's width and height that make one unit of the layout's distance table.
std::pair<int, int> quartersPerUnit(eMapType layout) {
    switch (layout) {
    case kMapHexColumns:
        // Hexagonal columns lie three quarters of a width apart and neighbours in them differ by
        // half heights: a 64 by 56 cell has units of 48 by 28, and kDirUp, two units, spans the
        // full 56.
        return {3, 2};
    case kMapDiamond:
        return {2, 2};
    case kMapHexRows:
        return {2, 3};
    case kMapSquare:
        break;
    }
    return {4, 4};
}

} // namespace

eDir dirFromVector(CVector vector, bool eightDir) {
    return squareDirOf(wholeDegrees(vector.angle), eightDir);
}

std::vector<eDir> TileGrid::layoutDirs(bool all8) const {
    switch (mapOrientation) {
    case kMapSquare:
    case kMapDiamond:
        if (all8 || eightDir)
            return {kDirUp, kDirRight, kDirDown, kDirLeft, kDirUpLeft, kDirUpRight, kDirDownLeft, kDirDownRight};
        return {kDirUp, kDirRight, kDirDown, kDirLeft};
    case kMapHexColumns:
        return {kDirUpLeft, kDirUp, kDirUpRight, kDirDownRight, kDirDown, kDirDownLeft};
    case kMapHexRows:
        return {kDirUpRight, kDirRight, kDirDownRight, kDirDownLeft, kDirLeft, kDirUpLeft};
    }
    return {};
}

std::span<const Vec2> TileGrid::neighbourOffsets(const Vec2& cell, bool all8) const {
    if (mapOrientation == kMapHexColumns)
        return isOdd(cell.x) ? hexSearch1 : hexSearch0;
    if (mapOrientation == kMapHexRows)
        return isOdd(cell.y) ? hex2Search1 : hex2Search0;
    if (all8 || eightDir)
        return dirDeltaArr;
    return dirDeltaArrHalf;
}

eDir TileGrid::_dirConvertHex(Vec2 cell, eDir dir, bool forward) const {
    return isOdd(cell.x) ? convertStaggered(dir, hexC2, hexC2A, forward)
                         : convertStaggered(dir, hexC1, hexC1A, forward);
}

eDir TileGrid::_dirConvertHex2(Vec2 cell, eDir dir, bool forward) const {
    return isOdd(cell.y) ? convertStaggered(dir, hex2C2, hex2C2A, forward)
                         : convertStaggered(dir, hex2C1, hex2C1A, forward);
}

eDir TileGrid::convertDir(const Vec2& cell, eDir dir, bool forward) const {
    if (mapOrientation == kMapHexColumns)
        return _dirConvertHex(cell, dir, forward);
    if (mapOrientation == kMapHexRows)
        return _dirConvertHex2(cell, dir, forward);
    return dir;
}

Vec2 TileGrid::tposAtTpos(const Vec2& cell, eDir dir) const {
    // The same hexagonal direction needs a different offset by parity: in hex columns,
    // kDirDownRight leads from (2, 3) to (3, 3), but from (3, 3) to (4, 4). A direction that is no
    // step must not index the table and leaves the cell as it is.
    return isStepDir(dir) ? cell + dirDeltaArr[convertDir(cell, dir, true)] : cell;
}

eDir TileGrid::dirFromVector(CVector vector) const {
    int degrees = wholeDegrees(vector.angle);
    if (mapOrientation == kMapHexColumns)
        return deg2DirHex[degrees / 60];
    if (mapOrientation == kMapHexRows)
        return deg2DirHex2[(degrees + 30) % kFullTurn / 60];
    if (mapOrientation == kMapDiamond) {
        // The slope of a diamond's side is added before the square sectors apply. For a 64 by 32
        // cell it is 26 degrees, so a vector at 26 counts as 52 and gives kDirUp.
        const float tilt = std::atan2(static_cast<float>(tileH / 2), static_cast<float>(tileW / 2));
        degrees = (degrees + wholeDegrees(tilt * kDegreesPerRadian)) % kFullTurn;
    }
    return squareDirOf(degrees, eightDir);
}

eDir TileGrid::dirBetweenPos(const Vec2& a, const Vec2& b) const {
    const Vec2 step = a - b;
    const float angle = std::atan2(step.y, step.x) * kDegreesPerRadian;
    // `atan2` yields -180 to 180, so negative angles get a full turn. Equal points have angle 0
    // and still give a direction.
    return dirFromVector({angle < 0 ? angle + kFullTurn : angle, std::hypot(step.x, step.y)});
}

eDir TileGrid::dirBetweenTpos(const Vec2& a, const Vec2& b) const {
    const Vec2 offset{std::trunc(b.x - a.x), std::trunc(b.y - a.y)};
    // Offsets missing from the table stay kDirNotNeighbour through the conversion. From (2, 3) in
    // hex columns, (3, 3) is kDirRight in plain terms and becomes kDirDownRight, while (3, 4) is
    // no neighbour. Diagonals count on square grids even when `eightDir` is off.
    return offset == Vec2{} ? kDirNone : convertDir(a, dirOfEntry(dirDeltaArr, offset), false);
}

Vec2 TileGrid::stepInUnits(eDir dir) const {
    switch (mapOrientation) {
    case kMapHexColumns:
        return hexDistances[dir];
    case kMapDiamond:
        return isoDistances[dir];
    case kMapHexRows:
        return hex2Distances[dir];
    case kMapSquare:
        break;
    }
    // Rows grow downwards but pixel y grows upwards, hence the sign.
    return {dirDeltaArr[dir].x, -dirDeltaArr[dir].y};
}

Vec2 TileGrid::distanceByDir(eDir dir) const {
    if (!isStepDir(dir))
        return {};
    const auto [quartersX, quartersY] = quartersPerUnit(mapOrientation);
    const Vec2 step = stepInUnits(dir);
    return {step.x * tileW * quartersX / 4, step.y * tileH * quartersY / 4};
}

eDir TileGrid::dirFromDistance(const Vec2& distance) const {
    const auto [quartersX, quartersY] = quartersPerUnit(mapOrientation);
    const int unitX = tileW * quartersX / 4;
    const int unitY = tileH * quartersY / 4;
    // A missing or tiny tile size would make the divisions below divide by zero.
    if (unitX <= 0 || unitY <= 0)
        return kDirNotNeighbour;

    // Every table is symmetric about the origin, so its largest entries bound it on both sides.
    std::array<Vec2, kDirCount> steps;
    Vec2 reach;
    for (int dir = 0; dir < kDirCount; ++dir) {
        steps[dir] = stepInUnits(static_cast<eDir>(dir));
        reach = {std::max(reach.x, steps[dir].x), std::max(reach.y, steps[dir].y)};
    }
    // Clamping lets a move over many cells keep its direction: on a square grid with 64-pixel
    // cells, (192, 0) is 3 units, cut to 1, which matches kDirRight.
    return dirOfEntry(steps, {std::clamp(std::floor(distance.x / unitX), -reach.x, reach.x),
                              std::clamp(std::floor(distance.y / unitY), -reach.y, reach.y)});
}
