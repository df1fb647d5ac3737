// The grid's outline, which development builds draw over the board.
#include "board/TileGrid.h"

#include "board/CellMath.h"
#include "engine/scene/ShapeNode.h"

using engine::Vec2;

engine::ShapeNode* TileGrid::getDebugLayer() const {
    return debugLayer;
}

void TileGrid::setDebugLayer(engine::ShapeNode* layer) {
    debugLayer = layer;
}

void TileGrid::addDebugLayersTo(engine::Node* node) {
    if (debugLayer)
        node->addChild(debugLayer);
}

// Corners run clockwise on screen, and each edge joins one to the next. A diamond layout gets its
// directions but no edges, since no corners are filled in for it.
std::pair<std::vector<eDir>, std::vector<TileGrid::Segment>> TileGrid::getValidDirsAndBoard(Vec2 cell) const {
    const Vec2 topLeft = positionAt(cell);
    const auto atQuarters = [&](int across, int down) {
        // Quarters count down from the top, while pixel y grows upwards, so the vertical part is
        // subtracted.
        return Vec2{topLeft.x + tileW * across / 4, topLeft.y - tileH * down / 4};
    };

    std::vector<Vec2> corners;
    if (mapOrientation == kMapSquare) {
        for (const eTileAnchor anchor : {kAnchorTopLeft, kAnchorTopRight, kAnchorBottomRight, kAnchorBottomLeft})
            corners.push_back(positionAtAnchor(cell, anchor));
    } else if (mapOrientation == kMapHexColumns) {
        corners = {atQuarters(0, 2), atQuarters(1, 0), atQuarters(3, 0),
                   atQuarters(4, 2), atQuarters(3, 4), atQuarters(1, 4)};
    } else if (mapOrientation == kMapHexRows) {
        corners = {atQuarters(2, 0), atQuarters(4, 1), atQuarters(4, 3),
                   atQuarters(2, 4), atQuarters(0, 3), atQuarters(0, 1)};
    }

    std::vector<Segment> edges;
    // The modulo closes the outline from the last corner to the first; with no corners the loop
    // body, and so the modulo by zero, is not reached.
    for (std::size_t i = 0; i < corners.size(); ++i)
        edges.emplace_back(corners[i], corners[(i + 1) % corners.size()]);
    return {layoutDirs(false), edges};
}

std::vector<TileGrid::Segment> TileGrid::outlineSegments() const {
    std::vector<Segment> segments;
    if (mapOrientation == kMapSquare || mapOrientation == kMapDiamond) {
        // The point where four cells meet is the top corner of a diamond, and the top-left one of a square.
        const eTileAnchor anchor = mapOrientation == kMapDiamond ? kAnchorTopMiddle : kAnchorTopLeft;
        const auto junction = [&](int column, int row) { return positionAtAnchor(Vec2(column, row), anchor); };
        // Both bounds are inclusive, because n cells need n + 1 lines: 3 columns and 2 rows give 3
        // + 4 = 7 segments. The last junctions belong to cells just outside the grid, so
        // `positionAtAnchor` has to accept those.
        for (int row = 0; row <= rows; ++row)
            segments.emplace_back(junction(0, row), junction(cols, row));
        for (int column = 0; column <= cols; ++column)
            segments.emplace_back(junction(column, 0), junction(column, rows));
        return segments;
    }
    // Hexagon sides form no long straight lines, so each visited cell adds its own six edges, and
    // a side shared by two cells is listed twice. The walk needs `travelDirMap` to be filled.
    travelAtDir(kDirLeft, [&](const Vec2& cell, int) {
        const auto edges = getValidDirsAndBoard(cell).second;
        segments.insert(segments.end(), edges.begin(), edges.end());
        return false;
    });
    return segments;
}

void TileGrid::_drawDebugLayer() {
    if (!debugLayer)
        return;
    // Clearing first makes a repeated call replace the outline instead of drawing over it.
    debugLayer->clear();
    for (const auto& [from, to] : outlineSegments())
        debugLayer->addLine(from, to, debugLWidth, debugLayerColor);
}
