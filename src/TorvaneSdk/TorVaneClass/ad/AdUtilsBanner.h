#pragma once

#include "engine/core/Object.h"

namespace ad {

/// Keeps one banner on screen and rotates it.
class AdUtilsBanner : public engine::Object {
public:
    void show();
    void hide();
};

} // namespace ad
