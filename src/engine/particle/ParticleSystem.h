// The simulation of particles, open to subclasses. It draws nothing: see ParticleEmitter.
#pragma once

#include "engine/particle/ParticleSettings.h"
#include "engine/scene/Node.h"

namespace engine {

class ParticleBatch;
class SpriteFrame;
class Texture;

/// One array per property, with the living particles packed at the front. Changes are per second.
struct ParticleArrays {
    std::vector<float> x, y;
    /// Where the system was at the particle's birth, in the particle's space.
    std::vector<float> startX, startY;
    std::vector<float> r, g, b, a;
    std::vector<float> rChange, gChange, bChange, aChange;
    std::vector<float> size, sizeChange;
    std::vector<float> rotation, rotationChange;
    std::vector<float> timeToLive;
    /// Of the gravity motion.
    std::vector<float> directionX, directionY, radialAcceleration, tangentialAcceleration;
    /// Of the radius motion; angles in radians.
    std::vector<float> angle, angularSpeed, radius, radiusChange;

    /// Sizes every array for `count` particles, all zero.
    void reset(int count);
    void copy(int from, int to);
};

/// Updates by itself whenever it is on stage.
class ParticleSystem : public Node {
public:
    static constexpr int kDefaultTotalParticles = 150;
    static constexpr int kMostParticles = 16'384;
    /// Scales the total of every system, to thin particles out on a slow machine.
    static inline float countFactor = 1;

    ParticleSystem();
    ~ParticleSystem() override;

    /// Makes an active, empty system with default settings. False when the count is negative or above the limit.
    virtual bool initWithTotalParticles(int count);
    bool initWithDescription(const ParticleDescription& description);

    ParticleSettings& settings() { return _settings; }
    const ParticleSettings& settings() const { return _settings; }
    int totalParticles() const { return _totalParticles; }
    /// Restarts the system. The emission rate becomes count / life, unless the engine's options keep it.
    virtual void setTotalParticles(int count);
    int particleCount() const { return _particleCount; }
    const ParticleArrays& particles() const { return _particles; }

    bool isActive() const { return _active; }
    /// Ends the emission; the living particles age out.
    void stopEmitting();
    /// Ends the living particles and emits from the beginning.
    void restart();
    /// Holds back births only.
    bool isEmissionPaused() const { return _emissionPaused; }
    void setEmissionPaused(bool paused) { _emissionPaused = paused; }
    /// Whether the node leaves its parent when the last particle has died.
    bool removesOnFinish() const { return _removesOnFinish; }
    void setRemovesOnFinish(bool removes) { _removesOnFinish = removes; }

    Texture* texture() const { return _texture; }
    virtual void setTexture(Texture* texture);
    /// A part of a texture, given as in a sprite frame. The base keeps only the texture.
    virtual void setTextureWithRect(Texture* texture, Rect rect, bool rotated, Vec2 offset, Size untrimmedSize);
    void setFrame(const SpriteFrame& frame);

    ParticleBatch* batchNode() const { return _batch; }
    /// Called by the batch as the system joins and leaves it, once `atlasIndex` is set.
    virtual void setBatchNode(ParticleBatch* batch);
    /// The first of the system's quads in its batch.
    int atlasIndex() const { return _atlasIndex; }

    void update(float seconds) override;
    virtual void addParticles(int count);
    void setVisible(bool visible) override;

protected:
    /// The end of each update: the first always, the second while the system is visible and in no batch.
    virtual void updateParticleQuads() {}
    virtual void postStep() {}

    /// Whether this update is to be skipped, since the system is hidden and the engine's options say so.
    bool isResting() const;
    /// The births of one update, and the end of the duration.
    void emit(float seconds);
    /// Packs the particles that still have time to live. False when the system has thereby finished and left its
    /// parent; hold a reference to it across the call.
    bool removeDeadParticles();
    /// Subclasses with arrays of their own extend this.
    virtual void copyParticle(int from, int to) { _particles.copy(from, to); }
    /// Moves the particles by the settings' motion, with a further acceleration in the gravity motion.
    void moveParticles(float seconds, Vec2 wind = {});
    /// Where the system now is in its particles' space: the start position of those born now.
    Vec2 emitterPosition() const;
    /// Where each living particle is drawn, in the node's space or, in a batch, in the batch's.
    std::vector<Vec2> drawnPositions() const;

    void onEnterStage() override;
    void onShownColorChanged() override;

    ParticleSettings _settings;
    ParticleArrays _particles;
    int _particleCount = 0;

private:
    friend class ParticleBatch;

    struct FullLook {
        Varied<ColorF> startColor;
        Varied<ColorF> endColor;
        Blend blend;
    };

    void allocate(int count);
    void bear(int index, Vec2 emitter);
    void launch(int index);
    void age(float seconds);

    Ref<Texture> _texture;
    ParticleBatch* _batch = nullptr;
    /// The settings before the shown opacity first dimmed them.
    std::optional<FullLook> _fullLook;
    int _totalParticles = 0;
    int _atlasIndex = 0;
    float _emitCounter = 0;
    float _elapsed = 0;
    bool _active = true;
    bool _emissionPaused = false;
    bool _removesOnFinish = false;
};

} // namespace engine
