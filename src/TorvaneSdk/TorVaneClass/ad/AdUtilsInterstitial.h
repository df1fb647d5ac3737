#pragma once

#include "engine/core/Object.h"

#include <functional>
#include <string>

namespace ad {

/// Loads and shows interstitials by page name.
class AdUtilsInterstitial : public engine::Object {
public:
    void preload(const std::string& page);
    void preloadAllPages();
    bool isReady(const std::string& page);
    /// `onClose` runs when the ad has closed or failed to show. While a full-screen ad shows, the call is refused
    /// and it never runs.
    void show(const std::string& page, std::function<void()> onClose);
};

} // namespace ad
