/*
 * Feeds JSON descriptions to the particle systems and checks the outcome at three depths: the
 * arrays of particle values, the quads built from them, and the pixels on the screen. Most tests
 * add particles by hand and call update() with a chosen step, so the expected numbers can be
 * computed exactly. The later tests follow who holds the quads: the system alone keeps indices and
 * device buffers, gives them up when it joins a batch, and makes them anew when it leaves.
 */
#include "framework/particle/TambParticleSystemQuad.h"

#include "Stage.h"
#include "engine/particle/ParticleBatch.h"
#include "engine/scene/Layer.h"
#include "support/Graphics.h"
#include "support/Pixels.h"
#include "support/Sandbox.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>
#include <numeric>

using namespace engine;
using namespace test;
using json11::Json;

namespace {

/// Motionless orange particles of 64 × 64 points that live for two seconds, with `changes` on top.
std::string describe(Json::object changes = {}) {
    // merge() keeps entries that are already there, so a value in `changes` wins over the default
    // below.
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
    // The particle is added by hand and emission stopped, so a later update() adds no others and
    // slot 0 is the one to look at. With `frames` at 0 the caller must supply the texture.
    const auto system = TambParticleSystemQuad::createWithJsonString(describe(changes));
    for (int frame = 0; frame < frames; ++frame)
        system->addSpriteFrame(*addFrame("spark"));
    system->addParticles(1);
    system->stopEmitting();
    return system;
}

TEST(TambParticles, RefusesWhatItCannotRead) {
    EXPECT_EQ(TambParticleSystem::createWithJsonString("{"), nullptr);
    // A count this large is refused at once, before room for it is needed.
    EXPECT_EQ(TambParticleSystem::createWithJsonString(describe({{"maxParticles", 1 << 30}})), nullptr);
    EXPECT_EQ(createTambParticle("nowhere.json"), nullptr);
    EXPECT_EQ(createTambParticle(writeFile("a.json", describe({{"sorn_spriteFrameName", "spark"}}))), nullptr);

    // Nothing here says how long a particle lives, so none may be left after a second, however
    // many were asked for.
    const auto bare = putOnStage(TambParticleSystemQuad::createWithJsonString(R"({"maxParticles": 3})"));
    bare->addParticles(100);
    runFor(1);
    EXPECT_EQ(bare->particleCount(), 0);

    const auto running = single({});
    // The refusal must come before anything is overwritten; the running particle still has its
    // width of 64 after the next step.
    EXPECT_FALSE(running->initWithJsonString(describe({{"maxParticles", -1}})));
    running->update(0.1f);
    EXPECT_EQ(running->expansion().width.at(0), 64) << "a refused description leaves the system as it was";
}

TEST(TambParticles, EmitsAtItsRateAndNeverDropsALivingParticle) {
    const auto system = TambParticleSystem::createWithJsonString(
        describe({{"maxParticles", 200}, {"particleLifespanVariance", 2}, {"startParticleSizeWidthVariance", 30}}));
    // Below the 200 / 2 = 100 a second that would fill all slots at the average life.
    EXPECT_FLOAT_EQ(system->settings().emissionRate, 85);
    system->update(1);
    system->addParticles(100);
    system->stopEmitting();

    // Widths serve as name tags, because the variance of 30 spreads them and they do not change
    // during a life. A multiset is used since particles may move to other slots when one dies.
    const auto widthsOfThoseLivingBeyond = [&](float seconds) {
        std::multiset<float> widths;
        for (int i = 0; i < system->particleCount(); ++i)
            if (system->particles().timeToLive[i] > seconds)
                widths.insert(system->expansion().width[i]);
        return widths;
    };
    EXPECT_GT(system->particleCount(), 150);
    while (system->particleCount() > 0) {
        // Those with more than half a second left must be exactly those found after a step of half
        // a second. The limit of -1 then counts whatever is still held, so a dropped or doubled
        // particle shows up.
        const auto survivors = widthsOfThoseLivingBeyond(0.5f);
        system->update(0.5f);
        ASSERT_EQ(widthsOfThoseLivingBeyond(-1), survivors);
    }
}

TEST(TambParticles, CurvesShapeSizeSpinAndWay) {
    // The curve stands at 150 percent all along, so a size may overshoot its end value.
    const Json overshoot = std::vector<int>(101, 150);
    const auto system = single({{"finishParticleSizeWidth", 84},
                                {"sizeWidthChangeLaw", overshoot},
                                {"sizeHeightChangeLaw", overshoot},
                                {"rotationEnd", 90},
                                {"speedXOffset", std::vector{0, 10}},
                                {"maxWindY", 8},
                                {"windOffset", std::vector{0.5}}});
    system->update(1);
    // The width goes from 64 towards 84, and 150 percent of that way is 64 + 1.5 × 20 = 94. The
    // height has -1 as its end, which means no change, so the same curve leaves it at 64.
    EXPECT_FLOAT_EQ(system->expansion().width[0], 94);
    EXPECT_FLOAT_EQ(system->expansion().height[0], 64);
    // One second is half of the life, so half of the 90 degrees is reached.
    EXPECT_FLOAT_EQ(system->particles().rotation[0], 45);
    EXPECT_FLOAT_EQ(system->particles().x[0], 10);
    // The wind is 0.5 × 8 = 4, and one second of it gives a speed and a way of 4.
    EXPECT_FLOAT_EQ(system->particles().y[0], 4);
}

TEST(TambParticles, TheWindMovesAlongItsCurveOnlyWhileTheSystemEmits) {
    // With maxWindX at 1 the ramp's value is the wind itself: a quarter of the cycle of 4 seconds
    // gives 25. The life of 1000 seconds keeps the first particle in slot 0.
    std::vector<int> ramp(101);
    std::iota(ramp.begin(), ramp.end(), 0);
    const auto system = TambParticleSystem::createWithJsonString(
        describe({{"particleLifespan", 1000}, {"maxWindX", 1}, {"windCycle", 4}, {"windOffset", ramp}}));
    system->addParticles(1);
    system->update(1);
    EXPECT_FLOAT_EQ(system->particles().directionX[0], 25);
    system->stopEmitting();
    system->update(1);
    // The wind still blows after the stop but stays at 25, so the speed grows by 25 again. Had the
    // curve moved on to 50, the sum would be 75.
    EXPECT_FLOAT_EQ(system->particles().directionX[0], 50);
}

TEST(TambParticles, FramesAdvanceByRateOrOverTheLife) {
    // After 1.5 seconds a rate of 6 has advanced 9 frames, which wraps round to one past the
    // start. A rate of -1 spreads the frames over the life: at three quarters of it, 5 of the 7
    // steps are done. A rate of 0 stands still.
    for (const auto& [rate, advance] : {std::pair{0, 0}, {-1, 5}, {6, 9}}) {
        const auto system = single({{"frameRate", rate}}, 8);
        system->update(1.5f);
        // Compared with the particle's own first frame, so the test does not depend on which frame
        // that is.
        EXPECT_EQ(system->expansion().frameIndex[0], (system->expansion().frameStart[0] + advance) % 8) << rate;
    }
}

TEST(TambParticles, ATrimmedFrameKeepsItsPlaceInTheQuad) {
    const auto system = single({}, 0);
    system->setTextureWithRect(make<Texture>(Image(100, 100)), {10, 10, 40, 20}, true, {4, -2}, {64, 64});
    system->update(0);
    const Quad& quad = system->quads()[0];
    // The picture of 40 × 20 is centred on its offset (4, -2), not on the particle: x runs from 4
    // - 20 to 4 + 20 and y from -2 - 10 to -2 + 10. The particle's 64 points equal the untrimmed
    // size, so nothing is scaled.
    EXPECT_EQ(quad.bottomLeft.position, Vec2(-16, -12));
    EXPECT_EQ(quad.topRight.position, Vec2(24, 8));
    // The frame is stored turned, so it takes 20 × 40 pixels of the sheet, from (10, 10) to (30,
    // 50). Its bottom right corner therefore lies at (10, 50) of 100.
    EXPECT_EQ(quad.bottomRight.uv, Vec2(0.1, 0.5));
    // Halves are cut off, so 0.5 × 255 becomes 127. Red stays at 255, as the colour is not
    // multiplied by alpha here.
    EXPECT_EQ(quad.topLeft.color, (Color{255, 127, 0, 127}));
}

TEST(TambParticles, DrawsTheFramesThatItsFileNamesAloneAndInABatch) {
    startGraphics({64, 64});
    for (const char* name : {"spark_0.png", "spark_1.png", "spark_3.png"})
        addFrame(name);
    const auto system = createTambParticle(writeFile(
        "a.json", describe({{"sorn_spriteFrameName", "spark_0"}, {"sorn_minIndex", 1}, {"sorn_maxIndex", 3}})));
    // The range from 1 to 3 replaces the number in the name. There is no spark_2.png, and the gap
    // is skipped without giving up the rest.
    EXPECT_EQ(system->frameCount(), 2);
    system->setPosition(32, 32);
    system->addParticles(1);
    putOnStage(system);
    runFrames();
    // Full red at about half alpha over black leaves a little under half of 255.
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
    // Slot 49 exists only since the total was raised, so a correct corner there shows that the
    // quads grew with it.
    EXPECT_EQ(system->quads()[49].topRight.position, Vec2(8, 8));
}

TEST(TambParticles, KeepsSixIndicesForEachSlotOfItsOwn) {
    const auto system = TambParticleSystemQuad::createWithTotalParticles(2);
    // Each quad has four vertices and is drawn as two triangles that share the corners 1 and 2;
    // the second quad repeats the pattern with 4 added.
    EXPECT_EQ(std::vector(system->indices().begin(), system->indices().end()),
              (std::vector<uint16_t>{0, 1, 2, 3, 2, 1, 4, 5, 6, 7, 6, 5}));
    system->setTotalParticles(5);
    ASSERT_EQ(system->indices().size(), 30U);
    EXPECT_EQ(system->indices().back(), 17);
    // The fifth slot starts at index 4 × 6 = 24 with vertex 4 × 4 = 16, and its last index is 16 +
    // 1 = 17.
    EXPECT_EQ(system->indices()[24], 16);

    system->setTexture(addFrame("spark")->texture());
    system->addParticles(1);
    system->update(0);
    // Copied before the system joins the batch, because its own quads are handed over there.
    const Quad drawn = system->quads()[0];
    const auto batch = make<ParticleBatch>(system->texture());
    batch->addChild(system);
    EXPECT_TRUE(system->indices().empty());
    EXPECT_EQ(system->deviceBuffers().vertices, 0U);
    EXPECT_EQ(batch->quadsOf(*system)[0].topRight.position, drawn.topRight.position) << "the batch takes the quads";

    // On its own again, the system needs the full set of indices for all five slots.
    batch->removeChild(system);
    EXPECT_EQ(system->indices().size(), 30U);
    EXPECT_EQ(system->indices()[29], 17);
}

/// The letter drawn at a point of the world, on a screen of 64 × 64.
char letterAt(const Sketch& screen, int x, int y) {
    // Rows of the sketch count from the top while y counts from the bottom, so y = 0 is row 63.
    return screen[static_cast<size_t>(63 - y)][static_cast<size_t>(x)];
}

/// The corners of an upright quad of 8 × 8 points around the centre, from top left to bottom right.
std::string cornersAround(const Sketch& screen, int x, int y) {
    // A quad of 8 points around 12 covers the pixels 8 to 15, hence 4 to one side and 3 to the
    // other.
    return {letterAt(screen, x - 4, y + 3), letterAt(screen, x + 3, y + 3), letterAt(screen, x - 4, y - 4),
            letterAt(screen, x + 3, y - 4)};
}

// Takes one system through its life on the device, once with and once without a vertex array:
// drawing from its own buffers, a recreated renderer, and a stay in a batch. Each stage ends by
// looking at the three quads, whose corners show R, G, B and Y when they are placed and turned
// correctly.
TEST(TambParticles, DrawsFromItsOwnBuffersAlsoAfterTheRendererIsRecreated) {
    startGraphics({64, 64});
    const Vec2 births[] = {{12, 12}, {36, 12}, {36, 44}};
    for (const bool vertexArrays : {true, false}) {
        SCOPED_TRACE(vertexArrays ? "with a vertex array" : "without");
        // Set before the system is made, since its buffers are prepared according to it. The flag
        // is static and outlives this test, so it is put back at the end.
        TambParticleSystemQuad::vertexArraysWanted = vertexArrays;
        const auto system = TambParticleSystemQuad::createWithJsonString(describe({{"maxParticles", 4},
                                                                                   {"positionType", 1},
                                                                                   {"startColorGreen", 1},
                                                                                   {"startColorBlue", 1},
                                                                                   {"startColorAlpha", 1},
                                                                                   {"startParticleSizeWidth", 8},
                                                                                   {"startParticleSizeHeight", 8}}));
        system->setTexture(textureOf({"RG", "BY"}));
        // Emission must not add particles while frames run; only the three placed by hand may
        // appear.
        system->stopEmitting();
        putOnStage(system);
        // Relative to the emitter, each particle stays where it was born.
        for (const Vec2 birth : births) {
            system->setPosition(birth);
            system->addParticles(1);
        }
        // No time passes, but the quads are filled from the particles.
        system->update(0);

        const TambParticleSystemQuad::DeviceBuffers buffers = system->deviceBuffers();
        ASSERT_NE(buffers.vertices, 0U);
        // The blanks at both ends let the search below match a whole name, also for the first and
        // last in the list, and not a part of a longer one.
        const std::string extensions =
            " " + std::string(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS))) + " ";
        EXPECT_EQ(buffers.vertexArray != 0,
                  vertexArrays && extensions.find(" GL_OES_vertex_array_object ") != std::string::npos);
        GLint usage = 0;
        GLint bytes = 0;
        glBindBuffer(GL_ARRAY_BUFFER, buffers.vertices);
        glGetBufferParameteriv(GL_ARRAY_BUFFER, GL_BUFFER_USAGE, &usage);
        glGetBufferParameteriv(GL_ARRAY_BUFFER, GL_BUFFER_SIZE, &bytes);
        EXPECT_EQ(usage, GL_DYNAMIC_DRAW);
        // Room for all four slots, not only for the three that live.
        EXPECT_EQ(bytes, static_cast<GLint>(4 * sizeof(Quad)));
        glBindBuffer(GL_ARRAY_BUFFER, 0);

