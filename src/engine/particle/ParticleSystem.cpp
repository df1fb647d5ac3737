// Setting a system up, and its state. The simulation is in ParticleSimulation.cpp.
#include "engine/particle/ParticleSystem.h"

#include "engine/core/Options.h"
#include "engine/particle/ParticleBatch.h"
#include "engine/render/SpriteFrameCache.h"

#include <algorithm>

namespace engine {
namespace {

/// Dimmed particles add light from here down, so that they fade away instead of turning black.
constexpr int kHighestAdditiveOpacity = 99;

using Arrays = ParticleArrays;
// Both reset and copy walk this list. An array missing here would stay empty when places are
// allotted, and would keep a dead particle's value when another moves in.
constexpr std::vector<float> Arrays::*kFloatArrays[] = {
    &Arrays::x,
    &Arrays::y,
    &Arrays::startX,
    &Arrays::startY,
    &Arrays::r,
    &Arrays::g,
    &Arrays::b,
    &Arrays::a,
    &Arrays::rChange,
    &Arrays::gChange,
    &Arrays::bChange,
    &Arrays::aChange,
    &Arrays::size,
    &Arrays::sizeChange,
    &Arrays::rotation,
    &Arrays::rotationChange,
    &Arrays::timeToLive,
    &Arrays::directionX,
    &Arrays::directionY,
    &Arrays::radialAcceleration,
    &Arrays::tangentialAcceleration,
    &Arrays::angle,
    &Arrays::angularSpeed,
    &Arrays::radius,
    &Arrays::radiusChange,
};

// Scales the variance too, so the spread shrinks along with the colour: 1 give or take 0.2 becomes
// 0.5 give or take 0.1 at half share. Alpha is kept.
Varied<ColorF> dimmed(const Varied<ColorF>& color, float share) {
    const auto dim = [share](ColorF full) { return ColorF{full.r * share, full.g * share, full.b * share, full.a}; };
    return {dim(color.value), dim(color.variance)};
}

} // namespace

void ParticleArrays::reset(int count) {
    for (const auto array : kFloatArrays)
        (this->*array).assign(static_cast<std::size_t>(count), 0);
}

void ParticleArrays::copy(int from, int to) {
    for (const auto array : kFloatArrays)
        (this->*array)[to] = (this->*array)[from];
}

ParticleSystem::ParticleSystem() = default;

ParticleSystem::~ParticleSystem() = default;

bool ParticleSystem::initWithTotalParticles(int count) {
    // Refuses before anything is changed, so a failed call leaves the system as it was.
    if (count < 0 || count > kMostParticles)
        return false;
    _settings = {};
    _fullLook.reset();
    allocate(count);
    return true;
}

bool ParticleSystem::initWithDescription(const ParticleDescription& description) {
    if (!initWithTotalParticles(description.totalParticles))
        return false;
    // Must follow the call above, which puts the settings back to their defaults. An image that is
    // not found does not make this fail; the system just keeps the texture it had.
    _settings = description.settings;
    if (!description.image.empty())
        if (const auto frame = spriteFrames().frameOrImage(description.image))
            setFrame(*frame);
    return true;
}

// Cuts a count to the range where initWithTotalParticles refuses it. With 100 particles and a life
// of 4 the new rate is 25 per second.
void ParticleSystem::setTotalParticles(int count) {
    allocate(std::clamp(count, 0, kMostParticles));
    if (!options().particlesKeepEmissionRate && _settings.life.value > 0)
        _settings.emissionRate = static_cast<float>(_totalParticles) / _settings.life.value;
}

// All living particles are lost. The batch deals out its slices before restart, which clears this
// system's slice and would otherwise reach for the new total in the old layout.
void ParticleSystem::allocate(int count) {
    _totalParticles = count;
    _particles.reset(count);
    if (_batch)
        _batch->arrangeQuads();
    restart();
}

// Living particles carry on until their time is up; only births end.
void ParticleSystem::stopEmitting() {
    _active = false;
    _elapsed = _settings.duration;
    _emitCounter = 0;
}

void ParticleSystem::restart() {
    _active = true;
    _elapsed = 0;
    _emitCounter = 0;
    // The arrays keep their old values; a count of 0 is enough to free every place, as a birth
    // overwrites what its motion uses.
    _particleCount = 0;
    if (_batch)
        std::ranges::fill(_batch->quadsOf(*this), Quad{});
}

void ParticleSystem::setTexture(Texture* texture) {
    _texture = texture;
}

void ParticleSystem::setTextureWithRect(Texture* texture, Rect, bool, Vec2, Size) {
    _texture = texture;
}

void ParticleSystem::setFrame(const SpriteFrame& frame) {
    setTextureWithRect(frame.texture(), frame.rect(), frame.isRotated(), frame.offset(), frame.untrimmedSize());
}

void ParticleSystem::setBatchNode(ParticleBatch* batch) {
    _batch = batch;
}

void ParticleSystem::setVisible(bool visible) {
    // Setting the same state again must not restart a running system.
    if (visible == isVisible())
        return;
    Node::setVisible(visible);
    if (!options().particlesRestartWhenShown)
        return;
    if (visible)
        restart();
    else
        stopEmitting();
}

void ParticleSystem::onEnterStage() {
    setUpdating(true);
}

void ParticleSystem::onShownColorChanged() {
    if (!options().particlesFollowOpacity)
        return;
    // Saved once, before the first dimming, so that each change starts from the full colours.
    // Going from 128 to 255 brings them back instead of dimming the dimmed.
    if (!_fullLook)
        _fullLook = {_settings.startColor, _settings.endColor, _settings.blend};
    const float share = static_cast<float>(shownOpacity()) / 255;
    // Colours are read at birth, so particles already alive keep theirs, while the blend below
    // changes for all at once.
    _settings.startColor = dimmed(_fullLook->startColor, share);
    _settings.endColor = dimmed(_fullLook->endColor, share);
    _settings.blend = shownOpacity() <= kHighestAdditiveOpacity ? Blend::additive() : _fullLook->blend;
}

} // namespace engine
