/*
 * Gives new particles their starting values. `addParticles` cuts the request to the free slots,
 * claims them behind the living particles and hands that range to a `Births`, which writes the
 * engine's arrays and the expansion alike. Life is drawn first, because later steps divide changes
 * by it to get rates. The shaping step afterwards reads the start values and whole-life changes
 * stored here.
 */
#include "framework/particle/TambParticleSystem.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <ranges>

using namespace engine;

/// Fills the slots of one batch of new particles, property by property, from one cheap stream of random values.
class TambParticleSystem::Births {
public:
    // `first` is included and `end` is not. The members refer to the system's own arrays, so those
    // must not be resized while an instance is in use.
    Births(TambParticleSystem& system, int first, int end)
        : _system(system), _settings(system._settings), _base(system._particles), _extra(system._expansion),
          _slots(first, end) {}

    void fill() {
        giveLife();
        place();
        colour();
        size();
        spin();
        if (_settings.motion == ParticleMotion::Gravity)
            launch();
        else
            orbit();
    }

private:
    /// From -1 up to, but without, 1.
    float draw() {
        // Unsigned arithmetic wraps without error. The low 15 bits become the result: 0 gives -1,
        // 16384 gives 0 and 32767 gives about 0.99994.
        _seed = _seed * 134775813U + 1;
        return static_cast<float>(_seed & 0x7FFFU) / 16384 - 1;
    }

    float draw(Varied<float> range) { return range.value + range.variance * draw(); }

    /// A particle without life is removed by the update that bears it, so its rates are never used.
    float perSecond(float change, int slot) const {
        // A change of 100 over a life of 4 seconds gives 25 per second.
        return _base.timeToLive[slot] > 0 ? change / _base.timeToLive[slot] : 0;
    }

    void giveLife() {
        for (const int i : _slots) {
            // The drawn life is kept twice, since `timeToLive` counts down and `frameOf` needs the
            // difference to know the age.
            _extra.lifeAtBirth[i] = _base.timeToLive[i] = std::max(0.0f, draw(_settings.life));
            _extra.lifePercent[i] = 0;
            _extra.lifePercentRate[i] = perSecond(100, i);
        }
        const int frames = _system._frameCount;
        for (const int i : _slots) {
            // A draw of exactly -1 would give `frames` itself, one past the last, and goes to
            // frame 0 instead. With 4 frames, a draw of -0.6 gives frame 2.
            const int frame = static_cast<int>(static_cast<float>(frames) * std::abs(draw()));
            _extra.frameIndex[i] = _extra.frameStart[i] = frame < frames ? frame : 0;
        }
    }

    void place() {
        const Varied<Vec2>& source = _settings.source;
        for (const int i : _slots)
            _base.x[i] = draw({source.value.x, source.variance.x});
        for (const int i : _slots)
            _base.y[i] = draw({source.value.y, source.variance.y});
        const Vec2 emitter = _system.emitterPosition();
        for (const int i : _slots) {
            _extra.depth[i] = _system._depthVariance * draw();
            _extra.depthSpeed[i] = _system._depthSpeedRange * draw();
            _base.startX[i] = emitter.x;
            _base.startY[i] = emitter.y;
        }
    }

    void colour() {
        struct Channel {
            float ColorF::*member;
            std::vector<float>& value;
            std::vector<float>& change;
        };
        const Channel channels[] = {{&ColorF::r, _base.r, _base.rChange},
                                    {&ColorF::g, _base.g, _base.gChange},
                                    {&ColorF::b, _base.b, _base.bChange},
                                    {&ColorF::a, _base.a, _base.aChange}};
        const auto drawChannel = [this](const Varied<ColorF>& color, float ColorF::*member) {
            // Clamped before the change is taken: value 0.9 with variance 0.3 may draw 1.2, which
            // counts as 1.
            return std::clamp(draw({color.value.*member, color.variance.*member}), 0.0f, 1.0f);
        };

        for (const Channel& channel : channels)
            for (const int i : _slots)
                channel.value[i] = drawChannel(_settings.startColor, channel.member);
        // Needs the start values of the loop above. Until the next loop, the result is the change
        // over the whole life.
        for (const Channel& channel : channels)
            for (const int i : _slots)
                channel.change[i] = drawChannel(_settings.endColor, channel.member) - channel.value[i];
        for (const int i : _slots) {
            // Alpha's whole-life change must be saved before the division below. A change of -1
            // over 2 seconds leaves -1 here, for the curve to scale, and -0.5 in `aChange`.
            _extra.alphaStart[i] = _base.a[i];
            _extra.alphaChange[i] = _base.aChange[i];
            for (const Channel& channel : channels)
                channel.change[i] = perSecond(channel.change[i], i);
        }
    }

