#pragma once

#include "TorvaneSdk/TorVaneClass/AdSource/AdSource.h"

class AdMobResponseEvent;

namespace adsource {

/// Attributes the install: asks each source where it came from, keeps the answer of the highest priority, and reports
/// all answers to the publisher. Installs from before the configured start version ask nothing and take nothing in.
class AdSourceUtils : public engine::Object {
public:
    static AdSourceUtils* getInstance();

    /// Reads the stored current source.
    void init();

    /// Asks every source that has not answered for good and is not being asked already.
    void requestAllSource();
    /// Asks the publisher, by the advertising id.
    void callS2SApi();
    /// Asks the ad network, with the first_open conversion.
    void callGoogleS2SAPI();
    /// Tells the publisher, once, that its answer has lost to a better one.
    void ignoreS2SUser();
    /// Sends the report of all answers, if it is out of date.
    void sendLogs();

    /// `tag` names the way by which the answer came.
    void receiveAdSource(const std::string& tag, AdSource* source);
    void platformCallback_onFacebookApiGot(const std::string& referrer);
    void platformCallback_onGoogleReferrerApiGot(const std::string& referrer);
    void platformCallback_onGoogleReferrerBroadcastGot(const std::string& referrer);
    void googleS2SAPICallback(AdMobResponseEvent* event);

    // The current source. All empty while none is known.
    std::string getCurrentChannel() const { return _current->channel(); }
    std::string getCurrentSubChannelFrom() const { return _current->subChannelFrom(); }
    std::string getCurrentSubChannelCreative() const { return _current->subChannelCreative(); }
    std::string getCurrentCountry() const { return _current->country(); }
    std::string getCountryCode() const { return getCurrentCountry(); }
    float getCurrentPrice() const { return _current->price(); }

    void __unitTestRereadCurrentMax() { init(); }
    void __unitTestAdSource() {}
    void __testcase() {}

private:
    AdSourceUtils() { init(); }

    void _adopt(AdSource* source);
    void _onLookupAnswer(const std::string& answer);
    void _onReportAnswer(const std::string& answer);

    engine::Ref<AdSource> _current; ///< Never null.
    int _firstOpenReplies = 0;
    bool _reportAgain = false; ///< A report was asked for while another was in flight.
};

} // namespace adsource

void google_s2_sapi_callback(AdMobResponseEvent* event);
