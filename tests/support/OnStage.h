// A fixture with a running scene, a scratch folder at the head of the search paths, and the log.
#pragma once

#include "engine/core/Log.h"
#include "engine/file/Files.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace test {

class OnStage : public ::testing::Test {
protected:
    OnStage() {
        engine::files().addSearchPath(engine::files().writablePath(), true);
        engine::setLogSink([this](const std::string& line) { log.push_back(line); });
        engine::director().replaceScene(scene);
        frames(1);
    }
    ~OnStage() override {
        engine::director().clearStage();
        engine::setLogSink(nullptr);
    }

    static void frames(int count) {
        while (count-- > 0) {
            engine::scheduler().tick(engine::kFrameSeconds);
            engine::director().update(engine::kFrameSeconds);
        }
    }

    static void tap(engine::Vec2 point) {
        engine::input().touchDown(point);
        engine::input().touchUp(point);
    }

    static void write(const std::string& name, std::string_view text) {
        ASSERT_TRUE(engine::files().write(engine::files().writablePath() + name, text));
    }

    static void writeImage(const std::string& name, int width, int height, engine::Color color = engine::kWhite) {
        ASSERT_TRUE(engine::Image(width, height, color).save(engine::files().writablePath() + name));
    }

    template <class T>
    engine::Ref<T> show(engine::Ref<T> node) {
        scene->addChild(node);
        return node;
    }

    /// Whether exactly one line has been logged since the last call, and it holds `text`.
    ::testing::AssertionResult loggedOnly(std::string_view text) {
        const auto lines = std::exchange(log, {});
        if (lines.size() == 1 && lines.front().find(text) != std::string::npos)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "wanted \"" << text << "\" in " << ::testing::PrintToString(lines);
    }

    engine::Ref<engine::Scene> scene = engine::make<engine::Scene>();
    std::vector<std::string> log;
};

inline ::testing::AssertionResult near(engine::Vec2 actual, engine::Vec2 expected, float tolerance = 0.01f) {
    if (actual.distanceTo(expected) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual.x << "," << actual.y << " is not " << expected.x << ","
                                         << expected.y;
}

} // namespace test