    void size() {
        for (const int i : _slots) {
            _extra.widthStart[i] = _extra.width[i] = std::max(0.0f, draw(_system._width.start));
            _extra.heightStart[i] = _extra.height[i] = std::max(0.0f, draw(_system._height.start));
        }
        const auto drawChange = [this](float start, Varied<float> end) {
            // With start 20, end `kAsAtStart` and variance 5, the change lies between -5 and 5. An
            // end below 0 counts as 0, so the change is at least minus the start.
            return std::max(0.0f, draw({end.value == kAsAtStart ? start : end.value, end.variance})) - start;
        };
        for (const int i : _slots)
            _extra.widthChange[i] = drawChange(_extra.widthStart[i], _system._width.end);
        for (const int i : _slots)
            _extra.heightChange[i] = drawChange(_extra.heightStart[i], _system._height.end);
    }

    void spin() {
        for (const int i : _slots)
            _extra.spinStart[i] = _base.rotation[i] = draw(_settings.startSpin);
        const Varied<float> end = _settings.endSpin;
        // Not clamped, as angles may be negative: start 90 and end 30 give -60.
        for (const int i : _slots)
            _extra.spinChange[i] = end.value == kAsAtStart ? end.variance * draw() : draw(end) - _base.rotation[i];
    }

    void launch() {
        for (const int i : _slots)
            _base.radialAcceleration[i] = draw(_settings.radialAcceleration);
        for (const int i : _slots)
            _base.tangentialAcceleration[i] = draw(_settings.tangentialAcceleration);
        for (const int i : _slots) {
            const float angle = toRadians(draw(_settings.angle));
            const Vec2 direction = Vec2{std::cos(angle), std::sin(angle)} * draw(_settings.speed);
            _base.directionX[i] = direction.x;
            _base.directionY[i] = direction.y;
            // Replaces the rotation that `spin` drew. The heading is subtracted because
            // `updateParticleQuads` negates the rotation: a heading of 90 degrees with no start
            // spin stores -90 and is drawn turned by 90.
            if (_settings.rotationFollowsDirection)
                _extra.spinStart[i] = _base.rotation[i] = draw(_settings.startSpin) - toDegrees(direction.angle());
        }
    }

    void orbit() {
        const bool keepsRadius = _settings.endRadius.value == ParticleSettings::kAsAtStart;
        for (const int i : _slots) {
            _base.radius[i] = draw(_settings.startRadius);
            _base.angle[i] = toRadians(draw(_settings.angle));
            _base.angularSpeed[i] = toRadians(draw(_settings.angularSpeed));
            // From radius 10 to 50 over 4 seconds is 10 per second.
            _base.radiusChange[i] = keepsRadius ? 0 : perSecond(draw(_settings.endRadius) - _base.radius[i], i);
        }
    }

    TambParticleSystem& _system;
    const ParticleSettings& _settings;
    ParticleArrays& _base;
    TambParticleDataExpansion& _extra;
    std::ranges::iota_view<int, int> _slots;
    // Taken from the engine's generator once per batch; the draws then advance this copy alone.
    uint32_t _seed = static_cast<uint32_t>(rng().nonNegative());
};

void TambParticleSystem::addParticles(int count) {
    // With 100 slots, 95 living particles and 10 requested, 5 are born. A full system gives 0 and
    // returns below.
    count = std::min(count, totalParticles() - _particleCount);
    if (isEmissionPaused() || count <= 0)
        return;
    _particleCount += count;
    Births(*this, _particleCount - count, _particleCount).fill();
}
