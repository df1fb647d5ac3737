#pragma once

#include "engine/core/Object.h"

#include <deque>

namespace ad {

/// Turns play time, interstitial shows and ad worth into milestones. Each goes to the ad network as a conversion and
/// to the Java side as a numbered event; the latter leave one at a time, from a queue that survives restarts.
class AdWorthEventUtils : public engine::Object {
public:
    static AdWorthEventUtils* getInstance();
    static void destroyInstance();

    void _init() { setScheduleForEventAboutTime(); }
    /// Starts the timer, unless the install began on a version from before the milestones.
    void setScheduleForEventAboutTime();
    /// Reports the worth earned since the last report, if any. It does not depend on the timer.
    void sendTotalWorthForEventByGame();

    /// Called for every show.
    void AddUserOldTotalAdWorthNum(float worth);
    /// Called for every show. At the nineteenth interstitial it notes how many came from the better tiers.
    void countAdshowNumForEvent();

    /// The worth that no repeating milestone has used up yet.
    float getUserOldTotalAdWorth() const;
    void setUserOldTotalAdWorth(float worth);
    /// The worth that has been earned; no milestone draws on it.
    float getUserOldTotalAdWorth2() const;
    void setUserOldTotalAdWorth2(float worth);
    /// The worth since the last report.
    float getUserOldTotalAdWorth3() const;
    void setUserOldTotalAdWorth3(float worth);

    void readEventIndexVector();
    void saveEventIndexVector() const;

private:
    AdWorthEventUtils() = default;

    void _tick();
    void _checkEngagement(int playSeconds);
    void _checkPlayStep(int playSeconds);
    void _checkWorthStep();
    void _checkCountryWorth();
    bool _queueWorthReport(int playSeconds);
    void _dispatchOne();

    static AdWorthEventUtils* _AdWorthEventUtils;

    std::deque<int> _events;
    std::deque<float> _reportedWorths; ///< One for each worth report among `_events`.
};

} // namespace ad
