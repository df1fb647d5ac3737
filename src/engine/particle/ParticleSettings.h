// What a particle system emits, and how its particles move and change.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/Blend.h"

#include <map>
#include <optional>
#include <string>

namespace engine {

namespace format {
class Properties;
}

/// Each particle gets `value`, give or take up to `variance`.
template <class T>
struct Varied {
    T value{};
    T variance{};
};

/// What living particles stay put in when their system moves.
enum class ParticleSpace { World = 0, Parent = 1, Node = 2 };

enum class ParticleMotion { Gravity, Radius };

struct ParticleSettings {
    static constexpr float kForever = -1;
    /// As an end size or an end radius.
    static constexpr float kAsAtStart = -1;

    /// Births per second.
    float emissionRate = 0;
    float duration = kForever;
    Varied<float> life{1};
    Varied<Vec2> source;
    ParticleSpace space = ParticleSpace::World;
    /// Degrees, counter-clockwise from the right.
    Varied<float> angle{90};

    ParticleMotion motion = ParticleMotion::Gravity;
    Varied<float> speed;
    Vec2 gravity;
    Varied<float> radialAcceleration;
    Varied<float> tangentialAcceleration;
    Varied<float> startRadius;
    Varied<float> endRadius{kAsAtStart};
    /// Degrees per second.
    Varied<float> angularSpeed;
    /// -1 mirrors the motion.
    float yFlip = 1;

    Varied<float> startSize{16};
    Varied<float> endSize{kAsAtStart};
    /// Degrees, clockwise.
    Varied<float> startSpin;
    Varied<float> endSpin;
    bool rotationFollowsDirection = false;
    Varied<ColorF> startColor{{}, {0, 0, 0, 0}};
    Varied<ColorF> endColor{{}, {0, 0, 0, 0}};

    Blend blend;
    /// Whether the drawn colour is multiplied by the particle's alpha, as the usual blending needs.
    bool opacityModifiesColor = true;
};

/// A whole system as a layout or a particle file describes it (docs/layout-format.md).
struct ParticleDescription {
    int totalParticles = 0;
    ParticleSettings settings;
    /// A frame or a file; may be empty.
    std::string image;
};

/// The words of a particle file, by key.
using ParticleDictionary = std::map<std::string, std::string>;

/// Nothing, after one log line, when there is a mistake.
std::optional<ParticleDescription> readParticleFile(const std::string& file);
std::optional<ParticleDescription> readParticleDictionary(const ParticleDictionary& dictionary);
/// Takes the particle properties, all but the image, from a line. Throws `format::FormatError`.
ParticleDescription takeParticleDescription(format::Properties& properties);

} // namespace engine
