#pragma once

#include <string>

namespace ad {

/// Finds the device's country and prices ad units from the eCPM table.
class AdWorthUtils {
public:
    static AdWorthUtils* getInstance();

    /// Empty while no country is known.
    std::string getCountry() const;
    void readEcpmFromServer();
};

} // namespace ad
