// Draws the particles of a TambParticleSystem, each as a quad with its own size, rotation, colour and frame.
#pragma once

#include "engine/render/Vertex.h"
#include "framework/particle/TambParticleSystem.h"

#include <span>

class TambParticleSystemQuad : public TambParticleSystem {
public:
    /// Further frames are ignored.
    static constexpr size_t kMostFrames = 100;

    /// Every creator gives null on failure.
    static engine::Ref<TambParticleSystemQuad> createWithJsonString(const std::string& text);
    static engine::Ref<TambParticleSystemQuad> createWithJsonFile(const std::string& path);
    /// These four take the engine's own settings: the particles are square and change evenly.
    static engine::Ref<TambParticleSystemQuad> create();
    static engine::Ref<TambParticleSystemQuad> createWithTotalParticles(int count);
    static engine::Ref<TambParticleSystemQuad> create(const engine::ParticleDictionary& dictionary);
    static engine::Ref<TambParticleSystemQuad> create(const std::string& particleFile);

    bool initWithTotalParticles(int count) override;
    void setTotalParticles(int count) override;
    void setBatchNode(engine::ParticleBatch* batch) override;

    /// Each of these appends a frame to the animation. All frames are drawn from the texture of the first.
    void addSpriteFrame(const std::string& name);
    void addSpriteFrame(const engine::SpriteFrame& frame);
    void setTexture(engine::Texture* texture) override;
    void setTextureWithRect(engine::Texture* texture, engine::Rect rect, bool rotated, engine::Vec2 offset,
                            engine::Size untrimmedSize) override;
    void updateTexCoords();

    int frameCount() const { return _frameCount; }
    /// Those of the living particles. A corner's third extra value is the particle's depth.
    std::span<engine::Quad> quads();
    std::string getDescription() const;

protected:
    void updateParticleQuads() override;
    void draw(engine::Renderer& renderer, const engine::Affine& toWorld) override;

private:
    static engine::Ref<TambParticleSystemQuad>
    createFrom(const std::optional<engine::ParticleDescription>& description);
    void allocMemory();
    void initTexCoordsWithRect(engine::Rect rect, bool rotated, engine::Vec2 offset, engine::Size untrimmedSize);
    engine::Color colorOf(int particle) const;

    /// Empty in a batch, which then holds them.
    std::vector<engine::Quad> _quads;
    /// Each frame as the quad of a particle of size 1 at the origin.
    std::vector<engine::Quad> _frames;
};

/// A system from a description file, with the frames or the image that the file names; null on failure.
engine::Ref<TambParticleSystemQuad> createTambParticle(const std::string& file);
