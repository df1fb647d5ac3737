#pragma once

#include <string>

namespace adsource {

/// Attributes the install to its source.
class AdSourceUtils {
public:
    static AdSourceUtils* getInstance();

    void requestAllSource();
    void sendLogs();

    std::string getCurrentChannel() const;
    std::string getCurrentSubChannelFrom() const;
    std::string getCurrentSubChannelCreative() const;
    std::string getCurrentCountry() const;
    float getCurrentPrice() const;
};

} // namespace adsource
