#include "TorvaneSdk/TorVaneClass/AdSource/AdSourceUtils.h"

#include "TorvaneSdk/TorVaneClass/AdSource/AdMobEvents.h"
#include "TorvaneSdk/TorVaneClass/AdSource/AdSourceData.h"
#include "TorvaneSdk/TorVaneClass/AdSource/AdSourceNetStates.h"
#include "TorvaneSdk/TorVaneClass/AdSource/AdSourcePlatformUtils.h"
#include "TorvaneSdk/TorVaneClass/AdSource/ConversionEvents.h"
#include "TorvaneSdk/TorVaneClass/AdSource/IDFATool.h"
#include "TorvaneSdk/TorVaneClass/AdSource/Referrers.h"
#include "TorvaneSdk/TorVaneClass/Tool/OutsideValues.h"
#include "TorvaneSdk/TorVaneClass/Tool/QueryJson.h"
#include "TorvaneSdk/TorVaneClass/Tool/StringHelpers.h"
#include "TorvaneSdk/TorVaneClass/adworth/AdWorthLogSender.h"
#include "TorvaneSdk/TorVaneClass/adworth/AdWorthUtils.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneAppConfig.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneFile.h"
#include "TorvaneSdk/TorVaneClass/core/TorvanePlatform.h"
#include "TorvaneSdk/TorVaneClass/stats/GameToolNet.h"
#include "TorvaneSdk/TorVaneClass/stats/Reports.h"
#include "TorvaneSdk/TorVaneClass/stats/RetainedKeys.h"
#include "TorvaneSdk/TorVaneClass/stats/TorvaneRetained.h"

using namespace engine;
using json11::Json;

