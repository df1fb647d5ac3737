#pragma once

namespace ad {

/// Turns the value earned from ads into milestone events.
class AdWorthEventUtils {
public:
    static AdWorthEventUtils* getInstance();

    void _init();
    void sendTotalWorthForEventByGame();
};

} // namespace ad
