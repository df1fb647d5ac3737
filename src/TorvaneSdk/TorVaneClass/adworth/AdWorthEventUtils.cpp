/*
 * Watches play time, interstitial shows and ad worth, and turns the milestones among them into
 * conversion calls and numbered events for the platform. A timer runs the checks every three
 * seconds; a check that holds queues its event, and each tick sends one event from the front of
 * the queue. Booked shows raise stored worth sums between ticks, which the checks draw down.
 * Marks, flags and queues are stored, so progress carries over to the next launch.
 */
#include "TorvaneSdk/TorVaneClass/adworth/AdWorthEventUtils.h"

#include "TorvaneSdk/TorVaneClass/AdSource/ConversionEvents.h"
#include "TorvaneSdk/TorVaneClass/Tool/StringHelpers.h"
#include "TorvaneSdk/TorVaneClass/Tool/TorvaneTool.h"
#include "TorvaneSdk/TorVaneClass/adworth/AdWorthDataUtils.h"
#include "TorvaneSdk/TorVaneClass/adworth/AdWorthStatistic.h"
#include "TorvaneSdk/TorVaneClass/adworth/AdWorthUtils.h"
#include "TorvaneSdk/TorVaneClass/adworth/CountryWeights.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneAppConfig.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneFile.h"
#include "TorvaneSdk/TorVaneClass/core/TorvanePlatform.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneSdk.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/store/Store.h"

#include <sstream>

using namespace engine;

