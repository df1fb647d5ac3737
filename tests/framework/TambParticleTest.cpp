#include "framework/particle/TambParticleSystemQuad.h"

#include "Stage.h"
#include "engine/particle/ParticleBatch.h"
#include "support/Graphics.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>
#include <numeric>

using namespace engine;
using namespace test;
using json11::Json;

namespace {

/// Motionless orange particles of 64 × 64 points that live for two seconds, with `changes` on top.
std::string describe(Json::object changes = {}) {
    changes.merge(Json::object{
        {"maxParticles", 10},
        {"duration", -1},
        {"particleLifespan", 2},
        {"positionType", 2},
        {"blendFuncSource", 770},
        {"blendFuncDestination", 771},
        {"startColorRed", 1},
        {"startColorGreen", 0.5},
        {"startColorAlpha", 0.5},
        {"startParticleSizeWidth", 64},
        {"startParticleSizeHeight", 64},
        {"finishParticleSizeWidth", -1},
        {"finishParticleSizeHeight", -1},
    });
    return Json(changes).dump();
}

/// One particle, after which the emission has ended.
Ref<TambParticleSystemQuad> single(const Json::object& changes, int frames = 1) {
    const auto system = TambParticleSystemQuad::createWithJsonString(describe(changes));
    for (int frame = 0; frame < frames; ++frame)
        system->addSpriteFrame(*addFrame("spark"));
    system->addParticles(1);
    system->stopEmitting();
    return system;
}

TEST(TambParticles, RefusesWhatItCannotRead) {
    EXPECT_EQ(TambParticleSystem::createWithJsonString("{"), nullptr);
    EXPECT_EQ(TambParticleSystem::createWithJsonString(describe({{"maxParticles", 1 << 30}})), nullptr);
    EXPECT_EQ(createTambParticle("nowhere.json"), nullptr);
    EXPECT_EQ(createTambParticle(writeFile("a.json", describe({{"sorn_spriteFrameName", "spark"}}))), nullptr);

    const auto bare = putOnStage(TambParticleSystemQuad::createWithJsonString(R"({"maxParticles": 3})"));
    bare->addParticles(100);
    runFor(1);
    EXPECT_EQ(bare->particleCount(), 0);

    const auto running = single({});
    EXPECT_FALSE(running->initWithJsonString(describe({{"maxParticles", -1}})));
    running->update(0.1f);
    EXPECT_EQ(running->expansion().width.at(0), 64) << "a refused description leaves the system as it was";
}

TEST(TambParticles, EmitsAtItsRateAndNeverDropsALivingParticle) {
    const auto system = TambParticleSystem::createWithJsonString(
        describe({{"maxParticles", 200}, {"particleLifespanVariance", 2}, {"startParticleSizeWidthVariance", 30}}));
    EXPECT_FLOAT_EQ(system->settings().emissionRate, 85);
    system->update(1);
    system->addParticles(100);
    system->stopEmitting();

    const auto widthsOfThoseLivingBeyond = [&](float seconds) {
        std::multiset<float> widths;
        for (int i = 0; i < system->particleCount(); ++i)
            if (system->particles().timeToLive[i] > seconds)
                widths.insert(system->expansion().width[i]);
        return widths;
    };
    EXPECT_GT(system->particleCount(), 150);
    while (system->particleCount() > 0) {
        const auto survivors = widthsOfThoseLivingBeyond(0.5f);
        system->update(0.5f);
        ASSERT_EQ(widthsOfThoseLivingBeyond(-1), survivors);
    }
}

TEST(TambParticles, CurvesShapeSizeSpinAndWay) {
    const Json overshoot = std::vector<int>(101, 150);
    const auto system = single({{"finishParticleSizeWidth", 84},
                                {"sizeWidthChangeLaw", overshoot},
                                {"sizeHeightChangeLaw", overshoot},
                                {"rotationEnd", 90},
                                {"speedXOffset", std::vector{0, 10}},
                                {"maxWindY", 8},
                                {"windOffset", std::vector{0.5}}});
    system->update(1);
    EXPECT_FLOAT_EQ(system->expansion().width[0], 94);
    EXPECT_FLOAT_EQ(system->expansion().height[0], 64);
    EXPECT_FLOAT_EQ(system->particles().rotation[0], 45);
    EXPECT_FLOAT_EQ(system->particles().x[0], 10);
    EXPECT_FLOAT_EQ(system->particles().y[0], 4);
}

TEST(TambParticles, TheWindMovesAlongItsCurveOnlyWhileTheSystemEmits) {
    std::vector<int> ramp(101);
    std::iota(ramp.begin(), ramp.end(), 0);
    const auto system = TambParticleSystem::createWithJsonString(
        describe({{"particleLifespan", 1000}, {"maxWindX", 1}, {"windCycle", 4}, {"windOffset", ramp}}));
    system->addParticles(1);
    system->update(1);
    EXPECT_FLOAT_EQ(system->particles().directionX[0], 25);
    system->stopEmitting();
    system->update(1);
    EXPECT_FLOAT_EQ(system->particles().directionX[0], 50);
}

TEST(TambParticles, FramesAdvanceByRateOrOverTheLife) {
    for (const auto& [rate, advance] : {std::pair{0, 0}, {-1, 5}, {6, 9}}) {
        const auto system = single({{"frameRate", rate}}, 8);
        system->update(1.5f);
        EXPECT_EQ(system->expansion().frameIndex[0], (system->expansion().frameStart[0] + advance) % 8) << rate;
    }
}

TEST(TambParticles, ATrimmedFrameKeepsItsPlaceInTheQuad) {
    const auto system = single({}, 0);
    system->setTextureWithRect(make<Texture>(Image(100, 100)), {10, 10, 40, 20}, true, {4, -2}, {64, 64});
    system->update(0);
    const Quad& quad = system->quads()[0];
    EXPECT_EQ(quad.bottomLeft.position, Vec2(-16, -12));
    EXPECT_EQ(quad.topRight.position, Vec2(24, 8));
    EXPECT_EQ(quad.bottomRight.uv, Vec2(0.1, 0.5));
    EXPECT_EQ(quad.topLeft.color, (Color{255, 127, 0, 127}));
}

TEST(TambParticles, DrawsTheFramesThatItsFileNamesAloneAndInABatch) {
    startGraphics({64, 64});
    for (const char* name : {"spark_0.png", "spark_1.png", "spark_3.png"})
        addFrame(name);
    const auto system = createTambParticle(writeFile(
        "a.json", describe({{"sorn_spriteFrameName", "spark_0"}, {"sorn_minIndex", 1}, {"sorn_maxIndex", 3}})));
    EXPECT_EQ(system->frameCount(), 2);
    system->setPosition(32, 32);
    system->addParticles(1);
    putOnStage(system);
    runFrames();
    EXPECT_NEAR(director().capture().pixel(32, 32).r, 124, 4);

    const auto batch = make<ParticleBatch>(system->texture());
    batch->addChild(system);
    putOnStage(batch);
    runFrames();
    EXPECT_NEAR(director().capture().pixel(32, 32).r, 120, 6);
}

TEST(TambParticles, WorksWithoutADescriptionAndBeyondItsFirstTotal) {
    const auto system = TambParticleSystemQuad::createWithTotalParticles(2);
    system->setTexture(addFrame("spark")->texture());
    system->setTotalParticles(50);
    system->addParticles(50);
    system->update(0.1f);
    ASSERT_EQ(system->quads().size(), 50U);
    EXPECT_EQ(system->quads()[49].topRight.position, Vec2(8, 8));
}

} // namespace
