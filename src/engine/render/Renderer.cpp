/*
 * Gathers quads and triangles, moved into world space, into one batch and sends it to OpenGL when
 * the next primitive does not fit or when the stencil, the surface or a resource in use is about
 * to change. The state is a stack of passes, one per surface begun and not yet ended, and drawing
 * goes to the topmost. Clipping is part of the pass: an upright rectangle narrows its clip, while
 * other shapes take one stencil bit per nesting level. A batch is sent with the surface and
 * stencil mode of that moment, so it has to be flushed before either changes.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Log.h"
#include "engine/render/Batch.h"
#include "engine/render/Framebuffer.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace engine {

namespace {

// Each level of nested stencil clipping owns one bit, so eight levels fit and a ninth does not.
constexpr int kStencilBits = 8;

/// The drawing on one surface.
struct Pass {
    Surface surface;
    unsigned framebufferBefore = 0;
    // In world space, and narrowed only by intersection, so it stays within the surface.
    Rect clip{};
    StencilMode stencil{};
    // How many bits the enclosing stencils hold; the next one takes the bit 1 << stencilDepth.
    int stencilDepth = 0;
    bool stencilCleared = false;

    Rect whole() const { return {Vec2{}, surface.points}; }
};

// The upright box around the points: (3, 1), (0, 5) and (2, 2) give an origin of (0, 1) and a size
// of 3 by 4.
template <std::size_t Count>
Rect extentOf(const std::array<Vec2, Count>& points) {
    Vec2 low = points[0];
    Vec2 high = points[0];
    for (const Vec2 point : points) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// One coloured corner is enough to show, because its colour fades across the quad.
bool isTransparent(const Quad& quad) {
    return quad.topLeft.color == kTransparent && quad.bottomLeft.color == kTransparent &&
           quad.topRight.color == kTransparent && quad.bottomRight.color == kTransparent;
}

/// Whether drawing in a transparent vertex colour changes nothing.
bool transparentIsInvisible(const Material& material) {
    // A source of zero colour and alpha adds nothing, and both factors then keep all of what lies
    // below, as 1 - 0 is 1. A shader of its own may make colour out of nothing, so it rules the
    // shortcut out.
    const BlendFactor below = material.blend.destination;
    return !material.shader && (below == BlendFactor::One || below == BlendFactor::OneMinusSourceAlpha);
}

/// Pixels that are still being decoded are taken before anything is gathered, since a flush must not wait on them.
void settle(const Material& material) {
    if (material.texture)
        material.texture->settle();
    if (material.shader)
        material.shader->settleTextures();
}

// True for transforms without turning and for quarter turns, which only swap the axes. The
// comparison is exact, so a tiny remainder from a computed angle sends clipToRect to the stencil
// instead.
bool keepsRectsUpright(const Affine& transform) {
    return (transform.b == 0 && transform.c == 0) || (transform.a == 0 && transform.d == 0);
}

} // namespace

struct Renderer::State {
    std::vector<Pass> passes;
    Batch batch;
    long drawCalls = 0;

    Pass& pass() { return passes.back(); }

    // Uses the stencil mode now in the pass, so a caller that changes the mode must flush first.
    void flush() {
        if (batch.isEmpty())
            return;
        batch.submit(pass().surface, pass().stencil);
        ++drawCalls;
    }

    /// Readies the batch for a primitive; false when that is out of sight.
    bool admit(const Material& material, const Rect& extent) {
        const Rect& clip = pass().clip;
        if (!clip.intersects(extent))
            return false;
        // Tested only after the visibility check, so a primitive out of sight never breaks up the
        // batch.
        if (!batch.accepts(material, clip, extent))
            flush();
        if (batch.isEmpty())
            batch.start(material, clip);
        return true;
    }

    // The first flush sends what was gathered under the old mode, the second what the drawing
    // added under the new one. The pass is looked up afresh each time, as a surface begun inside
    // the drawing may move the vector's elements.
    void drawIn(const StencilMode& mode, const Drawing& drawing) {
        flush();
        const StencilMode before = std::exchange(pass().stencil, mode);
        drawing();
        flush();
        pass().stencil = before;
    }

    /// Most frames use no stencil, so the buffer is cleared only when one first does.
    void clearStencilOnce() {
        // The flag belongs to the pass, so each surface clears its own buffer.
        if (std::exchange(pass().stencilCleared, true))
            return;
        // glClear obeys the scissor box and the stencil write mask, so both are opened first;
        // otherwise old bits could survive.
        applyClipping(pass().surface, pass().whole(), {.writtenBits = ~0u});
        // Depth shares its words with the stencil: clearing both is a plain fill.
        glClear(GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
};

Renderer& renderer() {
    // Never destroyed, so destructors that run at exit can still reach it.
    static auto* const instance = new Renderer;
    return *instance;
}

Renderer::Renderer() : _state(std::make_unique<State>()) {}
// Defined here because the unique_ptr needs the complete State to delete it.
Renderer::~Renderer() = default;

void Renderer::drawQuads(std::span<const Quad> quads, const Material& material, const Affine& toWorld) {
    if (_state->passes.empty())
        return;
    settle(material);
    // While a stencil is being written, even a transparent quad may mark pixels, so nothing is
    // skipped then.
    const bool skipsTransparent = transparentIsInvisible(material) && !_state->pass().stencil.writtenBits;
    for (const Quad& quad : quads) {
        if (skipsTransparent && isTransparent(quad))
            continue;
        const std::array positions{toWorld.apply(quad.topLeft.position), toWorld.apply(quad.bottomLeft.position),
                                   toWorld.apply(quad.topRight.position), toWorld.apply(quad.bottomRight.position)};
        if (_state->admit(material, extentOf(positions)))
            _state->batch.addQuad(quad, positions);
    }
}

void Renderer::drawTriangles(std::span<const Vertex> vertices, const Material& material, const Affine& toWorld) {
    if (_state->passes.empty())
        return;
    settle(material);
    // One or two vertices left over are ignored: seven make two triangles.
    for (; vertices.size() >= 3; vertices = vertices.subspan(3)) {
        const std::array positions{toWorld.apply(vertices[0].position), toWorld.apply(vertices[1].position),
                                   toWorld.apply(vertices[2].position)};
        if (_state->admit(material, extentOf(positions)))
            _state->batch.addTriangle(vertices.first<3>(), positions);
    }
}

void Renderer::drawCustom(const Drawing& command) {
    if (_state->passes.empty())
        return;
    // What was gathered must come out beneath the custom drawing. Clipping is applied separately,
    // since a flush with an empty batch sets nothing.
    flush();
    const Pass& pass = _state->pass();
    applyClipping(pass.surface, pass.clip, pass.stencil);
    command();
}

Size Renderer::surfacePoints() const {
    return _state->passes.empty() ? Size{} : _state->pass().surface.points;
}

bool Renderer::canSee(Rect localRect, const Affine& toWorld) const {
    return !_state->passes.empty() && _state->pass().clip.intersects(toWorld.apply(localRect));
}

void Renderer::clipToRect(Rect localRect, const Affine& toWorld, const Drawing& content) {
    if (_state->passes.empty())
        return;
    const Rect inner = _state->pass().clip.intersection(toWorld.apply(localRect));
    // With nothing left to see, the content is not run at all.
    if (inner.size.isEmpty())
        return;
    // No flush here: admit hands the clip of the moment to the batch with each primitive.
    const Rect outer = std::exchange(_state->pass().clip, inner);
    if (keepsRectsUpright(toWorld)) {
        content();
    } else {
        // A tilted rectangle is cut exactly by the stencil, inside the clip already narrowed
        // above. The threshold of 1 makes the whole shape count, whatever its alpha.
        Quad shape;
        shape.setRect(localRect);
        clipToStencil([&] { drawQuad(shape, {}, toWorld); }, 1, false, content);
    }
    _state->pass().clip = outer;
}

// Runs the stencil drawing twice, to set its bit and to take it back, so it must cover the same
// pixels both times.
void Renderer::clipToStencil(const Drawing& stencil, float alphaThreshold, bool inverted, const Drawing& content) {
    if (_state->passes.empty())
        return;
    if (_state->pass().stencilDepth == kStencilBits) {
        [[maybe_unused]] static const bool logged = (logError("stencils nest too deeply to clip"), true);
        // With no bit left, the content still draws, held only by the clipping around it.
        content();
        return;
    }
    flush();
    _state->clearStencilOnce();
    const StencilMode outer = _state->pass().stencil;
    // Inside one other stencil this is bit 2. If neither is inverted, the content then tests bits
    // 3 against reference 3; if only the inner one is, against reference 1.
    const unsigned bit = 1u << _state->pass().stencilDepth++;

    // The outer bits are still tested, so the new bit is set only where the enclosing stencils
    // allow drawing. The content keeps the outer written bits and threshold, as it may itself be
    // part of an enclosing stencil's shape.
    _state->drawIn({outer.testedBits, bit, outer.reference | bit, alphaThreshold}, stencil);
    _state->drawIn(
        {outer.testedBits | bit, outer.writtenBits, outer.reference | (inverted ? 0 : bit), outer.alphaThreshold},
        content);
    // Drawing the stencil again to take its bit back touches far fewer pixels than a clear would.
    _state->drawIn({outer.testedBits, bit, outer.reference}, stencil);
    // Given back only after the bit has been taken out of the buffer, since the next stencil at
    // this level uses it again.
    --_state->pass().stencilDepth;
}

void Renderer::beginSurface(const Surface& surface) {
    // Sends the gathered triangles to the outer surface while that is still the topmost pass.
    flush();
    _state->passes.push_back({surface, Framebuffer::bound(), {Vec2{}, surface.points}});
    glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
    glDisable(GL_DITHER);
}

void Renderer::clear(ColorF color) {
    if (_state->passes.empty())
        return;
    flush();
    // A clear fills the whole surface even when called inside a clip.
    applyClipping(_state->pass().surface, _state->pass().whole(), {});
    const ColorF clamped = ColorF::from(color.toBytes());
    glClearColor(clamped.r, clamped.g, clamped.b, clamped.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::endSurface() {
    if (_state->passes.empty())
        return;
    flush();
    // Scissor and stencil are global to the context, so they are opened before the outer
    // framebuffer comes back.
    applyClipping(_state->pass().surface, _state->pass().whole(), {});
    glBindFramebuffer(GL_FRAMEBUFFER, _state->pass().framebufferBefore);
    _state->passes.pop_back();
}

void Renderer::flushIfUsing(const Object* resource) {
    // A change to something the batch does not use costs no extra draw call.
    if (_state->batch.uses(resource))
        flush();
}

void Renderer::flush() {
    _state->flush();
}

long Renderer::drawCalls() const {
    return _state->drawCalls;
}

} // namespace engine
