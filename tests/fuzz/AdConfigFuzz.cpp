// The ad configuration comes from the server and is kept for the next start. Whatever it says, reading it ends,
// every loading walk ends, and the pages then answer whether they have an ad.
#include "Fuzz.h"

#include "TorvaneSdk/TorVaneClass/ad/AdAdapter.h"
#include "TorvaneSdk/TorVaneClass/ad/AdAdapterFactory.h"
#include "TorvaneSdk/TorVaneClass/ad/AdBidder.h"
#include "TorvaneSdk/TorVaneClass/ad/AdBidderFactory.h"
#include "TorvaneSdk/TorVaneClass/ad/AdUtils.h"
#include "TorvaneSdk/TorVaneClass/ad/AdUtilsInterstitial.h"
#include "TorvaneSdk/TorVaneClass/ad/AdUtilsVideo.h"
#include "TorvaneSdk/TorVaneClass/adworth/AdWorthStatistic.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneFile.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneServerConfig.h"
#include "engine/core/Journal.h"
#include "support/JavaRecorder.h"

#include <deque>
#include <functional>

namespace {

/// The ad keys whose loads the networks have yet to answer, and the bidder keys waiting for a price.
std::deque<std::string> g_loading;
std::deque<std::string> g_pricing;

/// A key's length decides whether it loads.
void answerLoad(const std::string& key) {
    ad::AdAdapter* adapter = ad::AdAdapterFactory::getInstance()->getAdapter(key);
    if (!adapter)
        return;
    if (key.size() % 2 == 0)
        adapter->sdkCallbackOnAdLoaded();
    else
        adapter->sdkCallbackOnAdLoadError(false, "no fill");
}

/// Some networks answer inside the load request, as the house unit does; a key's length decides which.
bool answersAtOnce(const std::string& key) {
    return key.size() % 3 == 0;
}

/// Answers the other loads and each price query later, as the networks do: a key's length decides what it bids.
void answerTheNetworks() {
    // Each load is asked for by a walk's step or an auction's winner, and a walk visits each node once.
    constexpr int kMostAnswers = 100'000;
    for (int answers = 0; !g_loading.empty() || !g_pricing.empty(); ++answers) {
        fuzz::check(answers < kMostAnswers, "loading walks and auctions end");
        if (!g_pricing.empty()) {
            const std::string key = std::move(g_pricing.front());
            g_pricing.pop_front();
            if (ad::AdBidder* bidder = ad::AdBidderFactory::getInstance()->getBidder(key))
                bidder->nativeCallbackOnPriceReady(static_cast<float>(key.size()) * 0.75f);
            continue;
        }
        const std::string key = std::move(g_loading.front());
        g_loading.pop_front();
        answerLoad(key);
    }
}

/// A few pages are enough to reach every path, and a long list of them is read all the same.
template <class HasAd>
void askSomePages(const json11::Json& section, HasAd hasAd) {
    constexpr std::size_t kPagesAsked = 16;
    std::size_t asked = 0;
    for (const auto& [name, page] : section["pages"].object_items()) {
        if (asked++ == kPagesAsked)
            return;
        hasAd(name);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::world();
    static const bool answering = [] {
        test::javaSide().answerWith("preload", [](const auto& call) {
            const std::string& key = std::get<std::string>(call.arguments.at(0));
            if (answersAtOnce(key))
                answerLoad(key);
            else
                g_loading.push_back(key);
            return engine::java::Value{};
        });
        test::javaSide().answerWith("bidQueryPrice", [](const auto& call) {
            g_pricing.push_back(std::get<std::string>(call.arguments.at(0)));
            return engine::java::Value{};
        });
        TorvaneFile::getInstance()->saveCurTimeToFirstLaunchMin();
        return true;
    }();
    (void)answering;
    test::javaSide().calls.clear();
    engine::journal().take();

    TorvaneFile::getInstance()->setServerConfig(fuzz::text(data, size));
    TorvaneServerConfig::getInstance()->init();
    ad::AdUtils& ads = *ad::AdUtils::shared();
    ads.initAdUitls();
    ads.video()->preloadAllPages();
    answerTheNetworks();

    const json11::Json config = TorvaneServerConfig::getInstance()->getJsonServerConfig()["ad"];
    askSomePages(config["interstitials"], [&](const std::string& page) { ads.interstitial()->isReady(page); });
    askSomePages(config["videos"], [&](const std::string& page) { ads.video()->hasVideo(page); });
    ad::AdWorthStatistic::getInstance()->statisticMap();
    return 0;
}
