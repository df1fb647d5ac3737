#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

#include <cstddef>
#include <memory>
#include <string>

namespace engine {

class Image;

/// A picture on the graphics device; one pixel is one point. It can be made before there is a graphics context.
class Texture : public Object {
public:
    enum class Sampling { Smooth, Nearest };

    explicit Texture(Image image, std::string name = {});
    /// With undefined content, to be drawn into.
    Texture(int width, int height);
    ~Texture() override;

    /// The file name by which it was first asked for, if any.
    const std::string& name() const { return _name; }
    int width() const { return _width; }
    int height() const { return _height; }
    Size size() const { return {static_cast<float>(_width), static_cast<float>(_height)}; }
    bool isOpaque() const { return _opaque; }

    /// Gives everything that shows this texture a new picture.
    void replace(Image image);
    /// The OpenGL name; needs a graphics context.
    unsigned handle();
    /// Binds it to the active texture unit.
    void bind(Sampling sampling = Sampling::Smooth);

    /// The memory of all living textures.
    static std::size_t totalBytes();

private:
    void resize(int width, int height);
    void upload();
    void applySampling() const;

    std::string _name;
    int _width = 0;
    int _height = 0;
    bool _opaque = false;
    unsigned _handle = 0;
    Sampling _sampling = Sampling::Smooth;
    std::unique_ptr<Image> _waitingImage;
};

} // namespace engine
