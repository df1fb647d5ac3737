// The application object, through which the engine launches the game and takes it into the background and back.
#pragma once

#include "engine/core/Application.h"

class AppShell : public engine::Application {
public:
    engine::SurfaceFormat surfaceFormat() const override;
    bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;
    bool openScene(const std::string& layout, const json11::Json& argument) override;
};
