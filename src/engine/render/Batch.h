#pragma once

#include "engine/render/Renderer.h"

#include <vector>

namespace engine {

/// How drawing meets the stencil buffer, in which each nested stencil owns one bit.
struct StencilMode {
    /// A pixel passes when these bits of the buffer equal those of `reference`.
    unsigned testedBits = 0;
    /// When not 0, drawing copies these bits of `reference` to the buffer and leaves the colours alone.
    unsigned writtenBits = 0;
    unsigned reference = 0;
    float alphaThreshold = 1;
};

/// The triangles of one draw call, in world space, with all that is needed to make it.
class Batch {
public:
    bool isEmpty() const { return _indices.empty(); }
    bool uses(const Object* resource) const { return resource == _texture.get() || resource == _shader.get(); }
    /// Whether a primitive that covers `extent`, under `clip`, can join.
    bool accepts(const Material& material, const Rect& clip, const Rect& extent) const;
    /// The batch must be empty.
    void start(const Material& material, const Rect& clip);

    void addQuad(const Quad& quad, const std::array<Vec2, 4>& positions);
    void addTriangle(std::span<const Vertex, 3> corners, const std::array<Vec2, 3>& positions);

    /// Makes the draw call and empties the batch.
    void submit(const Surface& surface, const StencilMode& stencil);

private:
    void add(const Vertex& vertex, Vec2 position);
    bool copiesTexels(const Surface& surface) const;
    void useProgram(const Surface& surface, const StencilMode& stencil);
    void applyBlend() const;

    Ref<Texture> _texture;
    Ref<ShaderState> _shader;
    Blend _blend{};
    Rect _clip{};
    bool _colorsOpaque = true;
    std::vector<Vertex> _vertices;
    std::vector<std::uint16_t> _indices;
    Ref<Texture> _white;
};

/// Sets OpenGL's viewport, scissor box and stencil test. `clip` is in the surface's points.
void applyClipping(const Surface& surface, const Rect& clip, const StencilMode& stencil);
/// Sets OpenGL's blending. Drawing that hides all below it needs none.
void applyBlend(const Blend& blend, bool needed = true);

} // namespace engine