namespace adsource {
namespace {

using From = AdSourceFromType;
using Request = ADSOURCE_NET_TYPE;
using State = ADSOURCE_NET_STATE;

constexpr int kMostFirstOpenReplies = 4;
constexpr int kResends = 3;
constexpr int kResendDelaySec = 5;
constexpr std::size_t kLookupItems = 5;
// What these name is stored as a source and sent in every attribution report. A real referrer is a query of a few
// hundred bytes; a real lookup answer names five short texts.
constexpr sdk::OutsideBound kReferrer{"install referrer", 16 << 10};
constexpr sdk::OutsideBound kLookupAnswer{"attribution lookup answer", 16 << 10};

AdSourceData& saved() {
    return *AdSourceData::getInstance();
}

bool isAttributedInstall() {
    return TorvaneFile::getInstance()->getFirstVersionCode() >=
           TorvaneAppConfig::getInstance()->getAdSourceStartAppVersion();
}

bool isInFlight(Request request) {
    return !AdSourceNetStates::getInstance()->isNetNeedSend(request);
}

void setState(Request request, State state) {
    AdSourceNetStates::getInstance()->onNetStateChanged(request, state);
}

/// Puts the request in flight, unless it is already or its source has answered for good.
bool begin(Request request, From source) {
    if (isInFlight(request) || saved().isSourceRequestFinished(source))
        return false;
    setState(request, State::InFlight);
    return true;
}

void finish(Request request, From source) {
    setState(request, State::Answered);
    saved().setSourceReuestFinished(source);
}

void send(NET_ACT act, const Json& message, const GameToolNet::Callback& onAnswer) {
    GameToolNet::getInstance()->sendHttp(act, "&data=[" + sdk::queryJson(message) + "]&test=1", onAnswer, kResends,
                                         kResendDelaySec);
}

std::string packageName() {
    return TorvanePlatform::getInstance()->getPackageName();
}

template <class... Fields>
Ref<AdSource> makeSource(const Fields&... fields) {
    const auto source = make<AdSource>();
    source->init(fields...);
    return source;
}

/// Only the Facebook channel tells more than its name.
Ref<AdSource> sourceOfReferrer(From fromType, const std::string& channel, const std::string& referrer) {
    std::string origin;
    std::string creative;
    std::string country;
    float price = 0;
    if (channel == kFacebookChannel)
        parseFacebookApiReferrer(referrer, origin, creative, country, price);
    return makeSource(fromType, channel, origin, creative, country, price);
}

Json::array campaignOf(const AdSource& source) {
    return {source.subChannelFrom(), source.subChannelCreative(), source.country(), source.price()};
}

Json::array reportItems(std::int64_t serverLoginDate, const AdSource& current) {
    constexpr std::size_t kReportItems = 30;
    const Ref<AdSource> lookup = saved().getSource(From::ServerLookup);
    const stats::Position positions[] = {
        {1, "server login date", serverLoginDate},
        {2, "install id", TorvaneFile::getInstance()->getRandomUUID()},
        {3, "advertising id", IDFATool::storedId()},
        {4, "current channel", current.channel()},
        {5, "current campaign", campaignOf(current)},
        {9, "reserved", Json::array(4, "")},
        {13, "Facebook referrer", campaignOf(*saved().getSource(From::FacebookReferrer))},
        {17, "lookup channel", lookup->channel()},
        {18, "lookup campaign", campaignOf(*lookup)},
        {22, "Play broadcast", campaignOf(*saved().getSource(From::PlayBroadcast))},
        {26, "Play referrer", campaignOf(*saved().getSource(From::PlayReferrerApi))},
        {30, "log, which stays on the device", ""},
    };
    return stats::positional(kReportItems, positions);
}

} // namespace

AdSourceUtils* AdSourceUtils::getInstance() {
    static auto* const instance = new AdSourceUtils;
    return instance;
}

void AdSourceUtils::init() {
    _current = saved().getMaxPrioritySource();
}

void AdSourceUtils::requestAllSource() {
    if (!isAttributedInstall())
        return;
    if (begin(Request::FacebookReferrer, From::FacebookReferrer))
        AdSourcePlatformUtils::callFacebookApi();
    if (TorvaneAppConfig::getInstance()->isRequestGoogleS2S())
        callGoogleS2SAPI();
    callS2SApi();
    if (begin(Request::PlayReferrerApi, From::PlayReferrerApi))
        AdSourcePlatformUtils::callGoogleReferrerApi();
    AdSourcePlatformUtils::requestGoogleReferrerBroadcast();
}

void AdSourceUtils::receiveAdSource(const std::string& tag, AdSource* source) {
    if (!isAttributedInstall())
        return;
    saved().saveAdSource(source);
    ad::AdWorthLogSender::getInstance()->onAdSourceGot(tag, source->channel(), source->subChannelFrom(),
                                                       source->subChannelCreative(), source->country(), source->price(),
                                                       "");
    if (_current->fromType() == From::None || source->getPriority() > _current->getPriority())
        _adopt(source);

    ignoreS2SUser();
    saved().setLogSynched(false);
    sendLogs();
    TorvaneRetained::getInstance()->resetSendDay();
    TorvaneRetained::getInstance()->handSendRequest();
}

void AdSourceUtils::_adopt(AdSource* source) {
    _current = source;
    saved().saveMaxPrioritySource(source);
    if (!source->country().empty())
        ad::AdWorthUtils::getInstance()->refreshOnCountryChanged(source->country());
    AdSourcePlatformUtils::sendUserRetain();
}

// A referrer too large to keep is one that tells nothing: the request has its answer, and no source comes of it.

void AdSourceUtils::platformCallback_onFacebookApiGot(const std::string& referrer) {
    finish(Request::FacebookReferrer, From::FacebookReferrer);
    if (!referrer.empty() && referrer != "null" && sdk::isWithin(referrer, kReferrer))
        receiveAdSource("facebook_api", sourceOfReferrer(From::FacebookReferrer, kFacebookChannel, referrer));
}

void AdSourceUtils::platformCallback_onGoogleReferrerApiGot(const std::string& referrer) {
    finish(Request::PlayReferrerApi, From::PlayReferrerApi);
    if (!sdk::isWithin(referrer, kReferrer))
        return;
    const std::string channel = parseGoogleReferrerApi(referrer);
    receiveAdSource("google_ref_api", sourceOfReferrer(From::PlayReferrerApi, channel, referrer));
}

void AdSourceUtils::platformCallback_onGoogleReferrerBroadcastGot(const std::string& referrer) {
    if (!sdk::isWithin(referrer, kReferrer))
        return;
    const std::string channel = parseGoogleReferrerBoradcast(referrer);
    receiveAdSource("broadcast", sourceOfReferrer(From::PlayBroadcast, channel, referrer));
}

void AdSourceUtils::callGoogleS2SAPI() {
    if (_firstOpenReplies >= kMostFirstOpenReplies || !begin(Request::GoogleAdsLookup, From::GoogleAdsLookup))
        return;
    const TorvaneAppConfig* config = TorvaneAppConfig::getInstance();
    SendFirstOpenEvent(config->getGoogleS2SDeviceToken().c_str(), config->getGoogleS2SLinkId().c_str(),
                       google_s2_sapi_callback);
}

void AdSourceUtils::googleS2SAPICallback(AdMobResponseEvent* event) {
    ++_firstOpenReplies;
    if (event->GetResultType() != S2SRESULT_TYPE::Error)
        saved().setSourceReuestFinished(From::GoogleAdsLookup);
    if (event->GetResultType() == S2SRESULT_TYPE::Attributed) {
        receiveAdSource("google_s2s_api", makeSource(From::GoogleAdsLookup, event->GetChannel(), event->GetSubchannel(),
                                                     event->GetMaterial(), event->GetCountry(), event->GetPrice()));
    }
    setState(Request::GoogleAdsLookup, State::Answered);
}

void AdSourceUtils::callS2SApi() {
    const std::string advertisingId = IDFATool::storedId();
    if (advertisingId.empty() || !begin(Request::ServerLookup, From::ServerLookup))
        return;
    const Json::object message{
        {"pn", packageName()}, {"ia", advertisingId}, {"ud", TorvaneFile::getInstance()->getRandomUUID()}};
    saved().addAndSaveLog("callS2SApi_start");
    send(NET_ACT::AttributionLookup, message, [this](const std::string& answer) { _onLookupAnswer(answer); });
}

void AdSourceUtils::_onLookupAnswer(const std::string& answer) {
    if (!sdk::isWithin(answer, kLookupAnswer) || !stats::isAccepted(answer))
        return setState(Request::ServerLookup, State::Failed);

    const Json::array items = Json::parse(answer)["data"].array_items();
    const auto text = [&](std::size_t index) { return items[index].string_value(); };
    if (items.size() >= kLookupItems && !text(0).empty()) {
        receiveAdSource("s2s",
                        makeSource(From::ServerLookup, text(0), text(1), text(2), text(3), sdk::leadingFloat(text(4))));
    }
    saved().addAndSaveLog("callS2SApi_finish", answer);
    finish(Request::ServerLookup, From::ServerLookup);
}

void AdSourceUtils::ignoreS2SUser() {
    if (saved().isIgnoreS2SRequestSent() || isInFlight(Request::IgnoreNotice))
        return;
    const bool isOutranked = _current->getPriority() > AdSource::getPriorityByFromType(From::ServerLookup);
    const std::string channel = saved().getSource(From::ServerLookup)->channel();
    const std::string advertisingId = IDFATool::storedId();
    if (!isOutranked || channel.empty() || advertisingId.empty())
        return;

    const Json::object message{{"cn", channel}, {"ia", advertisingId}, {"pn", packageName()}};
    saved().addAndSaveLog("ignoreS2SUser_start");
    setState(Request::IgnoreNotice, State::InFlight);
    send(NET_ACT::AttributionIgnore, message, [](const std::string& answer) {
        saved().addAndSaveLog("ignoreS2SUser_finish", answer);
        if (!stats::isAccepted(answer))
            return setState(Request::IgnoreNotice, State::Failed);
        saved().onIgnoreS2SRequestSent();
        setState(Request::IgnoreNotice, State::Answered);
    });
}

void AdSourceUtils::sendLogs() {
    if (saved().isLogSynched())
        return;
    if (isInFlight(Request::Report)) {
        _reportAgain = true;
        return;
    }
    if (IDFATool::storedId().empty())
        return;
    // As the retention reporter reads it, which stores it.
    const std::int64_t serverLoginDate =
        storedSecond(TorvanePlatform::getInstance()->getLongForKey(stats::retained::kServerLoginDateKey));
    if (serverLoginDate == 0)
        return AdSourcePlatformUtils::requestServerDate();

    const Json::object message{{"i", reportItems(serverLoginDate, *_current)}, {"p", packageName()}};
    setState(Request::Report, State::InFlight);
    send(NET_ACT::AttributionReport, message, [this](const std::string& answer) { _onReportAnswer(answer); });
}

void AdSourceUtils::_onReportAnswer(const std::string& answer) {
    if (!stats::isAccepted(answer))
        return setState(Request::Report, State::Failed);
    setState(Request::Report, State::Answered);
    if (std::exchange(_reportAgain, false))
        sendLogs();
    else
        saved().setLogSynched(true);
}

} // namespace adsource

void google_s2_sapi_callback(AdMobResponseEvent* event) {
    adsource::AdSourceUtils::getInstance()->googleS2SAPICallback(event);
}
