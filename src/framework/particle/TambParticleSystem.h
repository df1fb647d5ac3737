// A particle simulation described in JSON. To the engine's it adds separate width and height, curves over each
// particle's life, depth, wind and frame animation. It draws nothing: see TambParticleSystemQuad.
#pragma once

#include "engine/core/Json.h"
#include "engine/particle/ParticleSystem.h"

#include <string>
#include <vector>

/// The per-particle values that the engine's arrays lack, indexed like those. Changes are over the whole life.
struct TambParticleDataExpansion {
    std::vector<float> alphaStart, alphaChange;
    std::vector<float> width, widthStart, widthChange;
    std::vector<float> height, heightStart, heightChange;
    std::vector<float> spinStart, spinChange;
    std::vector<float> lifePercentRate, lifePercent, lifeAtBirth;
    std::vector<float> depth, depthSpeed;
    std::vector<int> frameIndex, frameStart;

    /// Sizes every array for `count` particles; false for a count that no system may have.
    bool init(int count);
    void release() { *this = {}; }
    void copy(int from, int to);

private:
    template <class Visit>
    void forEachArray(Visit visit);
};

/// A function sampled at the whole numbers from 0 to 100. Beyond its last sample it keeps that one's value.
class TambCurve {
public:
    static constexpr int kSamples = 101;

    TambCurve() = default;
    explicit TambCurve(const json11::Json& samples);

    /// 0 without samples.
    float at(int index) const;
    /// Reads the samples as percentages of a change, and gives the share reached. Without samples the change is even.
    float shareAt(int percent) const;

private:
    std::vector<float> _samples;
};

class TambParticleSystem : public engine::ParticleSystem {
public:
    /// As the frame rate: the frames are spread evenly over each particle's life.
    static constexpr float kFramesOverLife = -1;
    /// As an end size or an end spin: the start value changes by the variance alone.
    static constexpr float kAsAtStart = -1;

    /// Null when the description is missing, is not JSON, or asks for too many particles.
    static engine::Ref<TambParticleSystem> createWithJsonString(const std::string& text);
    static engine::Ref<TambParticleSystem> createWithJsonFile(const std::string& path);

    bool initWithJsonString(const std::string& text);
    bool initWithJsonFile(const std::string& path);
    bool initWithTotalParticles(int count) override;
    void setTotalParticles(int count) override;

    void update(float seconds) override;
    void addParticles(int count) override;

    const TambParticleDataExpansion& expansion() const { return _expansion; }

    /// The pictures that a description names, for whoever attaches them.
    struct Pictures {
        std::string frameName;
        std::string imagePath;
        int firstFrame = 0;
        int lastFrame = 0;
    };
    const Pictures& pictures() const { return _pictures; }

protected:
    void copyParticle(int from, int to) override;
    /// For a system without a description: its particles are squares of the sizes in the engine's settings.
    void takeSizesFromSettings();

    int _frameCount = 0;

private:
    class Births;

    struct SizeRange {
        engine::Varied<float> start;
        engine::Varied<float> end;
    };

    void readEmitter(const json11::Json& description);
    void readShaping(const json11::Json& description);
    engine::Vec2 currentWind() const;
    void age(float seconds);
    void drift(float seconds);
    void shape(float seconds);
    int frameOf(int particle) const;

    TambParticleDataExpansion _expansion;
    Pictures _pictures;
    SizeRange _width, _height;
    TambCurve _widthLaw, _heightLaw, _spinLaw, _alphaLaw;
    /// In units per second.
    TambCurve _speedX, _speedY, _speedZ;
    float _depthSpeedRange = 0;
    float _depthVariance = 0;
    float _frameRate = kFramesOverLife;

    engine::Vec2 _maxWind;
    TambCurve _windCurve;
    /// The place on the wind curve, and how far it moves in a second.
    float _windTime = 0;
    float _windSpeed = 0;
};
