#pragma once

#include "engine/core/Object.h"

#include <map>

namespace adsource {

enum class ADSOURCE_NET_TYPE {
    PlayReferrerApi = 0,
    FacebookReferrer = 1,
    ServerLookup = 2,
    IgnoreNotice = 3,
    Report = 4,
    GoogleAdsLookup = 5,
};

enum class ADSOURCE_NET_STATE { NeverSent = 0, Answered = 1, InFlight = 2, Failed = 3 };

/// Keeps two attribution requests of one kind from being in flight at once. Nothing of it outlasts the process.
class AdSourceNetStates : public engine::Object {
public:
    static AdSourceNetStates* getInstance();

    bool isNetNeedSend(ADSOURCE_NET_TYPE kind) const;
    void onNetStateChanged(ADSOURCE_NET_TYPE kind, ADSOURCE_NET_STATE state) { _states[kind] = state; }

private:
    AdSourceNetStates() = default;

    std::map<ADSOURCE_NET_TYPE, ADSOURCE_NET_STATE> _states;
};

} // namespace adsource
