/*
 * Holds one record of where an install came from, turns it into JSON and back, and ranks it by its
 * source. Both ways of filling it end in the long init, which replaces all fields together, and
 * toJson decides which fields a stored object must have.
 */
#include "TorvaneSdk/TorVaneClass/AdSource/AdSource.h"

#include <algorithm>

using json11::Json;

namespace adsource {

using enum AdSourceFromType;

bool AdSource::init() {
    return init(None, {}, {}, {}, {}, 0);
}

bool AdSource::init(AdSourceFromType fromType, std::string channel, std::string subChannelFrom,
                    std::string subChannelCreative, std::string country, float price) {
    _fromType = fromType;
    _channel = std::move(channel);
    _subChannelFrom = std::move(subChannelFrom);
    _subChannelCreative = std::move(subChannelCreative);
    _country = std::move(country);
    _price = price;
    return true;
}

void AdSource::initWithJsonObject(const Json::object& stored) {
    if (stored.empty())
        return;
    // The keys of toJson serve as the list of required ones, so a key added there makes objects
    // stored without it load as the empty record.
    if (!std::ranges::all_of(toJson(), [&](const auto& field) { return stored.contains(field.first); })) {
        init();
        return;
    }
    init(static_cast<AdSourceFromType>(stored.at("ft").int_value()), stored.at("ch").string_value(),
         stored.at("scf").string_value(), stored.at("scc").string_value(), stored.at("c").string_value(),
         stored.at("p").float_value());
}

Json::object AdSource::toJson() const {
    return {{"ft", static_cast<int>(_fromType)}, {"ch", _channel}, {"scf", _subChannelFrom},
            {"scc", _subChannelCreative},        {"c", _country},  {"p", _price}};
}

int AdSource::getPriority() const {
    const bool cameByPlay = _fromType == PlayBroadcast || _fromType == PlayReferrerApi;
    // A Play source of the channel "facebook" ranks 3 instead of 1; its own type stays as it was.
    return getPriorityByFromType(cameByPlay && _channel == kFacebookChannel ? FacebookReferrer : _fromType);
}

int AdSource::getPriorityByFromType(AdSourceFromType fromType) {
    switch (fromType) {
    case GoogleAdsLookup:
        return 4;
    case FacebookReferrer:
        return 3;
    case ServerLookup:
        return 2;
    case PlayBroadcast:
    case PlayReferrerApi:
        return 1;
    case None:
        break;
    }
    // Also the rank of a stored number that names no source.
    return 0;
}

} // namespace adsource
