#pragma once

namespace ad {

/// Finds the device's country and prices ad units from the eCPM table.
class AdWorthUtils {
public:
    static AdWorthUtils* getInstance();

    void readEcpmFromServer();
};

} // namespace ad
