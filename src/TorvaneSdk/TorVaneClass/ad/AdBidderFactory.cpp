/*
 * Creates a bidder together with the adapter it drives, and returns the same pair for later
 * requests with that key. The bidder holds a plain pointer to its adapter, which the adapter
 * factory keeps alive.
 */
#include "TorvaneSdk/TorVaneClass/ad/AdBidderFactory.h"

#include "TorvaneSdk/TorVaneClass/ad/AdAdapterFactory.h"

namespace ad {
namespace {

// The platform matters for interstitials alone: "criteo" gives CriteoInterstitial there, but
// BidderVideo for a video.
AdType bidderType(AdShowType showType, const std::string& platform) {
    switch (showType) {
    case AdShowType::Banner:
        return AdType::BidderBanner;
    case AdShowType::Interstitial:
        return platform == "criteo" ? AdType::CriteoInterstitial : AdType::BidderInterstitial;
    case AdShowType::Video:
        return AdType::BidderVideo;
    }
    return AdType::None;
}

} // namespace

AdBidderFactory* AdBidderFactory::getInstance() {
    static auto* const instance = new AdBidderFactory;
    return instance;
}

AdBidder* AdBidderFactory::getBidder(const std::string& key) const {
    const auto found = _bidders.find(key);
    return found == _bidders.end() ? nullptr : found->second.get();
}

AdBidder* AdBidderFactory::getOrCreateAdapter(AdShowType showType, const std::string& platform,
                                              const std::string& key) {
    if (AdBidder* bidder = getBidder(key))
        return bidder;
    // The bidder key serves as both ad key and ad id. If an adapter already has that key, it is
    // reused with its existing type.
    AdAdapter* adapter = AdAdapterFactory::getInstance()->getOrCreateAdapter(bidderType(showType, platform), key, key);
    return _bidders[key] = engine::make<AdBidder>(adapter);
}

} // namespace ad
