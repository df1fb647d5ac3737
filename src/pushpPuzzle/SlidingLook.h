// How a cell of the sliding board looks. The board is seen in perspective from above its middle: a tile's picture
// leans outward from its cell, and each cell has its own images for the tile's sides and shadow.
// Grids are square; `width` is their number of columns, from 4 to 8.
#pragma once

#include "engine/core/Geometry.h"

#include <sstream>
#include <string>
#include <string_view>

/// The axis to which a drag is locked.
using AxisLock = std::string_view;
constexpr AxisLock kAxisOpen = "none";
constexpr AxisLock kAxisRow = "RL";
constexpr AxisLock kAxisColumn = "UD";

/// A number as it stands in the name of an image or a node.
template <class T>
std::string to_string_pushp(const T& value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

/// From a cell's centre to the centre of the picture of the tile on it.
engine::Vec2 leanAt(int width, engine::Vec2 cell);
/// Tiles nearer the middle lie on top.
int tileZOrderAt(int width, engine::Vec2 cell);
int borderZOrderAt(int width, engine::Vec2 cell);

std::string borderImageAt(int width, engine::Vec2 cell);
std::string shadowImageAt(int width, engine::Vec2 cell, bool variant, bool moving, AxisLock axisLock);

/// The picture under the board hides the shadows of the last row, so each column has two covers that lie over it.
/// The back one is the shadow of a resting tile; the front one is what remains of it while the tile slides upward.
std::string backCoverImage(int width, int column, bool variant);
std::string frontCoverImage(int width, int column);
std::string backCoverName(int column);
std::string frontCoverName(int column);

/// Where the top edges of the picture under the board and of the front covers lie in the board layer.
float bottomPictureY(int width);
float frontCoverY(int width);
