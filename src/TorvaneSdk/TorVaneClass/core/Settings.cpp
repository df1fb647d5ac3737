#include "TorvaneSdk/TorVaneClass/core/Settings.h"

#include "TorvaneSdk/TorVaneClass/core/IniDocument.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"

#include <fstream>
#include <sstream>

namespace sdk {
namespace {

struct Entry {
    const char* section;
    const char* key;
    std::string Settings::*value;
};

constexpr const char* kHosts = "hosts";

constexpr Entry kEntries[] = {
    {kHosts, "houseAd", &Settings::houseAdHost},
    {kHosts, "adTracking", &Settings::adTrackingHost},
    {kHosts, "miscellaneous", &Settings::miscellaneousHost},
    {kHosts, "adAccount", &Settings::adAccountHost},
    {kHosts, "statistics", &Settings::statisticsHost},
    {kHosts, "levelStatistics", &Settings::levelStatisticsHost},
    {kHosts, "retention", &Settings::retentionHost},
    {kHosts, "ecpm", &Settings::ecpmHost},
    {kHosts, "rank", &Settings::rankHost},
    {kHosts, "geolocation1", &Settings::geolocationHost1},
    {kHosts, "geolocation2", &Settings::geolocationHost2},
    {kHosts, "geolocation3", &Settings::geolocationHost3},
    {kHosts, "time", &Settings::timeHost},
    {kHosts, "conversion", &Settings::conversionHost},
    {"rank", "todayScorePath", &Settings::todayScorePath},
    {"rank", "levelScorePath", &Settings::levelScorePath},
    {"addresses", "privacy", &Settings::privacyUrl},
    {"addresses", "terms", &Settings::termsUrl},
    {"addresses", "houseAdSite", &Settings::houseAdSiteUrl},
    {"addresses", "feedbackMail", &Settings::feedbackMail},
    {"identifiers", "app", &Settings::appId},
    {"identifiers", "leaderboard", &Settings::leaderboardId},
    {"identifiers", "channels", &Settings::channelNames},
    {"identifiers", "facebookReferrerHost", &Settings::facebookReferrerHost},
    {"packs", "password", &Settings::packPassword},
};

std::string withoutFinalSlashes(std::string_view url) {
    return std::string(url.substr(0, url.find_last_not_of('/') + 1));
}

std::string readSettingsFile(const std::string& path) {
    if (path.empty())
        return {};
    std::ifstream file(path, std::ios::binary);
    if (!file)
        engine::logError("cannot read the settings file %s", path.c_str());
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

Settings parseSettings(std::string_view ini, std::string_view servicesUrl) {
    const IniDocument document{std::string(ini)};
    Settings parsed;
    for (const Entry& entry : kEntries) {
        std::string& value = parsed.*entry.value;
        if (const char* given = document.GetValue(entry.section, entry.key))
            value = given;
        if (std::string_view(entry.section) == kHosts)
            value = withoutFinalSlashes(servicesUrl.empty() ? value : servicesUrl);
    }
    return parsed;
}

Settings& settings() {
    static auto* const current =
        new Settings(parseSettings(readSettingsFile(engine::platform().settingsFile), engine::platform().servicesUrl));
    return *current;
}

} // namespace sdk
