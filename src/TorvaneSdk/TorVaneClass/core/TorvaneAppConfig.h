#pragma once

#include <memory>
#include <string>

namespace sdk {
class IniDocument;
}

/// The build configuration: the INI file "app.txt" among the assets.
class TorvaneAppConfig {
public:
    /// The first call reads the file.
    static TorvaneAppConfig* getInstance();

    void init();

    /// The first app version whose installs are attributed. Fixed by the first call after the install.
    int getAdSourceStartAppVersion();
    int getAdSourceStartUseEventAppVersion() { return getAdSourceStartAppVersion(); }

    bool isUseAdSdk() const;
    bool isRequestGoogleS2S() const;
    /// A credential: never to be logged.
    std::string getGoogleS2SDeviceToken() const;
    std::string getGoogleS2SLinkId() const;
    std::string getADIDx8x16() const;

private:
    TorvaneAppConfig();
    ~TorvaneAppConfig();

    std::unique_ptr<sdk::IniDocument> _document;
};
