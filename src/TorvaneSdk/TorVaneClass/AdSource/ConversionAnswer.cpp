#include "TorvaneSdk/TorVaneClass/AdSource/ConversionAnswer.h"

#include "TorvaneSdk/TorVaneClass/AdSource/CountryNames.h"
#include "TorvaneSdk/TorVaneClass/Tool/OutsideValues.h"
#include "TorvaneSdk/TorVaneClass/Tool/StringHelpers.h"
#include "engine/net/Http.h"

using json11::Json;

namespace adsource {
namespace {

// A campaign's name has eight fields between underscores: the first is a one-byte mark and the country's name, the
// seventh the sub-channel. Somewhere in it, one factor of the price stands between two "@" and one between two "&".
constexpr std::size_t kCampaignFields = 8;
constexpr std::size_t kSubchannelField = 6;
constexpr std::size_t kPiecesAroundFactor = 3;

std::vector<std::string> nonEmptyPieces(const std::string& text, std::string_view separator) {
    std::vector<std::string> pieces = split1(text, separator);
    std::erase(pieces, "");
    return pieces;
}

AdMobResponseEvent withoutCampaign(S2SRESULT_TYPE result) {
    return {nullptr, nullptr, nullptr, nullptr, 0, result};
}

AdMobResponseEvent readCampaign(const Json& adEvent) {
    const std::string& name = adEvent["campaign_name"].string_value();
    const auto fields = nonEmptyPieces(name, "_");
    const auto firstFactor = nonEmptyPieces(name, "@");
    const auto secondFactor = nonEmptyPieces(name, "&");
    if (fields.size() != kCampaignFields || firstFactor.size() != kPiecesAroundFactor ||
        secondFactor.size() != kPiecesAroundFactor)
        return conversionError("[err 2]:" + name);

    const std::string material = long2String(adEvent["external_customer_id"].int64_value());
    const std::string country = countryCodeForName(fields.front().substr(1));
    const float price = sdk::finiteFloat(sdk::leadingFloat(firstFactor[1]) * sdk::leadingFloat(secondFactor[1]));
    return {"GoogleS2S", fields[kSubchannelField].c_str(), material.c_str(), country.c_str(),
            price,       S2SRESULT_TYPE::Attributed};
}

} // namespace

AdMobResponseEvent conversionError(std::string message) {
    AdMobResponseEvent event = withoutCampaign(S2SRESULT_TYPE::Error);
    event.SetErrorMsg(std::move(message));
    return event;
}

AdMobResponseEvent readConversionAnswer(const engine::HttpReply& reply) {
    if (!reply.isOk())
        return conversionError("[err 4]:" + reply.body);
    const std::optional<Json> parsed = sdk::parseJson(reply.body);
    if (!parsed)
        return conversionError("[err 3]: no Response data");

    const Json& answer = *parsed;
    const Json& adEvents = answer["ad_events"];
    if (!adEvents.is_array())
        return conversionError("[err 7]:" + reply.body);
    if (adEvents.array_items().empty()) {
        const bool isOrganic = answer["errors"].array_items().empty() && answer["attributed"] == Json(false);
        return isOrganic ? withoutCampaign(S2SRESULT_TYPE::NotAttributed) : conversionError("[err 6]:" + reply.body);
    }
    const Json& first = adEvents.array_items().front();
    return first.is_object() ? readCampaign(first) : conversionError("[err 1]:" + reply.body);
}

} // namespace adsource
