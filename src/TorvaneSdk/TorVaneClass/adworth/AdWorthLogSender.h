#pragma once

#include "engine/core/Json.h"
#include "engine/core/Object.h"

#include <functional>
#include <string>

namespace ad {

/// Describes what happens to ads and to the app as small JSON records. This build collects none of them: the only
/// lasting effect is the stored last country.
class AdWorthLogSender : public engine::Object {
public:
    static AdWorthLogSender* getInstance();

    /// Once per install.
    void _registUser();
    /// A repeat of the last country makes no record.
    void onAdWorthCountryGot(const std::string& country);
    void onLevelStart(int level);
    void onAdLoadSuccessed(const std::string& adId);
    void onAdLoadFailed(const std::string& adId, bool omitMessage, const std::string& message);
    void onAdShow(const std::string& adId);
    void onAdClicked(const std::string& adId);
    void onAdSourceGot(const std::string& api, const std::string& channel, const std::string& subChannelFrom,
                       const std::string& subChannelCreative, const std::string& country, float price,
                       const std::string& info);
    void onAdShouldShow_Banner();
    void onAdShouldShow_Interstitial();
    void onAppResume();
    void onAppPause();
    void onGotIPAndServerTime(const std::string& ip, int serverTime);

    /// The next number of a stored counter, which starts over at 0 before it would overflow.
    static int _logIndex();
    static std::string _localTime();
    /// Succeeds when the server answers "ok". Either callable may be empty.
    static void _postDataToServer(const std::string& address, const std::string& body, std::function<void()> onSuccess,
                                  std::function<void()> onFailure);

private:
    enum class RecordId;

    AdWorthLogSender() = default;

    void _record(RecordId id, json11::Json::object fields = {});
    void _addOneLog(const json11::Json& /*record*/) {}
    void _sendLogsToServer() {}
};

} // namespace ad
