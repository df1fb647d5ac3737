/*
 * Gathers triangles that share a texture, shader, blend and clip, and sends them to OpenGL as one
 * indexed draw call. When `accepts` refuses a primitive, the batch has to be submitted and started
 * anew before that primitive is added. `submit` sets clipping, program and blending, then draws
 * straight from the vertex arrays and empties them. Vertex alpha is tracked while adding, so that
 * an opaque batch can be drawn without blending.
 */
#include "engine/render/Batch.h"

#include "engine/render/Image.h"
#include "engine/render/Program.h"

#include <GLES2/gl2.h>

namespace engine {

namespace {

/// What 16-bit indices can address, less room for one more quad.
constexpr std::size_t kMaxVertices = 65536 - 4;

/// In pixels.
constexpr float kUnseenShift = 0.01f;

/// In the order of BlendFactor.
constexpr GLenum kBlendFactors[] = {
    GL_ZERO,      GL_ONE,
    GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR,
    GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
    GL_DST_COLOR, GL_ONE_MINUS_DST_COLOR,
    GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA,
};

bool encloses(const Rect& outer, const Rect& inner) {
    return outer.contains(inner.origin) && outer.contains({inner.maxX(), inner.maxY()});
}

Affine pointsToPixels(const Surface& surface) {
    const Size pixels = surface.viewport.size;
    return Affine::translation(surface.viewport.origin) *
           Affine::scaling(pixels.width / surface.points.width, pixels.height / surface.points.height);
}

GLint nearest(float pixels) {
    return static_cast<GLint>(std::lround(pixels));
}

void setEnabled(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

void feed(Attribute attribute, GLint components, GLenum type, const void* first) {
    const auto slot = static_cast<GLuint>(attribute);
    glEnableVertexAttribArray(slot);
    glVertexAttribPointer(slot, components, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex), first);
}

} // namespace

// The vertex limit leaves room for one primitive only, so ask again before the next: at 65531
// vertices a quad still fits, with 65534 as its highest index.
bool Batch::accepts(const Material& material, const Rect& clip, const Rect& extent) const {
    if (material.texture != _texture.get() || material.shader != _shader.get() || material.blend != _blend)
        return false;
    // What neither clip cuts looks the same under both, so clipping alone seldom costs a draw call.
    return _vertices.size() < kMaxVertices && (clip == _clip || (encloses(clip, extent) && encloses(_clip, extent)));
}

void Batch::start(const Material& material, const Rect& clip) {
    _texture = material.texture;
    _shader = material.shader;
    _blend = material.blend;
    _clip = clip;
    _colorsOpaque = true;
}

void Batch::add(const Vertex& vertex, Vec2 position) {
    _vertices.emplace_back(vertex).position = position;
    _colorsOpaque &= vertex.color.a == 255;
}

void Batch::addQuad(const Quad& quad, const std::array<Vec2, 4>& positions) {
    // The indices go in before the vertices, since they count from the present size. With 8
    // vertices held they are 8, 9, 10, 11, 10, 9: two triangles sharing a diagonal.
    for (const unsigned corner : {0, 1, 2, 3, 2, 1})
        _indices.push_back(static_cast<std::uint16_t>(_vertices.size() + corner));
    add(quad.topLeft, positions[0]);
    add(quad.bottomLeft, positions[1]);
    add(quad.topRight, positions[2]);
    add(quad.bottomRight, positions[3]);
}

void Batch::addTriangle(std::span<const Vertex, 3> corners, const std::array<Vec2, 3>& positions) {
    for (std::size_t i = 0; i < corners.size(); ++i) {
        _indices.push_back(static_cast<std::uint16_t>(_vertices.size()));
        add(corners[i], positions[i]);
    }
}

void Batch::submit(const Surface& surface, const StencilMode& stencil) {
    applyClipping(surface, _clip, stencil);
    useProgram(surface, stencil);
    applyBlend();

    // `front` needs a vertex, so an empty batch must not be submitted. With no buffer bound,
    // OpenGL takes the pointers below as addresses in ordinary memory.
    const Vertex& first = _vertices.front();
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    feed(Attribute::Position, 2, GL_FLOAT, &first.position);
    feed(Attribute::Color, 4, GL_UNSIGNED_BYTE, &first.color);
    feed(Attribute::TexCoord, 2, GL_FLOAT, &first.uv);
    feed(Attribute::Extra, 4, GL_FLOAT, &first.extra);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_indices.size()), GL_UNSIGNED_SHORT, _indices.data());

    _vertices.clear();
    _indices.clear();
    _texture.reset();
    _shader.reset();
}

