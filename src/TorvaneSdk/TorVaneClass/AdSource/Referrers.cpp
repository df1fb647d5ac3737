#include "TorvaneSdk/TorVaneClass/AdSource/Referrers.h"

#include "TorvaneSdk/TorVaneClass/AdSource/AdSource.h"
#include "TorvaneSdk/TorVaneClass/Tool/OutsideValues.h"
#include "TorvaneSdk/TorVaneClass/core/Settings.h"

namespace adsource {
namespace {

struct Mark {
    const char* text;
    const char* channel;
};

/// These count anywhere in a referrer, in this order.
constexpr Mark kMarks[] = {
    {"mat_click_id", "mat_click_id"},
    {"adsplayload=CAE", "adsplayload"},
    {"campaigntype=a&network=", "campaigntype=a"},
    {"pcampaignid=inline|youtubeads", "youtubeads"},
};

bool hasFacebookPrefix(const std::string& referrer) {
    return referrer.starts_with("moskgame://" + sdk::settings().facebookReferrerHost);
}

} // namespace

std::string readUrlParam(const std::string& url, const std::string& name) {
    const std::string key = name + "=";
    const std::size_t found = url.find(key);
    if (found == std::string::npos)
        return {};
    const std::string rest = url.substr(found + key.size());
    return rest.substr(0, rest.find('&'));
}

std::string parseGoogleReferrerBoradcast(const std::string& referrer) {
    if (std::string source = readUrlParam(referrer, "utm_source"); !source.empty())
        return source;
    if (hasFacebookPrefix(referrer))
        return kFacebookChannel;
    for (const Mark& mark : kMarks) {
        if (referrer.find(mark.text) != std::string::npos)
            return mark.channel;
    }
    return referrer.starts_with("gclid") ? "gclid" : "";
}

std::string parseGoogleReferrerApi(const std::string& referrer) {
    return parseGoogleReferrerBoradcast(referrer);
}

void parseFacebookApiReferrer(const std::string& referrer, std::string& subChannelFrom, std::string& subChannelCreative,
                              std::string& country, float& price) {
    if (!hasFacebookPrefix(referrer))
        return;
    subChannelFrom = readUrlParam(referrer, "pid");
    subChannelCreative = readUrlParam(referrer, "video");
    country = readUrlParam(referrer, "country");
    price = sdk::leadingFloat(readUrlParam(referrer, "price"));
}

} // namespace adsource
