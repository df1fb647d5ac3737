// What differs from one deployment of the game to the next. docs/settings.example.ini describes each value.
#pragma once

#include <string>
#include <string_view>

namespace sdk {

struct Settings {
    // Base URLs: scheme, host and port, with no final slash. A request to an empty host fails on this machine.
    std::string houseAdHost;
    std::string adTrackingHost;
    std::string miscellaneousHost;
    std::string adAccountHost;
    std::string statisticsHost;
    std::string levelStatisticsHost;
    std::string retentionHost;
    std::string ecpmHost;
    std::string rankHost;
    std::string geolocationHost1;
    std::string geolocationHost2;
    std::string geolocationHost3;
    std::string timeHost;
    std::string conversionHost;

    std::string todayScorePath; ///< Follows `rankHost`.
    std::string levelScorePath; ///< Follows `rankHost`.

    std::string privacyUrl = "https://picturewall.example/privacy";
    std::string termsUrl = "https://picturewall.example/terms";
    std::string houseAdSiteUrl = "http://torvane.example/";
    std::string feedbackMail = "feedback@picturewall.example";

    std::string appId = "picturewall";
    std::string leaderboardId = "picturewall.blocks";
    std::string channelNames = "picturewall,jigsaw,sliding,blocks"; ///< Separated by commas.
    std::string facebookReferrerHost = "referrer.example";

    std::string packPassword = "kpw417Mosaic860Harbinx"; ///< Never to be logged.

    bool operator==(const Settings&) const = default;
};

/// The defaults, overridden by an INI text. A `servicesUrl` that is not empty replaces every host.
Settings parseSettings(std::string_view ini, std::string_view servicesUrl);

/// The settings of this run, read on first use from the file and the services URL of the launch options.
/// Tests may assign to them.
Settings& settings();

} // namespace sdk
