/*
 * Forwards ad requests by placement name to the SDK's interstitial and video objects, and adds
 * what the game needs around them: preloading the next ad, counting placements, delayed shows and
 * a poll at launch. Callbacks and timers outlive the calls that create them, so they capture their
 * strings by value.
 */
#include "framework/Ads.h"

#include "TorvaneSdk/TorVaneClass/Privacy/TorvanePrivacy.h"
#include "TorvaneSdk/TorVaneClass/ad/AdUtils.h"
#include "TorvaneSdk/TorVaneClass/ad/AdUtilsInterstitial.h"
#include "TorvaneSdk/TorVaneClass/ad/AdUtilsVideo.h"
#include "TorvaneSdk/TorVaneClass/stats/GTUser.h"
#include "framework/util/Nodes.h"

using engine::scheduler;

namespace {

// Starts and cancels the poll, so both uses must share this key.
constexpr const char* kLaunchPollKey = "gameLuanch";
constexpr float kLaunchPollSeconds = 0.2f;
constexpr float kLaunchPatienceSeconds = 15;
constexpr float kConsentDelaySeconds = 2;

ad::AdUtilsInterstitial& interstitials() {
    return *ad::AdUtils::shared()->interstitial();
}

ad::AdUtilsVideo& videos() {
    return *ad::AdUtils::shared()->video();
}

// Videos are counted under their own name: "Level" becomes "LevelStat", both when offered and when
// rewarded.
std::string videoStatistic(const std::string& placement) {
    return placement + "Stat";
}

void callIfSet(const std::function<void()>& callback) {
    if (callback)
        callback();
}

} // namespace

void preloadInterstitialAd(const std::string& placement) {
    interstitials().preload(placement);
}

bool hasInterstitialAd(const std::string& placement) {
    return interstitials().isReady(placement);
}

void showInterstitialAd(const std::string& placement, std::function<void()> onDone, bool preloadAfter) {
    interstitials().show(placement, [placement, onDone = std::move(onDone), preloadAfter] {
        // The next ad is requested before `onDone` runs; `showVideoAd` does it the other way
        // round.
        if (preloadAfter)
            preloadInterstitialAd(placement);
        callIfSet(onDone);
    });
}

void preloadVideoAd(const std::string& placement) {
    videos().preload(placement);
}

bool hasVideoAd(const std::string& placement) {
    // Called for its counting alone; the answer comes from `hasVideo`, and the placement counts
    // even when no video is ready.
    gtuser2::GTUser::getInstance()->shouldDisplayPlacement(videoStatistic(placement));
    return videos().hasVideo(placement);
}

void showVideoAd(const std::string& placement, std::function<void()> onUnavailable, std::function<void()> onReward,
                 std::function<void()> onClose, bool preloadAfter) {
    // `onUnavailable` runs before this function returns, and no preload follows.
    if (!videos().hasVideo(placement))
        return callIfSet(onUnavailable);

    const auto finishWith = [placement, preloadAfter](const std::function<void()>& callback) {
        callIfSet(callback);
        if (preloadAfter)
            preloadVideoAd(placement);
    };
    videos().showVideo(
        placement,
        [placement, finishWith, onReward = std::move(onReward)] {
            gtuser2::GTUser::getInstance()->clickPlacement(videoStatistic(placement));
            finishWith(onReward);
        },
        [finishWith, onClose = std::move(onClose)] { finishWith(onClose); });
}

void checkGameLaunchAd(bool enabled, const std::string& placement) {
    static bool started = false;
    // The flag is touched only when `enabled` holds, so a disabled call does not use up the single
    // run.
    if (!enabled || std::exchange(started, true))
        return;
    scheduler().every(&scheduler(), kLaunchPollKey, kLaunchPollSeconds,
                      [placement, waited = 0.0f](float seconds) mutable {
                          waited += seconds;
                          // Readiness is tested before the time limit, so an ad that arrives on
                          // the last poll is still shown. At 0.2 seconds a poll, 15 seconds are
                          // about 75 polls.
                          if (hasInterstitialAd(placement))
                              showInterstitialAd(placement, {}, true);
                          else if (waited > kLaunchPatienceSeconds)
                              gtuser2::GTUser::getInstance()->shouldDisplayPlacement(placement);
                          else
                              return;
                          // Reached after showing or giving up, while waiting returns earlier. It
                          // stays last, so that nothing captured is used after the cancel.
                          scheduler().cancel(&scheduler(), kLaunchPollKey);
                      });
}

void dealShowOverFb(bool show, float delay, bool before, bool useName, const std::string& name) {
    if (!show)
        return;
    // `useName` outranks `before`: with both set, the placement is `name`.
    const std::string placement = useName ? name : before ? "Before" : "After";
    scheduleOnce([placement] { showInterstitialAd(placement, {}, false); }, delay, "showOverAd");
}

void checkShowGDPRPrivacy(const std::string& /*termsUrl*/, const std::string& privacyUrl) {
    TorvanePrivacy::getInstance()->init(privacyUrl);
    scheduleOnce([] { TorvanePrivacy::getInstance()->showPrivacy(); }, kConsentDelaySeconds, "GdprPrivacy");
}

bool showAdReturnIsButtonValid(const std::string& /*button*/) {
    showInterstitialAd("After", {}, false);
    return true;
}

bool shouldPreloadBeforeAd() {
    return true;
}
