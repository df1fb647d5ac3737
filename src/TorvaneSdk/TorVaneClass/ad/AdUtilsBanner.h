#pragma once

#include "engine/core/Json.h"
#include "engine/core/Object.h"

namespace ad {

class AdAdapter;
class AdAdapterBanner;
class AdCheckChain;
class AdPreloader;

/// Keeps one banner on screen and replaces it at intervals.
class AdUtilsBanner : public engine::Object {
public:
    static constexpr int kDefaultIntervalSeconds = 50;

    /// Reads the "banners" section, and starts the first load.
    void init(const json11::Json& section, int intervalSeconds);

    void show();
    /// Also stops the refreshing. A load that is already under way still makes its banner the current one, which
    /// waits for `show`: nothing may come up over a house ad or the consent prompt.
    void hide();
    void updateAutoRefresh();

private:
    void _scheduleAutoRefresh();
    void _show(AdAdapter* adapter);
    void _putUp();

    engine::Ref<AdPreloader> _preloader;
    engine::Ref<AdCheckChain> _checks;
    /// Null also when the unit that loaded last is no banner.
    AdAdapterBanner* _current = nullptr;
    bool _wanted = true;
    bool _firstShowPending = true;
    int _intervalSeconds = kDefaultIntervalSeconds;
};

} // namespace ad
