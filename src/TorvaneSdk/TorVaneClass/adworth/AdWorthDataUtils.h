#pragma once

namespace ad {

/// Keeps the shows and the value of each ad key.
class AdWorthDataUtils {
public:
    static AdWorthDataUtils* getInstance();

    int getUserTotalAdShow() const;
    float getUserTotalAdWorth() const;
};

} // namespace ad
