#pragma once

#include "engine/core/Object.h"

#include <functional>
#include <string>

namespace ad {

/// Loads and shows rewarded videos by page name.
class AdUtilsVideo : public engine::Object {
public:
    void preload(const std::string& page);
    bool hasVideo(const std::string& page);
    /// While a video shows, the call is refused and neither callback runs.
    void showVideo(const std::string& page, std::function<void()> onReward, std::function<void()> onClose);
};

} // namespace ad
