/*
 * Fills the corners of a quad and multiplies colours channel by channel in whole numbers.
 */
#include "engine/render/Vertex.h"

namespace engine {

namespace {

// Treats 255 as one; adding 127 rounds to the nearest, so 255 leaves the other factor unchanged.
std::uint8_t times(std::uint8_t first, std::uint8_t second) {
    return static_cast<std::uint8_t>((first * second + 127) / 255);
}

} // namespace

void Quad::setRect(Rect rect) {
    topLeft.position = {rect.minX(), rect.maxY()};
    bottomLeft.position = {rect.minX(), rect.minY()};
    topRight.position = {rect.maxX(), rect.maxY()};
    bottomRight.position = {rect.maxX(), rect.minY()};
}

void Quad::setUv(Vec2 uvTopLeft, Vec2 uvBottomRight) {
    topLeft.uv = uvTopLeft;
    bottomLeft.uv = {uvTopLeft.x, uvBottomRight.y};
    topRight.uv = {uvBottomRight.x, uvTopLeft.y};
    bottomRight.uv = uvBottomRight;
}

void Quad::setColor(Color premultipliedColor) {
    topLeft.color = bottomLeft.color = topRight.color = bottomRight.color = premultipliedColor;
}

Color premultiplied(Color color) {
    // The 255 keeps alpha itself: 200, 100, 0, 128 gives 100, 50, 0, 128. A second pass would
    // darken the colour again.
    return modulated(color, {color.a, color.a, color.a, 255});
}

Color modulated(Color first, Color second) {
    return {times(first.r, second.r), times(first.g, second.g), times(first.b, second.b), times(first.a, second.a)};
}

} // namespace engine
