#pragma once

#include "engine/render/Texture.h"

namespace engine {

/// Whether this thread can draw. Without a context the scene graph works as ever, but makes no pixels.
bool hasGraphicsContext();

/// An off-screen target that draws into a texture, with a stencil buffer unless told otherwise. Needs a graphics
/// context.
class Framebuffer {
public:
    explicit Framebuffer(Ref<Texture> texture, bool withStencil = true);
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;
    ~Framebuffer();

    unsigned handle() const { return _handle; }
    /// Upright: the row drawn at the top comes first.
    Image read() const;

    /// The handle of the framebuffer that OpenGL draws into now.
    static unsigned bound();

private:
    Ref<Texture> _texture;
    unsigned _handle = 0;
    unsigned _stencil = 0;
};

} // namespace engine
