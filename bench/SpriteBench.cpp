// What the scene graph costs on top of OpenGL, and what a frame of full-screen layers costs.
#include "engine/desktop/Window.h"
#include "engine/render/Image.h"
#include "engine/render/Program.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>

using namespace engine;

namespace {

constexpr Size kScreen{640, 1136};
// Four corners a sprite give 8000 vertices here. RawQuads indexes them with 16-bit numbers, which
// reach 65535, so more than 16384 sprites would wrap around.
constexpr int kSpriteCount = 2000;
constexpr int kSpriteSide = 32;
constexpr int kFramesPerSheetRow = 8;
constexpr Color kTranslucent{90, 60, 30, 200};

// The window is opened on the first call alone and released from its owner, so the benchmarks
// share it. A fresh scene at each call keeps out the sprites of an earlier benchmark.
Scene* startScene() {
    [[maybe_unused]] static Window* const window = Window::open(Window::Kind::Offscreen, kScreen).release();
    director().replaceScene(make<Scene>());
    director().update(0);
    return director().scene();
}

// Gives the centre of a sprite, one pixel further in x and two in y with each frame, wrapping so
// that the whole sprite stays on the screen. Sprite 20 at frame 5: 745 % 576 = 169 and 2030 % 1072
// = 958, which with the start gives (201.3, 990.6).
Vec2 placeOf(int sprite, int frame) {
    constexpr Vec2 kStartBetweenPixels{kSpriteSide + 0.3f, kSpriteSide + 0.6f};
    return kStartBetweenPixels + Vec2{(sprite * 37 + frame) % 576, (sprite * 101 + 2 * frame) % 1072};
}

/// The sprites' quads, drawn with no engine in between.
class RawQuads {
public:
    explicit RawQuads(const Scene& scene) {
        for (const auto& child : scene.children()) {
            // Two triangles that share corners 1 and 2. The indices come before the quad is added,
            // while the size is still this quad's number: the second sprite gets 4, 5, 6, 7, 6, 5.
            for (const std::size_t corner : {0, 1, 2, 3, 2, 1})
                _indices.push_back(static_cast<GLushort>(4 * _quads.size() + corner));
            _quads.push_back(child.as<Sprite>()->quad());
        }
    }

    void draw(Texture& sheet, int frame) {
        constexpr Size kSide{kSpriteSide, kSpriteSide};
        for (int i = 0; Quad & quad : _quads)
            quad.setRect({placeOf(i++, frame) - kSide.center(), kSide});

        glClear(GL_COLOR_BUFFER_BIT);
        Program::textured().use(kScreen);
        sheet.bind();
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // The pointers are addresses in _quads and not offsets, which needs no vertex buffer to be
        // bound. The stride walks from corner to corner, so a Quad must be exactly four vertices
        // that begin with topLeft.
        const Vertex& first = _quads.front().topLeft;
        glVertexAttribPointer(GLuint(Attribute::Position), 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
        glVertexAttribPointer(GLuint(Attribute::Color), 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
        glVertexAttribPointer(GLuint(Attribute::TexCoord), 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.uv);
        glDisableVertexAttribArray(GLuint(Attribute::Extra));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_indices.size()), GL_UNSIGNED_SHORT, _indices.data());
    }

private:
    std::vector<Quad> _quads;
    std::vector<GLushort> _indices;
};

double secondsToFinish(const auto& draw) {
    const auto start = std::chrono::steady_clock::now();
    draw();
    // Waits until OpenGL has carried out the commands; without it the time would cover little more
    // than handing them over.
    glFinish();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Sleeps out the rest of a frame, as the game does, so that neither way gains from a warm, busy loop.
void restUntilTheNextFrame(std::chrono::steady_clock::time_point frameStart) {
    std::this_thread::sleep_until(frameStart + std::chrono::duration<double>(kFrameSeconds));
}

// Sorts a copy, so the caller's order stays. Of an even count it takes the upper middle one, index
// 200 of 400; the list must not be empty.
double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// The two ways take turns frame by frame, so that a busy machine slows both alike.
void movingSprites(benchmark::State& state) {
    Scene* scene = startScene();
    const auto sheet = make<Texture>(Image(kFramesPerSheetRow * kSpriteSide, kSpriteSide, kTranslucent));
    for (int i = 0; i < kSpriteCount; ++i)
        scene->addChild(make<Sprite>(sheet, Rect{i % kFramesPerSheetRow * kSpriteSide, 0, kSpriteSide, kSpriteSide}));
    // Copies the quads that the children have now, so the sprites must be added first.
    RawQuads raw(*scene);

    std::vector<double> sceneTimes;
    std::vector<double> rawTimes;
    int frame = 0;
    for ([[maybe_unused]] auto step : state) {
        auto frameStart = std::chrono::steady_clock::now();
        sceneTimes.push_back(secondsToFinish([&] {
            for (int i = 0; const auto& sprite : scene->children())
                sprite->setPosition(placeOf(i++, frame));
            director().update(kFrameSeconds);
            director().draw();
        }));
        restUntilTheNextFrame(frameStart);
        frameStart = std::chrono::steady_clock::now();
        rawTimes.push_back(secondsToFinish([&] { raw.draw(*sheet, frame); }));
        restUntilTheNextFrame(frameStart);
        // Only the scene graph's time is reported for the iteration; the raw time and the two
        // sleeps stay out of it.
        state.SetIterationTime(sceneTimes.back());
        ++frame;
    }
    state.counters["draw_calls"] = director().drawCalls();
    state.counters["raw_ms"] = 1000 * median(rawTimes);
    state.counters["times_raw"] = median(sceneTimes) / median(rawTimes);
}
BENCHMARK(movingSprites)->UseManualTime()->Iterations(400)->Unit(benchmark::kMillisecond);

/// An opaque background under that many translucent pictures.
void fullScreenLayers(benchmark::State& state) {
    Scene* scene = startScene();
    // The bound is inclusive because layer 0 is the background: an argument of 3 draws four
    // layers, 0 just the white one.
    for (int layer = 0; layer <= state.range(0); ++layer) {
        const Image picture(static_cast<int>(kScreen.width), static_cast<int>(kScreen.height),
                            layer == 0 ? kWhite : kTranslucent);
        const auto sprite = make<Sprite>(make<Texture>(picture));
        sprite->setPosition(kScreen.center());
        scene->addChild(sprite);
    }
    std::vector<double> times;
    for ([[maybe_unused]] auto step : state) {
        const auto frameStart = std::chrono::steady_clock::now();
        times.push_back(secondsToFinish([] { director().draw(); }));
        restUntilTheNextFrame(frameStart);
        state.SetIterationTime(times.back());
    }
    state.counters["median_ms"] = 1000 * median(times);
}
BENCHMARK(fullScreenLayers)->Arg(0)->Arg(3)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

} // namespace
