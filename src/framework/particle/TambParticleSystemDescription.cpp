/*
 * Builds a particle system from a JSON description. A file is read into text, the text is parsed,
 * the arrays are sized, and then the emitter, colours and curves are read into the settings and
 * members. The total of particles has to be set before the emitter is read, because the emission
 * rate is computed from it. Picture names are only recorded here; `createTambParticle` loads them.
 */
#include "framework/particle/TambParticleSystem.h"

#include "engine/file/Files.h"

#include <algorithm>

using namespace engine;
using json11::Json;

namespace {

/// Keeps some slots free, so that the emission never has to wait for a death.
constexpr double kEmissionShare = 0.85;
// The distance that the place on the wind curve moves during one `windCycle`.
constexpr float kWindCurveLength = 100;

// An absent key reads as 0, so a value without its variance key does not vary.
Varied<float> readVaried(const Json& description, const char* valueKey, const char* varianceKey) {
    return {description[valueKey].float_value(), description[varianceKey].float_value()};
}

Vec2 readPair(const Json& description, const char* xKey, const char* yKey) {
    return {description[xKey].float_value(), description[yKey].float_value()};
}

/// Descriptions give blend factors as the numbers that OpenGL has for them.
BlendFactor blendFactor(int number, BlendFactor fallback) {
    using enum BlendFactor;
    constexpr std::pair<int, BlendFactor> kFactors[] = {
        {0, Zero},
        {1, One},
        {768, SourceColor},
        {769, OneMinusSourceColor},
        {770, SourceAlpha},
        {771, OneMinusSourceAlpha},
        {772, DestinationAlpha},
        {773, OneMinusDestinationAlpha},
        {774, DestinationColor},
        {775, OneMinusDestinationColor},
    };
    for (const auto& [known, factor] : kFactors)
        if (known == number)
            return factor;
    // Reached only for numbers outside the table. An absent key reads as 0, which is in it, and so
    // gives `Zero`.
    return fallback;
}

ParticleSpace spaceOf(int positionType) {
    // Any number other than 1 and 2, and also an absent key, means `World`.
    return positionType == 1 ? ParticleSpace::Parent : positionType == 2 ? ParticleSpace::Node : ParticleSpace::World;
}

void readColors(const Json& description, ParticleSettings& settings) {
    struct Channel {
        float ColorF::*member;
        const char* name;
    };
    constexpr Channel kChannels[] = {
        {&ColorF::r, "Red"}, {&ColorF::g, "Green"}, {&ColorF::b, "Blue"}, {&ColorF::a, "Alpha"}};
    for (const auto& [member, name] : kChannels) {
        // Joins prefix and channel: "startColor" and "Red" read the key "startColorRed".
        const auto read = [&description, name = name](const std::string& prefix) {
            return description[prefix + name].float_value();
        };
        settings.startColor.value.*member = read("startColor");
        settings.startColor.variance.*member = read("startColorVariance");
        settings.endColor.value.*member = read("finishColor");
        settings.endColor.variance.*member = read("finishColorVariance");
    }

    const Blend normal = Blend::normal();
    settings.blend = {blendFactor(description["blendFuncSource"].int_value(), normal.source),
                      blendFactor(description["blendFuncDestination"].int_value(), normal.destination)};
    // Must follow the blend. A `SourceAlpha` factor already multiplies the colour by alpha while
    // blending, so `colorOf` must not do it a second time.
    settings.opacityModifiesColor = settings.blend.source != BlendFactor::SourceAlpha;
}

} // namespace

Ref<TambParticleSystem> TambParticleSystem::createWithJsonString(const std::string& text) {
    const auto system = make<TambParticleSystem>();
    return system->initWithJsonString(text) ? system : nullptr;
}

Ref<TambParticleSystem> TambParticleSystem::createWithJsonFile(const std::string& path) {
    const auto system = make<TambParticleSystem>();
    return system->initWithJsonFile(path) ? system : nullptr;
}

bool TambParticleSystem::initWithJsonFile(const std::string& path) {
    return initWithJsonString(files().read(path).value_or(""));
}

