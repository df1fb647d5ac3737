#include "TorvaneSdk/TorVaneClass/ad/AdAdapterFactory.h"

#include <string_view>

namespace ad {
namespace {

struct Network {
    std::string_view platform;
    AdType banner;
    AdType interstitial;
    AdType video;
};

using enum AdType;
constexpr Network kNetworks[] = {
    {"torvane", Torvane, Torvane, Torvane},
    {"facebook", FacebookBanner, FacebookInterstitial, FacebookVideo},
    {"admob", AdmobBanner, AdmobInterstitial, AdmobVideo},
    {"unity", Other, UnityInterstitial, UnityVideo},
};

} // namespace

AdType AdAdapterFactory::adTypeForPlatform(AdShowType showType, const std::string& platform) {
    for (const Network& network : kNetworks) {
        if (network.platform != platform)
            continue;
        switch (showType) {
        case AdShowType::Banner:
            return network.banner;
        case AdShowType::Interstitial:
            return network.interstitial;
        case AdShowType::Video:
            return network.video;
        }
    }
    return Other;
}

} // namespace ad
