#pragma once

#include "engine/core/Json.h"
#include "engine/core/Object.h"

#include <string>

namespace adsource {

/// Who told of a source. The numbers are stored.
enum class AdSourceFromType : int {
    FacebookReferrer = 0,
    ServerLookup = 1,
    PlayBroadcast = 2,
    PlayReferrerApi = 3,
    GoogleAdsLookup = 4,
    None = 99,
};

inline constexpr const char* kFacebookChannel = "facebook";

/// One answer to the question where this install came from.
class AdSource : public engine::Object {
public:
    /// Makes it the empty record, which a new one is.
    bool init();
    bool init(AdSourceFromType fromType, std::string channel, std::string subChannelFrom,
              std::string subChannelCreative, std::string country, float price);
    /// An empty object changes nothing; one that lacks a field gives the empty record.
    void initWithJsonObject(const json11::Json::object& stored);
    json11::Json::object toJson() const;

    /// The higher, the more it is trusted.
    int getPriority() const;
    static int getPriorityByFromType(AdSourceFromType fromType);

    AdSourceFromType fromType() const { return _fromType; }
    const std::string& channel() const { return _channel; }
    const std::string& subChannelFrom() const { return _subChannelFrom; }
    const std::string& subChannelCreative() const { return _subChannelCreative; }
    const std::string& country() const { return _country; }
    float price() const { return _price; }

private:
    AdSourceFromType _fromType = AdSourceFromType::None;
    std::string _channel;
    std::string _subChannelFrom;
    std::string _subChannelCreative;
    std::string _country;
    float _price = 0;
};

} // namespace adsource