bool TambParticleSystem::initWithJsonString(const std::string& text) {
    std::string error;
    const Json description = Json::parse(text, error);
    // The parse error is tested first, so bad text leaves the arrays alone. The call is virtual:
    // for a `TambParticleSystemQuad` it also sets up quads, indices and buffers.
    if (!error.empty() || !initWithTotalParticles(description["maxParticles"].int_value()))
        return false;

    readEmitter(description);
    readColors(description, _settings);
    readShaping(description);
    _pictures = {description["sorn_spriteFrameName"].string_value(), description["sorn_imagePath"].string_value(),
                 description["sorn_minIndex"].int_value(), description["sorn_maxIndex"].int_value()};
    return true;
}

void TambParticleSystem::readEmitter(const Json& description) {
    ParticleSettings& s = _settings;
    // Systems described in JSON take this motion, so their particles are started by `launch` and
    // not by `orbit`.
    s.motion = ParticleMotion::Gravity;
    s.space = spaceOf(description["positionType"].int_value());
    s.duration = description["duration"].float_value();
    s.angle = readVaried(description, "angle", "angleVariance");
    // Only the spread is read; the centre of the source keeps the value it has.
    s.source.variance = readPair(description, "sourcePositionVariancex", "sourcePositionVariancey");
    s.gravity = readPair(description, "gravityx", "gravityy");
    s.speed = readVaried(description, "speed", "speedVariance");
    s.radialAcceleration = readVaried(description, "radialAcceleration", "radialAccelVariance");
    s.tangentialAcceleration = readVaried(description, "tangentialAcceleration", "tangentialAccelVariance");
    s.startSpin = readVaried(description, "rotationStart", "rotationStartVariance");
    s.endSpin = readVaried(description, "rotationEnd", "rotationEndVariance");
    s.rotationFollowsDirection = description["rotationIsDir"].bool_value();
    s.life = readVaried(description, "particleLifespan", "particleLifespanVariance");
    // 100 particles with a life of 2 seconds give 42.5 births a second, so about 85 live at once
    // and 15 slots stay free. A life of 0 would divide by zero and gives rate 0, so nothing is
    // emitted.
    s.emissionRate =
        s.life.value > 0 ? static_cast<float>(static_cast<float>(totalParticles()) / s.life.value * kEmissionShare) : 0;
}

void TambParticleSystem::readShaping(const Json& description) {
    _width = {readVaried(description, "startParticleSizeWidth", "startParticleSizeWidthVariance"),
              readVaried(description, "finishParticleSizeWidth", "finishParticleSizeWidthVariance")};
    _height = {readVaried(description, "startParticleSizeHeight", "startParticleSizeHeightVariance"),
               readVaried(description, "finishParticleSizeHeight", "finishParticleSizeHeightVariance")};
    // An absent law leaves an empty curve, which these four read through `shareAt` as an even
    // change.
    _widthLaw = TambCurve(description["sizeWidthChangeLaw"]);
    _heightLaw = TambCurve(description["sizeHeightChangeLaw"]);
    _spinLaw = TambCurve(description["spinChangeLaw"]);
    _alphaLaw = TambCurve(description["colorAChangeLaw"]);
    // These are read through `at` instead, so an absent curve means no drift along that axis.
    _speedX = TambCurve(description["speedXOffset"]);
    _speedY = TambCurve(description["speedYOffset"]);
    _speedZ = TambCurve(description["speedZOffset"]);
    _depthVariance = description["sourcePositionVariancez"].float_value();
    _depthSpeedRange = description["maxSpeendZOffset"].float_value();
    // Read as a whole number. -1 is `kFramesOverLife`; an absent key gives 0, and a particle then
    // keeps the frame it was born with.
    _frameRate = static_cast<float>(description["frameRate"].int_value());

    _maxWind = readPair(description, "maxWindX", "maxWindY");
    _windCurve = TambCurve(description["windOffset"]);
    const float cycle = description["windCycle"].float_value();
    _windTime = 0;
    // A cycle of 5 seconds moves 20 samples a second. The lower bound keeps a tiny cycle from
    // giving an enormous speed. Without a cycle the place stays at 0, and the wind blows steadily
    // with the first sample's strength.
    _windSpeed = cycle > 0 ? kWindCurveLength / std::max(cycle, kFrameSeconds) : 0;
}
