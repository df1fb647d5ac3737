// The particle system of layouts: it draws each particle as a square of one image.
#pragma once

#include "engine/particle/ParticleSystem.h"
#include "engine/render/Vertex.h"

namespace engine {

class ParticleEmitter : public ParticleSystem {
public:
    /// Null, after one log line, when the file is missing or damaged.
    static Ref<ParticleEmitter> fromFile(const std::string& file);

    void setTexture(Texture* texture) override;
    void setTextureWithRect(Texture* texture, Rect rect, bool rotated, Vec2 offset, Size untrimmedSize) override;

protected:
    void updateParticleQuads() override;
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    /// The image at size 1 around the origin.
    Quad _unitQuad{};
    std::vector<Quad> _quads;
};

} // namespace engine
