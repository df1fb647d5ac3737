#include "TorvaneSdk/TorVaneClass/ad/AdType.h"

#include <algorithm>
#include <initializer_list>

namespace ad {
namespace {

// By number, since the lists include codes of networks that no configuration can name.
bool isOneOf(AdType type, std::initializer_list<int> codes) {
    return std::ranges::find(codes, static_cast<int>(type)) != codes.end();
}

} // namespace

bool isAdTypeVideoAd(AdType type) {
    return isOneOf(type, {300, 301, 304, 305, 306, 307, 308});
}

bool isAdTypeIntersitialAd(AdType type) {
    return isOneOf(type, {100, 101, 102, 103, 104, 107, 206});
}

bool isAdTypeBannerAd(AdType type) {
    return type == AdType::AdmobBanner || type == AdType::FacebookBanner;
}

bool isAdTypeFacebookAd(AdType type) {
    return type == AdType::FacebookInterstitial || type == AdType::FacebookVideo;
}

bool isAdTypeAdmobAd(AdType type) {
    return type == AdType::AdmobInterstitial || type == AdType::AdmobVideo || type == AdType::AdmobBanner;
}

} // namespace ad
