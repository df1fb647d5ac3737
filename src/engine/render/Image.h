#pragma once

#include "engine/core/Color.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// A picture in memory: premultiplied RGBA bytes, top row first.
class Image {
public:
    static constexpr int kMaxSide = 8192;

    Image() = default;
    Image(int width, int height, Color fill = Color{0, 0, 0, 0});

    /// Reads a PNG, JPEG or WebP; nothing when it is damaged or too large. Safe on any thread.
    static std::optional<Image> decode(std::string_view bytes);
    /// The width and height that the file's header gives, when `decode` would try it.
    static std::optional<std::pair<int, int>> sizeIn(std::string_view bytes);
    /// Writes a JPEG (".jpg", ".jpeg"; alpha is dropped) or else a PNG.
    bool save(const std::string& path) const;

    int width() const { return _width; }
    int height() const { return _height; }
    std::span<std::uint8_t> bytes() { return _bytes; }
    std::span<const std::uint8_t> bytes() const { return _bytes; }
    /// Counted from the top left.
    Color pixel(int x, int y) const;
    void setPixel(int x, int y, Color color);

    bool isOpaque() const;
    /// Whether every pixel is a grey, white included: red, green and blue alike.
    bool isGray() const;
    void flipVertically();

private:
    int _width = 0;
    int _height = 0;
    std::vector<std::uint8_t> _bytes;
};

} // namespace engine
