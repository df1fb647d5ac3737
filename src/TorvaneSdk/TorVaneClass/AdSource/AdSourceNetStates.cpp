#include "TorvaneSdk/TorVaneClass/AdSource/AdSourceNetStates.h"

namespace adsource {

AdSourceNetStates* AdSourceNetStates::getInstance() {
    static auto* const instance = new AdSourceNetStates;
    return instance;
}

bool AdSourceNetStates::isNetNeedSend(ADSOURCE_NET_TYPE kind) const {
    const auto found = _states.find(kind);
    return found == _states.end() || found->second != ADSOURCE_NET_STATE::InFlight;
}

} // namespace adsource
