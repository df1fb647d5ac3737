#pragma once

#include "engine/core/Json.h"
#include "engine/core/Object.h"

#include <map>
#include <optional>
#include <string>

namespace ad {

/// Finds the device's country, and prices ad keys by that country's eCPM: the value of a thousand shows.
class AdWorthUtils : public engine::Object {
public:
    /// The first call looks for the country and loads its table.
    static AdWorthUtils* getInstance();

    /// Two letters, as their source gave them; empty until one has.
    const std::string& getCountry() const { return _country; }
    /// Walks the chain of sources anew. That finds the country by itself, so the argument has no effect.
    void refreshOnCountryChanged(const std::string& country);
    /// Does nothing while the country is unknown.
    void readEcpmFromServer();

    /// A bidder is priced as the key it last won with. A key that the table lacks is tried again without the
    /// part up to its first "_". 0 when nothing matches.
    float getEcpmForAdKey(const std::string& adKey) const;
    /// Books one show of that key.
    void hasDisplayPlacement(const std::string& adKey);

private:
    using Table = json11::Json::object;
    /// Finds the country in a geolocation service's reply; nothing when the reply is unusable.
    using CountryReader = std::optional<std::string> (*)(const std::string& body);

    AdWorthUtils() = default;

    void _init();
    void _readCountry();
    void _onCountryReallyChanged(const std::string& country);
    void _getCountryFromIp1();
    void _getCountryFromIp2();
    void _getCountryFromIp3();
    void _askForCountry(const std::string& url, const char* storeKey, CountryReader read);

    Table _readFromServerSaved() const;
    Table _readFromApp() const;
    void _mergeServerTable(const json11::Json& answer);
    void _parseJsonObject(const Table& table);
    float _ecpmOf(const std::string& adKey) const;

    std::string _country;
    std::map<std::string, float> _ecpmByKey;
};

} // namespace ad
