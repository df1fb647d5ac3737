// A fixture with a running scene, a finger and the log.
#pragma once

#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/Frames.h"
#include "support/LogCapture.h"
#include "support/Printers.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

namespace test {

class OnStage : public ::testing::Test {
protected:
    // Members are ready before this body runs, so `log` already listens during these first frames,
    // and what they log counts in the first `loggedOnly`.
    OnStage() {
        engine::director().replaceScene(scene);
        runFrames();
    }
    // Runs before the members go, so `scene` is still held and `log` still listens while the stage
    // is cleared.
    ~OnStage() override { engine::director().clearStage(); }

    static void tap(engine::Vec2 point) {
        engine::input().touchDown(point);
        engine::input().touchUp(point);
    }

    static void writeImage(const std::string& name, int width, int height, engine::Color color = engine::kWhite) {
        // The empty write creates the folder and gives the path, which the image then overwrites.
        // A failed assertion leaves only this function, not the test.
        ASSERT_TRUE(engine::Image(width, height, color).save(writeFile(name, "")));
    }

    template <class T>
    engine::Ref<T> show(engine::Ref<T> node) {
        scene->addChild(node);
        return node;
    }

    /// Whether exactly one line has been logged since the last call, and it holds `text`.
    ::testing::AssertionResult loggedOnly(std::string_view text) {
        // Empties the log whatever the verdict; two lines fail even if both hold the text.
        const auto lines = std::exchange(log.lines, {});
        if (lines.size() == 1 && lines.front().find(text) != std::string::npos)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "wanted \"" << text << "\" in " << ::testing::PrintToString(lines);
    }

    engine::Ref<engine::Scene> scene = engine::make<engine::Scene>();
    LogCapture log;
};

// The tolerance bounds the straight distance, not each axis: 0.008 off on both is about 0.0113,
// which fails at 0.01.
inline ::testing::AssertionResult near(engine::Vec2 actual, engine::Vec2 expected, float tolerance = 0.01f) {
    if (actual.distanceTo(expected) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual.x << "," << actual.y << " is not " << expected.x << ","
                                         << expected.y;
}

} // namespace test