namespace ad {
namespace {

constexpr const char* kTimerKey = "AdWorthDataUtils_ScheduleCountTimeInGameForEvent";
constexpr float kTickSeconds = 3.0f;

// Every booking raises these three sums alike. The worth step then takes 5 at a time from the
// first, and a report empties the third.
constexpr const char* kStepWorthKey = "adwdu_213_oldTotal";
constexpr const char* kEarnedWorthKey = "adwdu_213_oldTotal2";
constexpr const char* kUnreportedWorthKey = "adwdu_213_oldTotal3";
constexpr const char* kPlayStepMarkKey = "oldInGameTotalTimeName";
constexpr const char* kReportMarkKey = "oldInGameTotalTimeName3";
constexpr const char* kEventQueueKey = "eventIndexVectorSaveKey_list";
constexpr const char* kWorthQueueKey = "eventSendWorthFloatSaveKey_list";

constexpr const char* kTiersCountedFlag = "ud_key_adShowInter_total5";
constexpr const char* kMostlyHighTierFlag = "ud_key_adShowInter_totalx8";
constexpr const char* kMostlyUpperTiersFlag = "ud_key_adShowInter_totalx3";
constexpr const char* kCountryWorthFlag = "isHaveEventRecordForFirstGet001Worth";
// isDone asks for at least 2, so a stored 1 still counts as not done.
constexpr int kFlagDone = 2;

/// The numbers by which the Java side knows the milestones.
enum Event {
    // These numbers are also written to the stored queue, so changing one would alter the meaning
    // of events still waiting there.
    kEngaged = 1,
    kEngagedInHighTier = 2,
    kEngagedInUpperTiers = 3,
    kFiveHours = 4,
    kTenHours = 5,
    kPlayStep = 6,
    kWorthStep = 7,
    kWorthReport = 8,
    kWorthReported = 9,
    kCountryWorth = 12,
};

constexpr int kMinute = 60;
constexpr int kDay = 86400;
constexpr int kTierCountShows = 19;
constexpr int kPlayStepSeconds = 300;
constexpr int kReportGapSeconds = 300;
constexpr float kWorthPerStep = 5.0f;
// Tied to the step: 5 worth at 1000 worth per unit of revenue is 0.005. Change them together.
constexpr float kRevenuePerStep = 0.005f;
constexpr float kWorthPerRevenue = 1000.0f;
/// The report is in hundredths of the currency.
constexpr float kWorthPerReportUnit = 10.0f;

bool isDone(const char* flag) {
    return store().getInt(flag) >= kFlagDone;
}

void markDone(const char* flag) {
    store().setInt(flag, kFlagDone);
}

struct Engagement {
    bool isFirstDay;
    int playSeconds;
    int interstitials;
};

// On the first day 1200 seconds are enough; later 9000 are not, but 9001 are. Either way 20
// interstitials are needed as well.
bool isEngaged(const Engagement& player) {
    const bool playedEnough =
        player.isFirstDay ? player.playSeconds >= 20 * kMinute : player.playSeconds > 150 * kMinute;
    return playedEnough && player.interstitials >= 20;
}

/// A milestone that an install reaches once.
struct EngagementRule {
    const char* flag;
    Event event;
    void (*convert)(const char* token, const char* linkId, AdMobCallback callback);
    bool (*holds)(const Engagement& player);
};

// The rules are independent, so one tick can meet several. Each flag string is the stored proof
// that its rule has fired; a renamed one would fire again on installs that had passed it. The
// lambdas capture nothing, which lets them be plain function pointers.
constexpr EngagementRule kEngagementRules[] = {
    {"isHaveEventRecordForDay020T150Inter20", kEngaged, SendGoogleEventViewItemList, isEngaged},
    {"isHaveEventRecordForDay020T150Int20x83", kEngagedInHighTier, SendGoogleEventViewItems,
     [](const Engagement& player) { return isEngaged(player) && isDone(kMostlyHighTierFlag); }},
    {"isHaveEventRecordForDay020T150Int20x33", kEngagedInUpperTiers, SendGoogleEventAddToCart,
     [](const Engagement& player) { return isEngaged(player) && isDone(kMostlyUpperTiersFlag); }},
    {"isHaveEventRecordForTotalTime300Int60", kFiveHours, SendGoogleEventViewSearchResults,
     [](const Engagement& player) { return player.playSeconds > 300 * kMinute && player.interstitials >= 60; }},
    {"isHaveEventRecordForTotalTime600Int100", kTenHours, SendGoogleEventEcommercePurchase,
     [](const Engagement& player) { return player.playSeconds > 600 * kMinute && player.interstitials >= 100; }},
};

int secondsPlayed() {
    // The running span alone is as long as an int holds after the clock has been set decades ahead.
    return spanBetween(-std::int64_t{TorvaneFile::getInstance()->getGameTotalTimeSec()},
                       TorvaneTool::getInstance()->getIntervalTimeForStart(TorvaneSdk::kPlayTimeMark));
}

int interstitialsShown() {
    return AdWorthStatistic::getInstance()->adShowExceptTorvane(AdShowType::Interstitial);
}

/// Calls a conversion function with the build's credentials.
template <class Send, class... Arguments>
void convert(Send send, Arguments... arguments) {
    const TorvaneAppConfig* config = TorvaneAppConfig::getInstance();
    // The credentials come first, so callers pass only what follows them, such as an event name
    // and the callback.
    send(config->getGoogleS2SDeviceToken().c_str(), config->getGoogleS2SLinkId().c_str(), arguments...);
}

void saveWorth(const char* key, float worth) {
    store().setFloat(key, worth);
    // Flushed at once, since a lowered sum that was lost would be reported a second time.
    store().flush();
}

template <class Number>
void saveQueue(const char* key, const std::deque<Number>& queue) {
    // Every number is followed by a star, so 6 and 7 become "6*7*". Floats keep the stream's
    // default six significant digits.
    std::ostringstream text;
    for (const Number number : queue)
        text << number << '*';
    store().setString(key, text.str());
}

template <class Number>
std::deque<Number> loadQueue(const char* key, Number (*parse)(const std::string&)) {
    std::deque<Number> queue;
    std::istringstream text(store().getString(key));
    // The closing star yields no empty last piece, and an empty text gives an empty queue.
    for (std::string piece; std::getline(text, piece, '*');)
        queue.push_back(parse(piece));
    return queue;
}

} // namespace

AdWorthEventUtils* AdWorthEventUtils::_AdWorthEventUtils = nullptr;

AdWorthEventUtils* AdWorthEventUtils::getInstance() {
    if (!_AdWorthEventUtils)
        _AdWorthEventUtils = new AdWorthEventUtils;
    return _AdWorthEventUtils;
}

void AdWorthEventUtils::destroyInstance() {
    // The pointer is cleared before the release, so the next getInstance builds a new object.
    Ref<AdWorthEventUtils>::adopt(std::exchange(_AdWorthEventUtils, nullptr)).reset();
}

void AdWorthEventUtils::setScheduleForEventAboutTime() {
    const int firstVersion = TorvaneFile::getInstance()->getFirstVersionCode();
    const int startVersion = TorvaneAppConfig::getInstance()->getAdSourceStartUseEventAppVersion();
    // An install that began at version 12 is left out when events start at 15; one that began at
    // 15 is in.
    if (firstVersion < startVersion) {
        logInfo("adworth get first version %d,event version %d,close", firstVersion, startVersion);
        return;
    }
    logInfo("adworth get first version %d,event version %d,start", firstVersion, startVersion);
    // Loaded before the timer starts, because the first dispatch writes the queues in memory over
    // the stored ones.
    readEventIndexVector();
    // Keeps a repeated call from leaving two timers running.
    scheduler().cancel(this, kTimerKey);
    scheduler().every(this, kTimerKey, kTickSeconds, [this] { _tick(); });
}

void AdWorthEventUtils::sendTotalWorthForEventByGame() {
    // Skips the 300-second gap that the tick observes. What goes out is the front of the queue,
    // which may be an older event than this report.
    if (_queueWorthReport(secondsPlayed()))
        _dispatchOne();
}

void AdWorthEventUtils::AddUserOldTotalAdWorthNum(float worth) {
    for (const char* key : {kStepWorthKey, kEarnedWorthKey, kUnreportedWorthKey})
        store().setFloat(key, store().getFloat(key) + worth);
}

void AdWorthEventUtils::countAdshowNumForEvent() {
    // The tiers are weighed once, at a tally of exactly 19. A call that finds 20 or more changes
    // nothing.
    if (isDone(kTiersCountedFlag) || interstitialsShown() != kTierCountShows)
        return;
    markDone(kTiersCountedFlag);
    const int high = AdWorthStatistic::getInstance()->adInterstitialShowNum(AdWorthLevel::High);
    const int middle = AdWorthStatistic::getInstance()->adInterstitialShowNum(AdWorthLevel::Middle);
    // 19 / 2 is 9 in integers, so 10 shows make a majority. With 6 high and 4 middle only the
    // second flag is set; 10 high set both.
    if (high > kTierCountShows / 2)
        markDone(kMostlyHighTierFlag);
    if (high + middle > kTierCountShows / 2)
        markDone(kMostlyUpperTiersFlag);
}

void AdWorthEventUtils::_tick() {
    const int playSeconds = secondsPlayed();
    _checkEngagement(playSeconds);
    _checkPlayStep(playSeconds);
    _checkWorthStep();
    // Widened so that the difference cannot overflow, whatever mark is stored. The mark moves only
    // when a report is queued, so after a long spell without worth the first new worth is reported
    // on the next tick.
    if (std::int64_t{playSeconds} - store().getInt(kReportMarkKey) >= kReportGapSeconds)
        _queueWorthReport(playSeconds);
    _checkCountryWorth();
    // One event a tick: three that are queued together on an empty queue leave on this tick and
    // the next two.
    _dispatchOne();
}

void AdWorthEventUtils::_checkEngagement(int playSeconds) {
    const bool isFirstDay = TorvaneTool::getInstance()->getIntervalSecForFirstLaunch() < kDay;
    const Engagement player{isFirstDay, playSeconds, interstitialsShown()};
    for (const EngagementRule& rule : kEngagementRules) {
        if (isDone(rule.flag) || !rule.holds(player))
            continue;
        // Marked and flushed before the conversion, so that being killed in between loses it
        // rather than sending it twice.
        markDone(rule.flag);
        store().flush();
        convert(rule.convert, nullptr);
        _events.push_back(rule.event);
    }
}

void AdWorthEventUtils::_checkPlayStep(int playSeconds) {
    const int mark = store().getInt(kPlayStepMarkKey);
    // With a mark of 600 and 1500 seconds played, three ticks move the mark to 900, 1200 and 1500.
    // Past this test mark + 300 is at most playSeconds, so the sum cannot overflow.
    if (std::int64_t{playSeconds} - mark < kPlayStepSeconds)
        return;
    // One step at a time, so that a long gap is made up for on the following ticks.
    store().setInt(kPlayStepMarkKey, mark + kPlayStepSeconds);
    store().flush();
    convert(SendGoogleEventSessionStart, nullptr);
    _events.push_back(kPlayStep);
}

void AdWorthEventUtils::_checkWorthStep() {
    if (getUserOldTotalAdWorth() < kWorthPerStep)
        return;
    // Only one step is taken, and the rest stays: a sum of 12 gives steps on two ticks and leaves
    // 2. Each step makes two conversions but queues one event.
    setUserOldTotalAdWorth(getUserOldTotalAdWorth() - kWorthPerStep);
    convert(SendCustomEvent, "Every005Worth", nullptr);
    _events.push_back(kWorthStep);
    convert(SendGoogleEventInAppPurchase, nullptr, kRevenuePerStep);
}

void AdWorthEventUtils::_checkCountryWorth() {
    if (isDone(kCountryWorthFlag))
        return;
    const std::optional<float> weight = countryWeight(AdWorthUtils::getInstance()->getCountry());
    // Uses the lifetime total, which no report lowers. A weight of 0.01 is reached at a worth of
    // 10.
    const float revenue = AdWorthDataUtils::getInstance()->getUserTotalAdWorth() / kWorthPerRevenue;
    // A country without a weight leaves the flag unset, so the check is made again on the next
    // tick.
    if (!weight || revenue < *weight)
        return;
    markDone(kCountryWorthFlag);
    store().flush();
    convert(SendCustomEvent, "CountryWorthBack", nullptr);
    _events.push_back(kCountryWorth);
}

bool AdWorthEventUtils::_queueWorthReport(int playSeconds) {
    const float worth = getUserOldTotalAdWorth3();
    // Without new worth neither the mark nor the queues change.
    if (worth <= 0)
        return false;
    store().setInt(kReportMarkKey, playSeconds);
    setUserOldTotalAdWorth3(0);
    // Only kWorthReport carries a worth; kWorthReported goes out with 0. Both queues grow at the
    // back, so the order of the worths matches that of the kWorthReport events.
    _events.insert(_events.end(), {kWorthReport, kWorthReported});
    // A worth of 25 is a revenue of 0.025, which is reported as 2.5 hundredths.
    _reportedWorths.push_back(worth / kWorthPerReportUnit);
    return true;
}

void AdWorthEventUtils::_dispatchOne() {
    if (_events.empty())
        return;
    float value = 0;
    // If the worths have run out the report goes out with 0, as front on an empty deque is
    // undefined.
    if (_events.front() == kWorthReport && !_reportedWorths.empty()) {
        value = _reportedWorths.front();
        _reportedWorths.pop_front();
    }
    // Sent before the queues are saved, so being killed in between repeats the event at the next
    // start instead of losing it.
    TorvanePlatform::getInstance()->UserAdWorthEventAllIn1(_events.front(), value);
    _events.pop_front();
    saveEventIndexVector();
}

void AdWorthEventUtils::readEventIndexVector() {
    _events = loadQueue(kEventQueueKey, string2Int);
    _reportedWorths = loadQueue(kWorthQueueKey, string2Float);
}

void AdWorthEventUtils::saveEventIndexVector() const {
    // Both queues are saved together, or a restart could pair a report with the wrong worth.
    saveQueue(kEventQueueKey, _events);
    saveQueue(kWorthQueueKey, _reportedWorths);
}

float AdWorthEventUtils::getUserOldTotalAdWorth() const {
    return store().getFloat(kStepWorthKey);
}

void AdWorthEventUtils::setUserOldTotalAdWorth(float worth) {
    saveWorth(kStepWorthKey, worth);
}

float AdWorthEventUtils::getUserOldTotalAdWorth2() const {
    return store().getFloat(kEarnedWorthKey);
}

void AdWorthEventUtils::setUserOldTotalAdWorth2(float worth) {
    saveWorth(kEarnedWorthKey, worth);
}

float AdWorthEventUtils::getUserOldTotalAdWorth3() const {
    return store().getFloat(kUnreportedWorthKey);
}

void AdWorthEventUtils::setUserOldTotalAdWorth3(float worth) {
    saveWorth(kUnreportedWorthKey, worth);
}

} // namespace ad
