/*
 * Prepares the device answers, stored launch values and clock steps that the statistics tests
 * share. The constructor fills the Java side but does not start the statistics. That is left to
 * start(), so that a test can first put an older or damaged record into the store for setup to
 * read. Time then moves by pass() or goToDay(), and usageRecord() reads back what was saved.
 * ReportingFixture adds a gateway and lets replies arrive before it hands out what was received.
 */
#pragma once

#include "TorvaneSdk/TorVaneClass/core/TorvaneFile.h"
#include "TorvaneSdk/TorVaneClass/stats/GTUser.h"
#include "TorvaneSdk/TorVaneClass/stats/TorvaneRetained.h"
#include "engine/core/Clock.h"
#include "engine/store/Store.h"
#include "support/Frames.h"
#include "support/Gateway.h"
#include "support/JavaRecorder.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

namespace test {

constexpr int kDay = 86400;
constexpr int kFirstDay = kStartTime / kDay;
constexpr int kGroup = 9;

/// An install whose first launch is at `kStartTime`, noon, on a device that describes itself.
class StatisticsFixture : public testing::Test {
protected:
    using Json = json11::Json;

    StatisticsFixture() {
        for (const auto& [method, text] : {std::pair{"getPackageName", "the.game"},
                                           {"getDeviceName", "Slate 7"},
                                           {"getDeviceResolution", "640x1136"},
                                           {"getAndroidVersion", "14"},
                                           {"getCountryCode", "NZ"}})
            java.answer(method, std::string(text));
        java.answer("getAppVersion", 12);
        java.answer("getTotalMemory", 2048);
        // The first version, 11, differs from the running one, 12, so a mix-up of the two shows in
        // a payload.
        java.stored = {{"isNewUser_1", 1},
                       {"TorvaneFirstLaunchSec", int{kStartTime}},
                       {"TorvaneFirstLaunchMin", int{kStartTime / 60}},
                       {"StatisticsFirstVersionCode", 11},
                       {"RandomUUID", std::string("install0000000000000000000000000000000000000000000")}};
    }

    void start() {
        retained.init();
        usage.setup(kGroup);
        retained.setGroup1_10(kGroup);
    }

    static void pass(double seconds) { engine::wallClock().advance(seconds); }
    // Sets the clock outright, so the result is noon of that day whatever pass() added before.
    // Index -1 is the day before the first launch.
    static void goToDay(int index) { engine::wallClock().set(kStartTime + index * kDay); }
    /// Lets replies, and the requests that they set off, arrive.
    static void settle() { runFrames(4); }

    static Json json(std::string_view text) { return Json::parse(text); }
    static Json usageRecord() { return json(engine::store().getString("user_data_gt_214_201")); }
    // Throws if the key is missing or its value is not a string.
    std::string storedText(const std::string& key) const { return std::get<std::string>(java.stored.at(key)); }

    JavaRecorder& java = javaSide();
    TorvaneFile& file = *TorvaneFile::getInstance();
    TorvaneRetained& retained = *TorvaneRetained::getInstance();
    gtuser2::GTUser& usage = *gtuser2::GTUser::getInstance();
};

/// The same, with a gateway to report to.
class ReportingFixture : public StatisticsFixture {
protected:
    /// The data of each request to that endpoint, once all have arrived.
    Json::array received(const std::string& endpoint) const {
        settle();
        return gateway.dataOf(endpoint);
    }

    // Built after the base class has answered getPackageName and getAppVersion, so its own
    // defaults for them stay unused.
    Gateway gateway;
};

} // namespace test
