/*
 * Turns simulated particles into quads. Setting a texture shapes one unit quad, and every update
 * copies it for each living particle, sized, turned, moved and coloured. The copies go into the
 * batch's slice when there is a batch, and otherwise into the emitter's own array, which its draw
 * sends to the renderer.
 */
#include "engine/particle/ParticleEmitter.h"

#include "engine/particle/ParticleBatch.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"

#include <algorithm>

namespace engine {
namespace {

Quad transformed(Quad quad, const Affine& transform) {
    for (Vertex* corner : {&quad.topLeft, &quad.bottomLeft, &quad.topRight, &quad.bottomRight})
        corner->position = transform.apply(corner->position);
    return quad;
}

} // namespace

Ref<ParticleEmitter> ParticleEmitter::fromFile(const std::string& file) {
    const auto description = readParticleFile(file);
    const auto emitter = make<ParticleEmitter>();
    return description && emitter->initWithDescription(*description) ? emitter : nullptr;
}

void ParticleEmitter::setTexture(Texture* texture) {
    if (texture)
        setTextureWithRect(texture, {{}, texture->size()}, false, {}, texture->size());
    else
        ParticleSystem::setTexture(nullptr);
}

void ParticleEmitter::setTextureWithRect(Texture* texture, Rect rect, bool rotated, Vec2 offset, Size untrimmedSize) {
    ParticleSystem::setTexture(texture);
    // Leaves the former unit quad as it is, and keeps the division below from meeting a zero size.
    if (!texture || untrimmedSize.isEmpty())
        return;
    const SpriteFrame frame(texture, {rect, rotated, offset, untrimmedSize}, {});
    frame.fillQuad(_unitQuad, frame.trimmedBounds());
    // For an image of 64 by 32 the corner (64, 32) becomes (0.5, 0.5) and (0, 0) becomes (-0.5,
    // -0.5). A trimmed image fills only its part of that square.
    _unitQuad = transformed(_unitQuad, {1 / untrimmedSize.width, 0, 0, 1 / untrimmedSize.height, -0.5f, -0.5f});
}

void ParticleEmitter::updateParticleQuads() {
    const std::vector<Vec2> positions = drawnPositions();
    _quads.resize(batchNode() ? 0 : positions.size());
    const std::span<Quad> quads = batchNode() ? batchNode()->quadsOf(*this) : std::span(_quads);

    const ParticleArrays& p = _particles;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const float size = std::max(p.size[i], 0.f);
        // Scales first, then turns, then moves, so that the square turns about its own centre. The
        // angle is negated because spin is counted clockwise.
        quads[i] =
            transformed(_unitQuad, Affine::translation(positions[i]) * Affine::rotation(-toRadians(p.rotation[i])) *
                                       Affine::scaling(size, size));
        const Color color = ColorF{p.r[i], p.g[i], p.b[i], p.a[i]}.toBytes();
        quads[i].setColor(_settings.opacityModifiesColor ? premultiplied(color) : color);
    }
}

void ParticleEmitter::draw(Renderer& renderer, const Affine& toWorld) {
    // After a restart the quads are stale until the next update.
    if (texture() && _particleCount > 0)
        renderer.drawQuads(_quads, {texture(), nullptr, _settings.blend}, toWorld);
}

} // namespace engine
