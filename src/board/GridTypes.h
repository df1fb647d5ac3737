// The vocabulary of the tile boards: directions (from the framework, whose tile shading takes them too), layouts,
// anchors and the record that a grid is built from.
//
// A cell is a point with whole coordinates: x is the column, y the row, and row 0 is the top row.
// Pixel positions are in the space of the layer that holds the board, with y upward.
#pragma once

#include "engine/core/Geometry.h"
#include "framework/Directions.h"

enum eMapType : int {
    kMapSquare,
    kMapHexColumns, ///< Flat-topped hexagons; odd columns sit half a cell lower.
    kMapDiamond,
    kMapHexRows, ///< Pointy-topped hexagons; odd rows sit half a cell to the right.
};

/// A point of a cell's bounding box.
enum eTileAnchor : int {
    kAnchorTopLeft,
    kAnchorTopRight,
    kAnchorTopMiddle,
    kAnchorBottomLeft,
    kAnchorBottomRight,
    kAnchorBottomMiddle,
    kAnchorMiddleLeft,
    kAnchorMiddleRight,
    kAnchorCenter,
};

/// A vector in polar form.
struct CVector {
    float angle = 0; ///< Degrees, counter-clockwise from rightward.
    float length = 0;
};

/// Stands for "no cell" in arguments and results.
constexpr engine::Vec2 kNoCell{-1, -1};

struct MapCfgKernal {
    engine::Size mapSz;   ///< Columns and rows.
    engine::Size tileSz;  ///< One cell, in pixels.
    int defValue = 0;     ///< The gid of an empty cell.
    int blockedValue = 0; ///< The gid of a cell that is no part of the playing field.
    eMapType mapOrientation = kMapSquare;
    bool eightDir = false;     ///< Square and diamond cells also touch at their corners.
    engine::Vec2 mapOffset;    ///< The grid's lower-left corner in its layer.
    engine::Size containerSz;  ///< The grid is centred in this area, unless its width is 0.
    engine::Vec2 centerOffset; ///< Added to the centred position.
};

/// The direction of an angle on a square grid.
eDir dirFromVector(CVector vector, bool eightDir);
