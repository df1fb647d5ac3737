/*
 * Advances a particle system whose size, opacity, spin and drift follow curves over each
 * particle's life. `update` emits, ages, drops the dead, moves the rest and then has the quads
 * rewritten. Ageing must precede the later steps, since they look up their curves by the
 * percentage that it writes. The expansion arrays run parallel to the engine's, so a resize or a
 * slot copy is done on both.
 */
#include "framework/particle/TambParticleSystem.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kWholeLife = 100;

} // namespace

template <class Visit>
void TambParticleDataExpansion::forEachArray(Visit visit) {
    // These share one element type and so fit one list; the two integer arrays follow apart. An
    // array missing here would be neither sized nor copied.
    for (auto* array :
         {&alphaStart, &alphaChange, &width, &widthStart, &widthChange, &height, &heightStart, &heightChange,
          &spinStart, &spinChange, &lifePercentRate, &lifePercent, &lifeAtBirth, &depth, &depthSpeed})
        visit(*array);
    visit(frameIndex);
    visit(frameStart);
}

bool TambParticleDataExpansion::init(int count) {
    if (count < 0 || count > ParticleSystem::kMostParticles)
        return false;
    forEachArray([count](auto& array) { array.resize(count); });
    return true;
}

void TambParticleDataExpansion::copy(int from, int to) {
    forEachArray([from, to](auto& array) { array[to] = array[from]; });
}

TambCurve::TambCurve(const json11::Json& samples) {
    for (const json11::Json& sample : samples.array_items())
        _samples.push_back(sample.float_value());
}

float TambCurve::at(int index) const {
    // With 101 samples, index 150 reads sample 100 and index -3 reads sample 0.
    return _samples.empty() ? 0 : _samples[std::clamp(index, 0, static_cast<int>(_samples.size()) - 1)];
}

float TambCurve::shareAt(int percent) const {
    // At 25 percent a sample of 80 gives 0.8, and an empty curve gives 0.25.
    return static_cast<float>((_samples.empty() ? percent : static_cast<double>(at(percent))) * 0.01);
}

bool TambParticleSystem::initWithTotalParticles(int count) {
    // The engine's arrays first: a count that they refuse must leave those of the living particles as they are.
    if (!ParticleSystem::initWithTotalParticles(count))
        return false;
    // Emptied first, so that no value of an earlier particle outlives the resize.
    _expansion.release();
    return _expansion.init(count);
}

void TambParticleSystem::setTotalParticles(int count) {
    ParticleSystem::setTotalParticles(count);
    _expansion.init(totalParticles());
}

void TambParticleSystem::takeSizesFromSettings() {
    _width = _height = {_settings.startSize, _settings.endSize};
}

void TambParticleSystem::copyParticle(int from, int to) {
    ParticleSystem::copyParticle(from, to);
    _expansion.copy(from, to);
}

void TambParticleSystem::update(float seconds) {
    if (isResting())
        return;
    // Holds a reference until the end, so that a release during one of the steps cannot destroy
    // the object in use.
    const Ref<Node> alive = this;
    // Wraps at 101: from 100.5, a step of 1 leads to 0.5. While nothing is emitted, the wind stays
    // at its present strength.
    if (isActive() && _settings.emissionRate != 0)
        _windTime = std::fmod(_windTime + seconds * _windSpeed, static_cast<float>(TambCurve::kSamples));
    emit(seconds);

    age(seconds);
    if (!removeDeadParticles())
        return;
    moveParticles(seconds, currentWind());
    if (_settings.motion == ParticleMotion::Gravity)
        drift(seconds);
    shape(seconds);

    updateParticleQuads();
    if (isVisible() && !batchNode())
        postStep();
}

Vec2 TambParticleSystem::currentWind() const {
    return _maxWind * _windCurve.at(static_cast<int>(_windTime));
}

void TambParticleSystem::age(float seconds) {
    for (int i = 0; i < _particleCount; ++i) {
        _particles.timeToLive[i] -= seconds;
        float& percent = _expansion.lifePercent[i];
        percent += seconds * _expansion.lifePercentRate[i];
        // Written so that NaN becomes 0 too, which keeps the later casts to int defined.
        percent = percent > 0 ? std::min(percent, kWholeLife) : 0;
    }
}

void TambParticleSystem::drift(float seconds) {
    for (int i = 0; i < _particleCount; ++i) {
        const int percent = static_cast<int>(_expansion.lifePercent[i]);
        _particles.x[i] += _speedX.at(percent) * seconds;
        _particles.y[i] += _speedY.at(percent) * seconds;
        _expansion.depth[i] += _speedZ.at(percent) * _expansion.depthSpeed[i] * seconds;
    }
}

void TambParticleSystem::shape(float seconds) {
    ParticleArrays& p = _particles;
    TambParticleDataExpansion& e = _expansion;
    for (int i = 0; i < _particleCount; ++i) {
        const int percent = static_cast<int>(e.lifePercent[i]);
        p.r[i] += p.rChange[i] * seconds;
        p.g[i] += p.gChange[i] * seconds;
        p.b[i] += p.bChange[i] * seconds;
        // Computed afresh from the start value, so a curve may rise and fall: width 20 with change
        // -10 and share 0.5 gives 15.
        p.a[i] = e.alphaStart[i] + e.alphaChange[i] * _alphaLaw.shareAt(percent);
        e.width[i] = std::max(0.0f, e.widthStart[i] + e.widthChange[i] * _widthLaw.shareAt(percent));
        e.height[i] = std::max(0.0f, e.heightStart[i] + e.heightChange[i] * _heightLaw.shareAt(percent));
        e.frameIndex[i] = frameOf(i);
        if (!_settings.rotationFollowsDirection)
            p.rotation[i] = e.spinStart[i] + e.spinChange[i] * _spinLaw.shareAt(percent);
    }
}

int TambParticleSystem::frameOf(int particle) const {
    if (_frameCount == 0)
        return 0;
    // With 5 frames at 50 percent the advance is 2; from start frame 4 that wraps to frame 1.
    const double advance = _frameRate == kFramesOverLife
                               ? (_frameCount - 1) * std::floor(_expansion.lifePercent[particle]) / kWholeLife
                               : (_expansion.lifeAtBirth[particle] - _particles.timeToLive[particle]) * _frameRate;
    const double frame = std::fmod(_expansion.frameStart[particle] + std::trunc(advance), _frameCount);
    return frame > 0 ? static_cast<int>(frame) : 0;
}