        Sketch screen = sketchOf(director().capture());
        for (const Vec2 birth : births)
            EXPECT_EQ(cornersAround(screen, static_cast<int>(birth.x), static_cast<int>(birth.y)), "RGBY")
                << birth.x << ", " << birth.y;
        // Halfway between the births, where nothing may be drawn.
        EXPECT_EQ(letterAt(screen, 24, 28), '.');

        // What the device holds is what is drawn: a quad moved there alone moves on the screen.
        Quad moved = system->quads()[0];
        for (Vertex* corner : {&moved.topLeft, &moved.bottomLeft, &moved.topRight, &moved.bottomRight})
            corner->position.x += 12;
        // Changes the device's copy only; system->quads() keeps the old place. The quad moves from
        // 12 to 24, which still leaves a gap to the next one at 36.
        glBindBuffer(GL_ARRAY_BUFFER, buffers.vertices);
        glBufferSubData(GL_ARRAY_BUFFER, 0, sizeof(Quad), &moved);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        screen = sketchOf(director().capture());
        EXPECT_EQ(cornersAround(screen, 24, 12), "RGBY");
        EXPECT_EQ(letterAt(screen, 12, 12), '.');

        // A new context has none of the old names, so the system must not rely on them.
        events().send("event_renderer_recreated");
        const TambParticleSystemQuad::DeviceBuffers remade = system->deviceBuffers();
        EXPECT_NE(remade.vertices, 0U);
        EXPECT_NE(remade.vertices, buffers.vertices);
        EXPECT_NE(remade.indices, buffers.indices);
        // Deleted only now: while the old names were in use, GL could not give the same numbers to
        // the new buffers, so the comparisons above mean something. From here on, drawing with an
        // old name would fail to show the quads.
        const GLuint old[] = {buffers.vertices, buffers.indices};
        glDeleteBuffers(2, old);
        // What is drawn next must not find the system's buffers or vertex array still bound.
        const auto patch = make<ColorLayer>(colorOf('W'), Size{4, 4});
        director().scene()->addChild(patch);
        const auto expectAllDrawn = [&] {
            const Sketch shown = sketchOf(director().capture());
            for (const Vec2 birth : births)
                EXPECT_EQ(cornersAround(shown, static_cast<int>(birth.x), static_cast<int>(birth.y)), "RGBY")
                    << birth.x << ", " << birth.y;
            EXPECT_EQ(letterAt(shown, 1, 1), 'W');
        };
        // The quad moved on the device is back at its birth place, because the new buffers are
        // filled from the system's own quads.
        expectAllDrawn();

        // A batch holds the quads meanwhile; back on its own, the system draws from buffers made anew.
        const auto batch = make<ParticleBatch>(system->texture());
        // The local reference keeps the system alive between its two parents, and Cleanup::No
        // leaves it ready to go on.
        system->removeFromParent(Cleanup::No);
        batch->addChild(system);
        EXPECT_EQ(system->deviceBuffers().vertices, 0U);
        // The buffers must really be deleted and not just forgotten, or each move into a batch
        // would leak them.
        EXPECT_FALSE(glIsBuffer(remade.vertices));
        batch->removeChild(system, Cleanup::No);
        director().scene()->addChild(system);
        EXPECT_NE(system->deviceBuffers().vertices, 0U);
        system->update(0);
        expectAllDrawn();
        patch->removeFromParent();
        // GL keeps an error until it is asked for, so this covers the calls made earlier in the
        // round.
        EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
    }
    TambParticleSystemQuad::vertexArraysWanted = true;
}

} // namespace
