/*
 * Turns the words of a particle description, from a file of one line or from a dictionary, into
 * settings. Both readers pass readWhole a callback that gathers the properties; it takes the known
 * keys, refuses whatever is left over, and turns a format error into one log line and an empty
 * result. A caller that uses takeParticleDescription directly gets the exception instead and has
 * to deal with the image and the leftovers itself. Most keys that are absent leave the default of
 * their setting in place.
 */
#include "engine/particle/ParticleSettings.h"

#include "engine/layout/TextFormat.h"
#include "engine/particle/ParticleSystem.h"

namespace engine {
namespace {

using format::Properties;
using format::Value;

// Stands in for a count that the description leaves out.
constexpr int kUsualCount = 50;

/// Reads "A" or "A~B" into `target`; false when the line does not have it.
template <class T, class Read>
bool takeVaried(Properties& properties, std::string_view key, Varied<T>& target, Read read) {
    const auto value = properties.take(key);
    if (!value)
        return false;
    const auto parts = value->split('~');
    if (parts.size() > 2)
        value->reject("A or A~B");
    target.value = read(parts[0], false);
    // "16~4" gives the value 16 and the variance 4, thus 12 to 20. A plain "16" leaves the
    // variance that the target already had.
    if (parts.size() == 2)
        target.variance = read(parts[1], true);
    return true;
}

bool takeVaried(Properties& properties, std::string_view key, Varied<float>& target) {
    return takeVaried(properties, key, target, [](const Value& value, bool) { return value.number(); });
}

bool takeVaried(Properties& properties, std::string_view key, Varied<ColorF>& target) {
    return takeVaried(properties, key, target, [](const Value& value, bool isVariance) {
        ColorF color = ColorF::from(value.color());
        // An alpha that is left out is opaque in a colour, but must not vary by the whole range.
        if (isVariance && value.text.size() < std::string_view("#rrggbbaa").size())
            color.a = 0;
        return color;
    });
}

void takeMotion(Properties& properties, ParticleSettings& settings) {
    if (const auto spread = properties.take("spread"))
        settings.source.variance = spread->pair();
    if (const auto gravity = properties.take("gravity"))
        settings.gravity = gravity->pair();
    takeVaried(properties, "angle", settings.angle);
    takeVaried(properties, "speed", settings.speed);
    takeVaried(properties, "radial", settings.radialAcceleration);
    takeVaried(properties, "tangential", settings.tangentialAcceleration);

    // Both results are stored first because || stops at the first true operand: a call behind it
    // would be skipped, and its key would stay untaken and its setting unread. Any one of the
    // three keys switches to radius motion.
    const bool startsOut = takeVaried(properties, "startRadius", settings.startRadius);
    const bool endsOut = takeVaried(properties, "endRadius", settings.endRadius);
    if (takeVaried(properties, "orbit", settings.angularSpeed) || startsOut || endsOut)
        settings.motion = ParticleMotion::Radius;

    const auto space = properties.take("space");
    // A description without this key gets Node, although a fresh ParticleSettings says World.
    settings.space =
        !space
            ? ParticleSpace::Node
            : space->choice<ParticleSpace>(
                  {{"world", ParticleSpace::World}, {"parent", ParticleSpace::Parent}, {"node", ParticleSpace::Node}});
}

void takeLook(Properties& properties, ParticleSettings& settings) {
    takeVaried(properties, "startSize", settings.startSize);
    takeVaried(properties, "endSize", settings.endSize);
    takeVaried(properties, "startSpin", settings.startSpin);
    // There is no mark for "as at the start" here: with a start spin of 90 and no end spin, the
    // particle turns back to 0 over its life.
    takeVaried(properties, "endSpin", settings.endSpin);
    settings.rotationFollowsDirection = properties.takeFlag("aligned");
    takeVaried(properties, "startColor", settings.startColor);
    // The copy includes the variance, and start and end are still drawn separately at birth, so a
    // varied colour can drift even without an end colour.
    if (!takeVaried(properties, "endColor", settings.endColor))
        settings.endColor = settings.startColor;
    if (const auto blend = properties.take("blend"))
        settings.blend = blend->blend();
}

template <class MakeProperties>
std::optional<ParticleDescription> readWhole(const std::string& source, MakeProperties makeProperties) {
    try {
        // Runs inside the try, so that mistakes found while gathering the words are reported in
        // the same way as those in the values.
        Properties properties = makeProperties();
        ParticleDescription description = takeParticleDescription(properties);
        if (const auto image = properties.take("image"))
            description.image = image->fileName();
        // Has to come after the image is taken, or the image would count as a leftover.
        properties.expectAllTaken();
        return description;
    } catch (const format::FormatError& error) {
        format::report(source, error);
        return std::nullopt;
    }
}

} // namespace

ParticleDescription takeParticleDescription(Properties& properties) {
    ParticleDescription description;
    description.totalParticles = kUsualCount;
    if (const auto count = properties.take("count")) {
        description.totalParticles = count->integer();
        if (description.totalParticles < 0 || description.totalParticles > ParticleSystem::kMostParticles)
            count->fail("out of range");
    }

    ParticleSettings& settings = description.settings;
    takeVaried(properties, "life", settings.life);
    // Births then keep pace with deaths: 50 particles that live 2 seconds need 25 births per
    // second. Count and life must be known by now. A life of 0 gives the rate 0, and so no births
    // unless the description names a rate.
    const float steadyRate =
        settings.life.value > 0 ? static_cast<float>(description.totalParticles) / settings.life.value : 0;
    settings.emissionRate = properties.takeNumber("rate", steadyRate);
    if (const auto duration = properties.take("duration"))
        settings.duration = duration->seconds();
    takeMotion(properties, settings);
    takeLook(properties, settings);
    return description;
}

std::optional<ParticleDescription> readParticleFile(const std::string& file) {
    return readWhole(file, [&] {
        const auto lines = format::readOutline(file);
        if (lines.size() != 1 || lines.front().keyword() != "particles")
            throw format::FormatError{0, "expected one line that starts with 'particles'"};
        const format::Line& line = lines.front();
        line.expectNoChildren();
        // The image stands second on the line and has no key; it is given one here, so that
        // readWhole finds it just as it does in a dictionary.
        const format::Word image{"image", line.argument(1, "an image")};
        Properties properties(line.wordsFrom(2));
        properties.add({&image, 1});
        return properties;
    });
}

std::optional<ParticleDescription> readParticleDictionary(const ParticleDictionary& dictionary) {
    return readWhole("particle dictionary", [&] {
        std::vector<format::Word> words;
        // Without lines to count, each entry is numbered from 1 in the order of the keys.
        for (const auto& [key, text] : dictionary)
            words.push_back({key, {text, static_cast<int>(words.size()) + 1}});
        return Properties(words);
    });
}

} // namespace engine
