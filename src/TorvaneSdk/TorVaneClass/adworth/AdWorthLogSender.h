#pragma once

namespace ad {

/// Builds a record of each ad event.
class AdWorthLogSender {
public:
    static AdWorthLogSender* getInstance();

    void onAppPause();
    void onAppResume();
    void onLevelStart(int level);
};

} // namespace ad
