// A parent that keeps and draws the quads of several particle systems with one texture.
#pragma once

#include "engine/render/Blend.h"
#include "engine/render/Vertex.h"
#include "engine/scene/Node.h"

#include <span>

namespace engine {

class ParticleSystem;
class Texture;

/// It blends as its first system does.
class ParticleBatch : public Node {
public:
    explicit ParticleBatch(Texture* texture);
    ~ParticleBatch() override;

    Texture* texture() const { return _texture; }
    /// One for each of the system's total particles.
    std::span<Quad> quadsOf(const ParticleSystem& system);
    /// Empties a quad, by its place among all of the batch.
    void disableParticle(int index);
    /// Hands the quads out anew, as is needed after a system's total has changed.
    void arrangeQuads();

    void removeChild(Node* child, Cleanup cleanup = Cleanup::Yes) override;
    void removeChildren(Cleanup cleanup = Cleanup::Yes) override;

protected:
    void adoptChild(Node* child) override;
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    Ref<Texture> _texture;
    std::vector<Ref<ParticleSystem>> _systems;
    std::vector<Quad> _quads;
};

} // namespace engine
