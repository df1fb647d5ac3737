// The birth, motion, ageing and death of particles.
#include "engine/particle/ParticleSystem.h"

#include "engine/core/Options.h"
#include "engine/core/Random.h"
#include "engine/particle/ParticleBatch.h"

#include <algorithm>

namespace engine {
namespace {

/// Particles draw from a generator of their own, so that decoration does not use up the game's luck.
Random& chance() {
    // Seeded once, at the first use, which costs the game's generator a single draw.
    static Random generator(rng()());
    return generator;
}

float vary(float value, float variance) {
    return value + variance * chance().real(-1, 1);
}

float vary(const Varied<float>& varied) {
    return vary(varied.value, varied.variance);
}

ColorF vary(const Varied<ColorF>& color) {
    const auto channel = [&](float ColorF::*which) {
        // Each channel varies on its own. A value of 0.9 with a variance of 0.3 can reach 1.2,
        // which is cut to 1.
        return std::clamp(vary(color.value.*which, color.variance.*which), 0.f, 1.f);
    };
    return {channel(&ColorF::r), channel(&ColorF::g), channel(&ColorF::b), channel(&ColorF::a)};
}

float changePerSecond(float from, float to, float life) {
    // From 16 to 4 in 2 seconds is -6 per second. A life of 0 would divide by zero.
    return life > 0 ? (to - from) / life : 0;
}

void advance(std::vector<float>& values, const std::vector<float>& changes, int count, float seconds) {
    for (int i = 0; i < count; ++i)
        values[i] += changes[i] * seconds;
}

} // namespace

// The order matters. Newborn particles age and move in the same step, and the dead go before the
// rest are moved, so that no colour or size runs on past its end value.
void ParticleSystem::update(float seconds) {
    if (isResting())
        return;
    // A finished system takes itself out of its parent, which may drop the last other reference
    // while this method is still running.
    const Ref<Node> keepAlive(this);
    emit(seconds);
    for (int i = 0; i < _particleCount; ++i)
        _particles.timeToLive[i] -= seconds;
    if (!removeDeadParticles())
        return;
    moveParticles(seconds);
    age(seconds);
    updateParticleQuads();
    if (isVisible() && !_batch)
        postStep();
}

bool ParticleSystem::isResting() const {
    return options().hiddenParticlesRest && !isVisible();
}

void ParticleSystem::emit(float seconds) {
    const float rate = _settings.emissionRate;
    if (!_active || !(rate > 0))
        return;
    // Holds the time not yet spent on births. At a rate of 10, a step of 0.25 seconds is worth 2.5
    // births: 2 happen, and 0.05 seconds stay for the next step.
    _emitCounter = std::max(_emitCounter + seconds, 0.f);
    const float allowed = std::trunc(static_cast<float>(_totalParticles) * std::clamp(countFactor, 0.f, 1.f));
    // While there is no room the counter keeps growing, so places that become free are filled
    // quickly. The births are limited before the conversion to int, which keeps them in its range.
    const float room = std::max(allowed - static_cast<float>(_particleCount), 0.f);
    const int births = static_cast<int>(std::min(room, rate * _emitCounter));
    addParticles(births);
    // Time is spent even when emission is paused and addParticles bears nobody, so those births
    // are not made up for later.
    _emitCounter -= static_cast<float>(births) / rate;

    _elapsed = std::max(_elapsed + seconds, 0.f);
    if (_settings.duration != ParticleSettings::kForever && _settings.duration < _elapsed)
        stopEmitting();
}

void ParticleSystem::addParticles(int count) {
    if (_emissionPaused || count <= 0)
        return;
    const Vec2 emitter = emitterPosition();
    for (; count > 0 && _particleCount < _totalParticles; --count)
        bear(_particleCount++, emitter);
}

// Fills place i completely for the current motion, since it may still hold the values of a dead
// particle. x and y are offsets from the birthplace, which is kept apart in startX and startY.
void ParticleSystem::bear(int i, Vec2 emitter) {
    ParticleArrays& p = _particles;
    const float life = p.timeToLive[i] = std::max(vary(_settings.life), 0.f);
    p.x[i] = vary(_settings.source.value.x, _settings.source.variance.x);
    p.y[i] = vary(_settings.source.value.y, _settings.source.variance.y);
    p.startX[i] = emitter.x;
    p.startY[i] = emitter.y;

    const ColorF start = vary(_settings.startColor);
    const ColorF end = vary(_settings.endColor);
    p.rChange[i] = changePerSecond(p.r[i] = start.r, end.r, life);
    p.gChange[i] = changePerSecond(p.g[i] = start.g, end.g, life);
    p.bChange[i] = changePerSecond(p.b[i] = start.b, end.b, life);
    p.aChange[i] = changePerSecond(p.a[i] = start.a, end.a, life);

    p.size[i] = std::max(vary(_settings.startSize), 0.f);
    // Only the value is compared, so a variance on the end size has no effect while the size is
    // kept.
    const bool keepsSize = _settings.endSize.value == ParticleSettings::kAsAtStart;
    p.sizeChange[i] = keepsSize ? 0 : changePerSecond(p.size[i], std::max(vary(_settings.endSize), 0.f), life);
    p.rotation[i] = vary(_settings.startSpin);
    p.rotationChange[i] = changePerSecond(p.rotation[i], vary(_settings.endSpin), life);
    launch(i);
}

// Comes last in a birth: it reads the life and adjusts the rotation that bear has set.
void ParticleSystem::launch(int i) {
    ParticleArrays& p = _particles;
    const float degrees = vary(_settings.angle);
    p.angle[i] = toRadians(degrees);
    if (_settings.motion == ParticleMotion::Radius) {
        p.angularSpeed[i] = toRadians(vary(_settings.angularSpeed));
        p.radius[i] = vary(_settings.startRadius);
        const bool keepsRadius = _settings.endRadius.value == ParticleSettings::kAsAtStart;
        p.radiusChange[i] = keepsRadius ? 0 : changePerSecond(p.radius[i], vary(_settings.endRadius), p.timeToLive[i]);
        // The fields for speed and acceleration keep old values here, which moveParticles does not
        // read in this motion.
        return;
    }
    const float speed = vary(_settings.speed);
    p.directionX[i] = std::cos(p.angle[i]) * speed;
    p.directionY[i] = std::sin(p.angle[i]) * speed;
    p.radialAcceleration[i] = vary(_settings.radialAcceleration);
    p.tangentialAcceleration[i] = vary(_settings.tangentialAcceleration);
    // Angles run counter-clockwise and rotation clockwise, hence the minus: an angle of 90 with no
    // spin gives -90. This happens once, at birth, and does not follow later turns of the path.
    if (_settings.rotationFollowsDirection)
        p.rotation[i] -= degrees;
}

bool ParticleSystem::removeDeadParticles() {
    const int before = _particleCount;
    for (int i = 0; i < _particleCount;) {
        if (_particles.timeToLive[i] > 0) {
            ++i;
            continue;
        }
        // Closes the gap with the last living particle. With 5 particles and number 1 dead, number
        // 4 moves to place 1 and 4 remain. The index stays, because the one moved in may be dead
        // too. The order of particles is not kept.
        copyParticle(--_particleCount, i);
        if (_batch)
            _batch->disableParticle(_atlasIndex + _particleCount);
    }
    // A system that had no particles before this call has not finished, but perhaps not yet begun,
    // so it stays.
    if (!_removesOnFinish || before == 0 || _particleCount > 0)
        return true;
    setUpdating(false);
    removeFromParent();
    return false;
}

void ParticleSystem::moveParticles(float seconds, Vec2 wind) {
    ParticleArrays& p = _particles;
    if (_settings.motion == ParticleMotion::Radius) {
        advance(p.angle, p.angularSpeed, _particleCount, seconds);
        advance(p.radius, p.radiusChange, _particleCount, seconds);
        for (int i = 0; i < _particleCount; ++i) {
            // Computed afresh from angle and radius, which replaces the offset drawn at birth. The
            // minus puts angle 0 with radius 10 at (-10, 0).
            p.x[i] = -std::cos(p.angle[i]) * p.radius[i];
            p.y[i] = -std::sin(p.angle[i]) * p.radius[i] * _settings.yFlip;
        }
        return;
    }
    for (int i = 0; i < _particleCount; ++i) {
        const Vec2 outward = Vec2(p.x[i], p.y[i]).normalized();
        // The tangential part pushes along the outward direction turned a quarter
        // counter-clockwise.
        const Vec2 acceleration = outward * p.radialAcceleration[i] +
                                  Vec2(-outward.y, outward.x) * p.tangentialAcceleration[i] + _settings.gravity + wind;
        p.directionX[i] += acceleration.x * seconds;
        p.directionY[i] += acceleration.y * seconds;
    }
    // Uses the velocity just updated above, so acceleration already counts in this step.
    advance(p.x, p.directionX, _particleCount, seconds * _settings.yFlip);
    advance(p.y, p.directionY, _particleCount, seconds * _settings.yFlip);
}

void ParticleSystem::age(float seconds) {
    ParticleArrays& p = _particles;
    advance(p.r, p.rChange, _particleCount, seconds);
    advance(p.g, p.gChange, _particleCount, seconds);
    advance(p.b, p.bChange, _particleCount, seconds);
    advance(p.a, p.aChange, _particleCount, seconds);
    advance(p.size, p.sizeChange, _particleCount, seconds);
    advance(p.rotation, p.rotationChange, _particleCount, seconds);
}

Vec2 ParticleSystem::emitterPosition() const {
    if (_settings.space == ParticleSpace::World)
        return toWorld({});
    return _settings.space == ParticleSpace::Parent ? position() : Vec2();
}

std::vector<Vec2> ParticleSystem::drawnPositions() const {
    const Affine toNode = _settings.space == ParticleSpace::World ? transformToWorld().inverted() : Affine();
    // Undoes the emitter's own movement. In Parent space, a particle born when the system stood at
    // x = 100 is drawn 30 to the left once the system is at 130. In a batch the quads are drawn
    // with the batch's transform, so the system's position is added.
    const Vec2 shift = (_batch ? position() : Vec2()) - toNode.apply(emitterPosition());
    std::vector<Vec2> positions;
    positions.reserve(static_cast<std::size_t>(_particleCount));
    for (int i = 0; i < _particleCount; ++i) {
        const Vec2 birthplace = toNode.apply(Vec2(_particles.startX[i], _particles.startY[i]));
        positions.push_back(Vec2(_particles.x[i], _particles.y[i]) + birthplace + shift);
    }
    return positions;
}

} // namespace engine
