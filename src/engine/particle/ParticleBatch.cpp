/*
 * Keeps one array of quads for all the particle systems added to it, each owning a slice as long
 * as its total, and draws the used front of each visible system's slice. Adding or removing a
 * system deals the slices out again and empties them, so nothing shows until the systems write
 * their quads anew. The batch holds a reference to each system, while the system holds a plain
 * pointer back that must be cleared before the two part.
 */
#include "engine/particle/ParticleBatch.h"

#include "engine/particle/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <algorithm>

namespace engine {

ParticleBatch::ParticleBatch(Texture* texture) : _texture(texture) {}

ParticleBatch::~ParticleBatch() {
    for (const Ref<ParticleSystem>& system : _systems)
        system->setBatchNode(nullptr);
}

std::span<Quad> ParticleBatch::quadsOf(const ParticleSystem& system) {
    return std::span(_quads).subspan(static_cast<std::size_t>(system.atlasIndex()),
                                     static_cast<std::size_t>(system.totalParticles()));
}

void ParticleBatch::disableParticle(int index) {
    _quads.at(static_cast<std::size_t>(index)) = {};
}

// Totals of 50 and 30 give the places 0 and 50 in an array of 80 quads.
void ParticleBatch::arrangeQuads() {
    int count = 0;
    for (const Ref<ParticleSystem>& system : _systems) {
        system->_atlasIndex = count;
        count += system->totalParticles();
    }
    _quads.assign(static_cast<std::size_t>(count), {});
}

void ParticleBatch::adoptChild(Node* child) {
    Node::adoptChild(child);
    auto* system = dynamic_cast<ParticleSystem*>(child);
    if (!system || system->batchNode() == this)
        return;
    _systems.emplace_back(system);
    arrangeQuads();
    system->setBatchNode(this);
}

void ParticleBatch::removeChild(Node* child, Cleanup cleanup) {
    const auto found = std::ranges::find_if(_systems, [child](const auto& system) { return system.get() == child; });
    if (found != _systems.end()) {
        (*found)->setBatchNode(nullptr);
        _systems.erase(found);
        arrangeQuads();
    }
    Node::removeChild(child, cleanup);
}

void ParticleBatch::removeChildren(Cleanup cleanup) {
    // Walks a copy, because removeChild changes the list of children.
    for (const Ref<Node>& child : std::vector(children()))
        removeChild(child, cleanup);
}

void ParticleBatch::draw(Renderer& renderer, const Affine& toWorld) {
    for (const Ref<ParticleSystem>& system : _systems)
        if (system->isVisible())
            renderer.drawQuads(quadsOf(*system).first(static_cast<std::size_t>(system->particleCount())),
                               {_texture, nullptr, _systems.front()->settings().blend}, toWorld);
}

} // namespace engine
