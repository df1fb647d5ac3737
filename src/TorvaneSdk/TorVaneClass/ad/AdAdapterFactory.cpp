/*
 * Maps ad keys to adapters and creates an adapter the first time its key is asked for. A strategy
 * can fill the map in one pass, with the platform table choosing each adapter's type. Entries are
 * not removed and the instance is not deleted, so the raw pointers handed out stay valid for the
 * whole run.
 */
#include "TorvaneSdk/TorVaneClass/ad/AdAdapterFactory.h"

#include "TorvaneSdk/TorVaneClass/ad/AdAdapter.h"
#include "TorvaneSdk/TorVaneClass/ad/PreloadStrategy.h"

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

AdAdapterFactory* AdAdapterFactory::getInstance() {
    static auto* const instance = new AdAdapterFactory;
    return instance;
}

AdAdapter* AdAdapterFactory::getAdapter(const std::string& adKey) const {
    const auto found = _adapters.find(adKey);
    return found == _adapters.end() ? nullptr : found->second.get();
}

AdAdapter* AdAdapterFactory::getOrCreateAdapter(AdType adType, const std::string& adKey, const std::string& adId) {
    if (AdAdapter* adapter = getAdapter(adKey))
        return adapter;
    // The adapter is created before the key enters the map, so getAdapter() still answers null for
    // this key while create() runs.
    return _adapters[adKey] = AdAdapter::create(adType, adKey, adId);
}

// The item's name becomes the ad id and the node's key the ad key. If two items share a key, the
// first one's type and id stay.
void AdAdapterFactory::createAllAdaptersFromStrategy(const PreloadStrategy& strategy, AdShowType showType) {
    for (const auto& [name, node] : strategy.items())
        getOrCreateAdapter(adTypeForPlatform(showType, node.platform), node.key, name);
}

// The match is exact and case-sensitive: "admob" with Video gives AdmobVideo, while "AdMob" gives
// Other, as does "unity" with Banner.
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
