#pragma once

#include "TorvaneSdk/TorVaneClass/AdSource/AdMobEvents.h"

#include <cstdint>
#include <map>

/// Sends conversions to the ad network's server-to-server endpoint. Each first asks a time service, since the
/// device's clock is not to be trusted with its timestamp. Nothing is retried. The URLs hold the developer token and
/// must never be logged.
class AdMobNetWork {
public:
    /// The credentials of the first call hold for the rest of the process.
    static AdMobNetWork* getInstance(const std::string& developerToken, const std::string& linkId);

    /// The callback hears exactly one outcome, on a later frame.
    void SendAdMobEvent(const AdMobRequestEvent& event, const std::string& appVersion, const std::string& osVersion,
                        const std::string& advertisingId, AdMobCallback callback);

private:
    enum class TimeSource { Outside = 0, Publisher = 1 };

    struct Conversion {
        AdMobRequestEvent event;
        std::string appVersion;
        std::string osVersion;
        std::string advertisingId;
        AdMobCallback callback;
    };

    AdMobNetWork(std::string developerToken, std::string linkId);

    void GetUnixTimeAndIP(int requestNumber, TimeSource source = TimeSource::Outside);
    void PaseTimeSeverData(const std::string& body, TimeSource source, int requestNumber);
    void SendS2SRequest(const std::string& url, AdMobCallback callback, int requestNumber);

    void _onTimeFailed(TimeSource source, int requestNumber);
    std::string _urlFor(const Conversion& conversion, std::int64_t unixTime) const;

    std::string _developerToken;
    std::string _linkId;
    int _lastRequestNumber = 0;
    std::map<int, Conversion> _waitingForTime;
};
