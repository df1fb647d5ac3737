/*
 * Runs particle emitters from one-line descriptions at sixty frames a second and checks counts,
 * positions, colours and batching against sums done by hand. The fixture writes the dot picture
 * when it is made; load() then writes the description and shows the emitter. Options are set
 * within a test to see how hiding, a new total and opacity change an emitter's behaviour.
 */
#include "engine/core/Options.h"
#include "engine/particle/ParticleBatch.h"
#include "engine/particle/ParticleEmitter.h"
#include "support/OnStage.h"

using namespace engine;
using namespace test;

namespace {

class Particles : public OnStage {
protected:
    Particles() { writeImage("dot.png", 4, 4); }

    Ref<ParticleEmitter> load(const std::string& properties) {
        writeFile("fx.txt", "particles dot.png " + properties);
        return show(ParticleEmitter::fromFile("fx.txt"));
    }
};

TEST_F(Particles, AreBornAtTheRateUpToTheTotalAndDieInTime) {
    // The weak reference leaves the scene as the holder, so that removal on finish is seen to free
    // the emitter.
    const Weak<ParticleEmitter> system = load("count=10 rate=21 life=2 duration=1");
    system->setRemovesOnFinish(true);
    runFrames(15);
    // 0.25 s at 21 a second make 5.25 births. By 65 frames the rate alone would give more than 20,
    // but the count stops at 10.
    EXPECT_EQ(system->particleCount(), 5);
    runFrames(50);
    EXPECT_EQ(system->particleCount(), 10);
    EXPECT_FALSE(system->isActive());
    runFrames(90);
    EXPECT_FALSE(system);
}

TEST_F(Particles, MoveAndChangeOverTheirLife) {
    const auto system =
        load("count=1 rate=99 life=2 angle=0 speed=100 gravity=0,-200 startSize=10 endSize=30 endColor=#ffffff00");
    runFrames(60);
    const ParticleArrays& p = system->particles();
    // After 1 s of a life of 2 s: x = 100 * 1, y = -200 * 1 * 1 / 2, and size and alpha stand
    // midway.
    EXPECT_TRUE(near({p.x[0], p.y[0]}, {100, -100}, 2));
    EXPECT_NEAR(p.size[0], 20, 0.01);
    EXPECT_NEAR(p.a[0], 0.5, 0.01);
}

TEST_F(Particles, StayPutInTheirSpaceAlsoInABatch) {
    const auto batch = show(make<ParticleBatch>(nullptr));
    const auto carried = load("count=1 rate=99 startSize=2 space=node");
    const auto left = load("count=1 rate=99 startSize=2 space=world");
    batch->addChild(carried);
    batch->addChild(left);
    runFrames(1);
    carried->setX(50);
    left->setX(50);
    runFrames(1);
    // A size of 2 puts the corner 1 from the centre. With space=node the particle follows the move
    // by 50; with space=world it stays.
    EXPECT_TRUE(near(batch->quadsOf(*carried)[0].topRight.position, {51, 1}));
    EXPECT_TRUE(near(batch->quadsOf(*left)[0].topRight.position, {1, 1}));

    carried->removeFromParent();
    EXPECT_EQ(carried->batchNode(), nullptr);
    EXPECT_EQ(left->atlasIndex(), 0);
}

TEST_F(Particles, OptionsGovernHidingAndTheRate) {
    const auto system = load("count=100 rate=30 life=10");
    system->setVisible(false);
    runFrames(11);
    EXPECT_EQ(system->particleCount(), 5);
    options().hiddenParticlesRest = true;
    runFrames(11);
    // Without the option the emitter kept emitting while hidden; with it, eleven more frames add
    // nothing.
    EXPECT_EQ(system->particleCount(), 5);

    options().particlesRestartWhenShown = true;
    system->setVisible(true);
    EXPECT_EQ(system->particleCount(), 0);
    system->setVisible(false);
    EXPECT_FALSE(system->isActive());

    options().particlesKeepEmissionRate = true;
    system->setTotalParticles(200);
    EXPECT_EQ(system->settings().emissionRate, 30);
    options().particlesKeepEmissionRate = false;
    system->setTotalParticles(200);
    // The rate now follows from the total and the life: 200 / 10 = 20.
    EXPECT_EQ(system->settings().emissionRate, 20);
}

TEST_F(Particles, DimAndTurnAdditiveWithTheShownOpacity) {
    options().particlesFollowOpacity = true;
    const auto system = load("startColor=#ff000080");
    scene->setFadesChildren(true);
    scene->setOpacity(99);
    EXPECT_FLOAT_EQ(system->settings().startColor.value.r, 99 / 255.f);
    EXPECT_FLOAT_EQ(system->settings().startColor.value.a, 128 / 255.f);
    // Between opacity 99 and 100 the blend changes from additive to normal.
    EXPECT_EQ(system->settings().blend, Blend::additive());
    scene->setOpacity(100);
    EXPECT_FLOAT_EQ(system->settings().startColor.value.r, 100 / 255.f);
    EXPECT_EQ(system->settings().blend, Blend::normal());
}

} // namespace
