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
    /// Writing through it may change what `isOpaque` and `isGray` answer, so they are worked out anew.
    std::span<std::uint8_t> bytes() {
        _traits.reset();
        return _bytes;
    }
    std::span<const std::uint8_t> bytes() const { return _bytes; }
    /// Counted from the top left.
    Color pixel(int x, int y) const;
    void setPixel(int x, int y, Color color);

    bool isOpaque() const;
    /// Whether every pixel is a grey, white included: red, green and blue alike.
    bool isGray() const;
    /// Works out `isOpaque` and `isGray` once, so that asking again costs nothing: a thread that decodes does it
    /// before it hands the image on, and spares the main thread two passes over every pixel.
    void measure();
    void flipVertically();

private:
    struct Traits {
        bool opaque;
        bool gray;
    };

    bool findOpaque() const;
    bool findGray() const;

    int _width = 0;
    int _height = 0;
    std::vector<std::uint8_t> _bytes;
    std::optional<Traits> _traits;
};

} // namespace engine