/// Whether every texel lands squarely on one pixel. Smoothing then changes nothing, and a software rasteriser is
/// nearly twice as fast without it.
bool Batch::copiesTexels(const Surface& surface) const {
    if (!_texture || _shader)
        return false;
    const Affine toPixels = pointsToPixels(surface);
    // The height is negated because v grows downwards and world y upwards. At one pixel to a
    // point, a texture 64 high drawn from y 164 down to 100 has the same shift at both ends: 164 -
    // 0 and 100 + 64.
    const Affine toTexels = Affine::scaling(_texture->size().width, -_texture->size().height);
    const auto shiftAt = [&](std::size_t index) {
        const Vertex& vertex = _vertices[_indices[index]];
        return toPixels.apply(vertex.position) - toTexels.apply(vertex.uv);
    };
    for (std::size_t first = 0; first < _indices.size(); first += 3) {
        const Vec2 wholeShift{std::round(shiftAt(first).x), std::round(shiftAt(first).y)};
        for (std::size_t corner = first; corner < first + 3; ++corner) {
            if (shiftAt(corner).distanceTo(wholeShift) > kUnseenShift)
                return false;
        }
    }
    return true;
}

void Batch::useProgram(const Surface& surface, const StencilMode& stencil) {
    const Size points = surface.points;
    // With a threshold below 1, a stencil takes only the texels that pass the alpha test.
    // Otherwise it takes the whole shape, which needs no texture, hence the early return.
    if (stencil.writtenBits && stencil.alphaThreshold < 1) {
        Program::alphaTested().use(points);
        glUniform1f(Program::alphaTested().uniform("u_threshold"), stencil.alphaThreshold);
    } else if (stencil.writtenBits || (!_texture && !_shader)) {
        Program::solid().use(points);
        return;
    } else if (_shader && _shader->program().isValid()) {
        _shader->program().use(points);
        _shader->apply();
    } else {
        Program::textured().use(points);
    }

    // An untextured draw gets here with a shader or an alpha test. Sampling white leaves the
    // vertex colour as it is.
    if (!_texture && !_white)
        _white = make<Texture>(Image(1, 1, kWhite));
    glActiveTexture(GL_TEXTURE0);
    (_texture ? _texture : _white)
        ->bind(copiesTexels(surface) ? Texture::Sampling::Nearest : Texture::Sampling::Smooth);
}

void Batch::applyBlend() const {
    // With normal blending and alpha 1, the pixels below are multiplied by 0, so drawing without
    // blending gives the same picture. A shader may output any alpha, which rules this out.
    const bool coversAll =
        _blend == Blend::normal() && _colorsOpaque && !_shader && (!_texture || _texture->isOpaque());
    engine::applyBlend(_blend, !coversAll);
}

void applyBlend(const Blend& blend, bool needed) {
    setEnabled(GL_BLEND, needed && blend != Blend::off());
    glBlendFunc(kBlendFactors[static_cast<int>(blend.source)], kBlendFactors[static_cast<int>(blend.destination)]);
}

void applyClipping(const Surface& surface, const Rect& clip, const StencilMode& stencil) {
    const Rect& viewport = surface.viewport;
    glViewport(nearest(viewport.minX()), nearest(viewport.minY()), nearest(viewport.size.width),
               nearest(viewport.size.height));

    const Rect box = pointsToPixels(surface).apply(clip);
    setEnabled(GL_SCISSOR_TEST, clip != Rect{Vec2{}, surface.points});
    // The size comes from the rounded edges, so that clips sharing an edge neither gap nor
    // overlap: 10.4 to 20.6 becomes 10 to 21, 11 wide, where rounding the width of 10.2 would give
    // 10.
    glScissor(nearest(box.minX()), nearest(box.minY()), nearest(box.maxX()) - nearest(box.minX()),
              nearest(box.maxY()) - nearest(box.minY()));

    const bool paints = stencil.writtenBits == 0;
    setEnabled(GL_STENCIL_TEST, stencil.testedBits || stencil.writtenBits);
    // Take a nested stencil with `testedBits` 1, `writtenBits` 2 and `reference` 3: pixels pass
    // where bit 1 is set and gain bit 2, while the write mask protects the outer bit. With no
    // tested bits, every pixel passes.
    glStencilFunc(GL_EQUAL, static_cast<GLint>(stencil.reference), stencil.testedBits);
    glStencilOp(GL_KEEP, GL_KEEP, paints ? GL_KEEP : GL_REPLACE);
    glStencilMask(stencil.writtenBits);
    glColorMask(paints, paints, paints, paints);
}

} // namespace engine
