// A fixture that configures the ad front and plays the networks' part.
#pragma once

#include "TorvaneSdk/TorVaneClass/ad/AdAdapter.h"
#include "TorvaneSdk/TorVaneClass/ad/AdAdapterFactory.h"
#include "TorvaneSdk/TorVaneClass/ad/AdBidderFactory.h"
#include "TorvaneSdk/TorVaneClass/ad/AdUtils.h"
#include "TorvaneSdk/TorVaneClass/ad/AdUtilsBanner.h"
#include "TorvaneSdk/TorVaneClass/ad/AdUtilsInterstitial.h"
#include "TorvaneSdk/TorVaneClass/ad/AdUtilsVideo.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneFile.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneServerConfig.h"
#include "support/JavaRecorder.h"
#include "support/OnStage.h"

#include <gmock/gmock.h>

namespace test {

class AdFixture : public OnStage {
protected:
    /// `section` is the text of the configuration's "ad" object.
    void configure(const std::string& section) {
        ASSERT_TRUE(json11::Json::parse(section).is_object());
        file.saveCurTimeToFirstLaunchMin();
        file.setServerConfig(R"({"ad":)" + section + "}");
        TorvaneServerConfig::getInstance()->init();
        ads.init();
    }

    // A screen that is still up reports its close to the callbacks below, which must not outlive the fixture.
    void TearDown() override { engine::director().clearStage(); }

    static ad::AdAdapter& unit(const std::string& key) { return *ad::AdAdapterFactory::getInstance()->getAdapter(key); }
    static ad::AdBidder& bidder(const std::string& key) { return *ad::AdBidderFactory::getInstance()->getBidder(key); }

    /// The first argument of each call of that Java method since the last time it was asked for.
    std::vector<std::string> keysOf(const std::string& method) {
        std::vector<std::string> keys;
        const json11::Json calls = java.argumentsOf(method);
        for (const json11::Json& arguments : calls.array_items())
            keys.push_back(arguments[0].string_value());
        std::erase_if(java.calls, [&](const auto& call) { return call.method == method; });
        return keys;
    }

    JavaRecorder& java = javaSide();
    TorvaneFile& file = *TorvaneFile::getInstance();
    ad::AdUtils& ads = *ad::AdUtils::shared();
    ad::AdUtilsInterstitial& interstitials = *ads.interstitial();
    ad::AdUtilsVideo& videos = *ads.video();

    int closes = 0;
    const std::function<void()> countClose = [this] { ++closes; };
};

} // namespace test
