#pragma once

#include "engine/render/Blend.h"
#include "engine/render/Shader.h"
#include "engine/render/Vertex.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

namespace engine {

/// What triangles are drawn with. Consecutive triangles of one material make one draw call.
struct Material {
    /// Null draws the vertex colours alone.
    Texture* texture = nullptr;
    /// Null is the default shader.
    ShaderState* shader = nullptr;
    Blend blend{};
};

/// Where drawing goes: a framebuffer, the pixels of it to use, and the size in points that they show.
struct Surface {
    unsigned framebuffer = 0;
    Rect viewport{};
    Size points{};
};

/// Draws triangles in the order given, gathering them into as few draw calls as their materials allow.
class Renderer {
public:
    using Drawing = std::function<void()>;

    Renderer();
    ~Renderer();

    void drawQuads(std::span<const Quad> quads, const Material& material, const Affine& toWorld);
    void drawQuad(const Quad& quad, const Material& material, const Affine& toWorld) {
        drawQuads({&quad, 1}, material, toWorld);
    }
    /// Three vertices to a triangle.
    void drawTriangles(std::span<const Vertex> vertices, const Material& material, const Affine& toWorld);
    /// Runs OpenGL calls of the caller's own at this point of the drawing order.
    void drawCustom(const Drawing& command);
    /// The size in points of the surface being drawn, which a custom command projects onto; empty outside any.
    Size surfacePoints() const;

    /// False when nothing of the rectangle can show on the surface within the present clipping.
    bool canSee(Rect localRect, const Affine& toWorld) const;

    /// Runs `content` with drawing limited to the rectangle, within the clipping already in force.
    void clipToRect(Rect localRect, const Affine& toWorld, const Drawing& content);
    /// Runs `content` with drawing limited to the pixels that `stencil` draws with more alpha than the threshold
    /// (all of them at a threshold of 1), or to the others when `inverted`.
    void clipToStencil(const Drawing& stencil, float alphaThreshold, bool inverted, const Drawing& content);

    /// Surfaces nest; each starts without clipping. Outside any surface, drawing does nothing.
    void beginSurface(const Surface& surface);
    void clear(ColorF color);
    void endSurface();

    /// To be called before a texture or shader state changes, since gathered triangles may still need it as it is.
    void flushIfUsing(const Object* resource);
    /// Sends the gathered triangles to the device.
    void flush();
    /// Since the process started.
    long drawCalls() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

Renderer& renderer();

} // namespace engine
