// Draws the particles of a TambParticleSystem, each as a quad with its own size, rotation, colour and frame.
#pragma once

#include "engine/core/Events.h"
#include "engine/render/Vertex.h"
#include "framework/particle/TambParticleSystem.h"

#include <cstdint>
#include <span>

/// Outside a batch its quads go to buffers of its own on the graphics device, and are drawn from there in one call.
class TambParticleSystemQuad : public TambParticleSystem {
public:
    /// What the engine sends when the graphics context was made anew, and with it every device buffer lost.
    static constexpr const char* kRendererRecreated = "event_renderer_recreated";

    /// Further frames are ignored.
    static constexpr size_t kMostFrames = 100;
    /// Off, the buffers are bound anew for each draw, as where the driver has no vertex-array objects.
    static inline bool vertexArraysWanted = true;

    /// Every creator gives null on failure.
    static engine::Ref<TambParticleSystemQuad> createWithJsonString(const std::string& text);
    static engine::Ref<TambParticleSystemQuad> createWithJsonFile(const std::string& path);
    /// These four take the engine's own settings: the particles are square and change evenly.
    static engine::Ref<TambParticleSystemQuad> create();
    static engine::Ref<TambParticleSystemQuad> createWithTotalParticles(int count);
    static engine::Ref<TambParticleSystemQuad> create(const engine::ParticleDictionary& dictionary);
    static engine::Ref<TambParticleSystemQuad> create(const std::string& particleFile);

    TambParticleSystemQuad();
    ~TambParticleSystemQuad() override;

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
    /// Six for each particle slot: two triangles of its quad. None in a batch.
    std::span<const std::uint16_t> indices() const { return _indices; }
    std::string getDescription() const;

    /// The names of the device objects; 0 for none, as in a batch or before there is a graphics context.
    struct DeviceBuffers {
        unsigned vertexArray = 0;
        unsigned vertices = 0;
        unsigned indices = 0;
    };
    const DeviceBuffers& deviceBuffers() const { return _device; }

    /// The context that held the buffers is gone: they are made anew, and the old names are not deleted.
    void listenRendererRecreated(const engine::Payload& event);

protected:
    void updateParticleQuads() override;
    void postStep() override;
    void draw(engine::Renderer& renderer, const engine::Affine& toWorld) override;

private:
    static engine::Ref<TambParticleSystemQuad>
    createFrom(const std::optional<engine::ParticleDescription>& description);
    void allocMemory();
    void initIndices();
    /// Both make the buffers anew, deleting any former ones; without a graphics context they wait for the first draw.
    void setupVBOandVAO();
    void setupVBO();
    void setupBuffers();
    void createBuffers();
    void freeBuffers();
    void uploadQuads();
    void bindBuffers() const;
    void drawBuffers(engine::Size surfacePoints, const engine::Affine& toWorld);
    void initTexCoordsWithRect(engine::Rect rect, bool rotated, engine::Vec2 offset, engine::Size untrimmedSize);
    engine::Color colorOf(int particle) const;

    /// Empty in a batch, which then holds them.
    std::vector<engine::Quad> _quads;
    std::vector<std::uint16_t> _indices;
    DeviceBuffers _device;
    /// Each frame as the quad of a particle of size 1 at the origin.
    std::vector<engine::Quad> _frames;
};

/// A system from a description file, with the frames or the image that the file names; null on failure.
engine::Ref<TambParticleSystemQuad> createTambParticle(const std::string& file);
