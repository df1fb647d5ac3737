// The game modes' way to the SDK's ads and consent prompt. Ads are asked for by placement name, and every callback may
// be empty.
#pragma once

#include <functional>
#include <string>

void preloadInterstitialAd(const std::string& placement);
bool hasInterstitialAd(const std::string& placement);
/// `onDone` runs when the ad has closed or failed to show; never when another full-screen ad is showing.
void showInterstitialAd(const std::string& placement, std::function<void()> onDone, bool preloadAfter);

void preloadVideoAd(const std::string& placement);
/// Also counts the placement as due to display, so ask only when about to offer the video.
bool hasVideoAd(const std::string& placement);
/// `onClose` runs when the video closes, rewarded or not. No callback runs when another video is showing.
void showVideoAd(const std::string& placement, std::function<void()> onUnavailable, std::function<void()> onReward,
                 std::function<void()> onClose, bool preloadAfter);

/// Once per run: shows the interstitial as soon as it is ready, giving up after 15 seconds.
void checkGameLaunchAd(bool enabled, const std::string& placement);

/// Shows the interstitial that follows a level after `delay` seconds: `name` with `useName`, else "Before" or "After".
void dealShowOverFb(bool show, float delay, bool before, bool useName = false, const std::string& name = {});

/// Prepares the consent prompt and shows it two seconds later where it is due.
void checkShowGDPRPrivacy(const std::string& termsUrl, const std::string& privacyUrl);

/// Shows the interstitial "After"; the button that asked always stays valid.
bool showAdReturnIsButtonValid(const std::string& button);
bool shouldPreloadBeforeAd();
