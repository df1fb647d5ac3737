#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class Image;

/// A picture on the graphics device; one pixel is one point. It can be made before there is a graphics context. A grey
/// picture, such as a shape in white, takes two bytes a pixel there instead of four.
class Texture : public Object {
public:
    enum class Sampling { Smooth, Nearest };

    /// Waits for pixels that are being decoded elsewhere; nothing leaves it transparent.
    using PixelSource = std::function<std::optional<Image>()>;

    explicit Texture(Image image, std::string name = {});
    /// With undefined content, to be drawn into.
    Texture(int width, int height);
    /// Of a known size, with pixels that come later: when `settle` is called, or when it is first bound.
    Texture(int width, int height, PixelSource pixels, std::string name);
    ~Texture() override;

    /// The file name by which it was first asked for, if any.
    const std::string& name() const { return _name; }
    int width() const { return _width; }
    int height() const { return _height; }
    Size size() const { return {static_cast<float>(_width), static_cast<float>(_height)}; }
    /// False while its pixels are still to come.
    bool isOpaque() const { return _opaque; }

    /// Gives everything that shows this texture a new picture.
    void replace(Image image);
    /// Takes the pixels that are still to come, if any, waiting for them.
    void settle();
    /// Sends the device the next rows of the pixels that wait for it, about `bytes` of them and at least one row, so
    /// that a large picture can go a band a frame; the rest goes at once when something draws with it. Takes pixels
    /// that are still to come, waiting for them. Gives the bytes sent: 0 when nothing waits or there is no graphics
    /// context.
    std::size_t uploadPart(std::size_t bytes);
    /// Whether the device has all its pixels.
    bool isSent() const;
    /// The OpenGL name; needs a graphics context.
    unsigned handle();
    /// Binds it to the active texture unit.
    void bind(Sampling sampling = Sampling::Smooth);

    /// The memory of all living textures.
    static std::size_t totalBytes();

private:
    void resize(int width, int height, int bytesPerPixel = 4);
    void fill(Image image, bool uploadNow = true);
    void upload();
    /// The next `rows` rows of the waiting image, to the texture that is bound; the first ones allocate it.
    void sendRows(int rows);
    void applySampling() const;
    void applyParameters() const;

    std::string _name;
    int _width = 0;
    int _height = 0;
    int _bytesPerPixel = 4;
    bool _opaque = false;
    unsigned _handle = 0;
    Sampling _sampling = Sampling::Smooth;
    std::unique_ptr<Image> _waitingImage;
    /// Of `_waitingImage`, those that the device has.
    int _sentRows = 0;
    PixelSource _pendingPixels;
};

} // namespace engine
