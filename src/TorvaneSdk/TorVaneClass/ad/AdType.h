// The codes that name a placement's kind and an ad unit's network and kind. The Java side knows the same numbers.
#pragma once

#include <cstdint>

namespace ad {

enum class AdShowType : std::int32_t { Banner = 0, Interstitial = 1, Video = 2 };

enum class AdType : std::int32_t {
    None = 0,
    AdmobInterstitial = 100,
    FacebookInterstitial = 101,
    UnityInterstitial = 105,
    BidderInterstitial = 109,
    CriteoInterstitial = 110,
    /// The publisher's own house ads, under whichever kind of placement.
    Torvane = 206,
    AdmobVideo = 300,
    FacebookVideo = 301,
    UnityVideo = 305,
    BidderVideo = 309,
    AdmobBanner = 400,
    FacebookBanner = 401,
    BidderBanner = 402,
    Other = 999,
};

bool isAdTypeVideoAd(AdType type);
bool isAdTypeIntersitialAd(AdType type);
bool isAdTypeBannerAd(AdType type);
/// The units that must rest after a failed load; the network's banner is not among them.
bool isAdTypeFacebookAd(AdType type);
bool isAdTypeAdmobAd(AdType type);

} // namespace ad
