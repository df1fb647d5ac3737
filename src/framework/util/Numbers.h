// Numbers as texts, and a little arithmetic of the boards.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <string>

std::string to_string_int(int value);

/// With a comma between thousands: 1,234,567.
std::string number2dotstring(int value);

/// The width of a hexagon of that height.
float hexH2W(float height);

/// The opaque colour 0xRRGGBB.
engine::Color hex2c3b(int rgb);

/// The index of a cell in a grid that is stored row by row.
int indexFromLoc(engine::Vec2 cell, int width);
