/*
 * Holds the pixel bytes of an image, fills and flips them, and answers whether all pixels are
 * opaque or grey. The answers are scanned for on each call until `measure` stores them; a write
 * through `setPixel` drops the stored ones.
 */
#include "engine/render/Image.h"

#include <algorithm>

namespace engine {

namespace {

constexpr std::size_t kPixelBytes = 4;

std::size_t offsetOf(int x, int y, int width) {
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * kPixelBytes;
}

} // namespace

// The offset just past the last row is the byte count: 4 by 3 pixels take 48. The bytes start as
// zeros, so a transparent fill is already done.
Image::Image(int width, int height, Color fill) : _width(width), _height(height), _bytes(offsetOf(0, height, width)) {
    if (fill == kTransparent)
        return;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            setPixel(x, y, fill);
    }
}

Color Image::pixel(int x, int y) const {
    const std::uint8_t* at = &_bytes.at(offsetOf(x, y, _width));
    return {at[0], at[1], at[2], at[3]};
}

void Image::setPixel(int x, int y, Color color) {
    _traits.reset();
    std::ranges::copy(std::initializer_list<std::uint8_t>{color.r, color.g, color.b, color.a}, &_bytes.at(offsetOf(x, y, _width)));
}

bool Image::isOpaque() const {
    return _traits ? _traits->opaque : findOpaque();
}

bool Image::isGray() const {
    return _traits ? _traits->gray : findGray();
}

void Image::measure() {
    if (!_traits)
        _traits = Traits{findOpaque(), findGray()};
}

bool Image::findOpaque() const {
    for (std::size_t alpha = 3; alpha < _bytes.size(); alpha += kPixelBytes) {
        if (_bytes[alpha] != 255)
            return false;
    }
    return true;
}

bool Image::findGray() const {
    for (std::size_t at = 0; at < _bytes.size(); at += kPixelBytes) {
        if (_bytes[at] != _bytes[at + 1] || _bytes[at] != _bytes[at + 2])
            return false;
    }
    return true;
}

// Row order affects neither trait, so stored answers stay valid. With 5 rows, 0 swaps with 4 and 1
// with 3, and row 2 stays.
void Image::flipVertically() {
    const auto row = [this](int y) { return _bytes.data() + offsetOf(0, y, _width); };
    for (int y = 0; y < _height / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(_height - 1 - y));
}

} // namespace engine
