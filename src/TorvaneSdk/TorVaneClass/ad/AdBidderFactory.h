#pragma once

#include "TorvaneSdk/TorVaneClass/ad/AdBidder.h"
#include "TorvaneSdk/TorVaneClass/ad/AdType.h"

#include <unordered_map>

namespace ad {

/// Keeps the one bidder of each bidder key.
class AdBidderFactory : public engine::Object {
public:
    static AdBidderFactory* getInstance();

    /// Null for an unknown key.
    AdBidder* getBidder(const std::string& key) const;
    AdBidder* getOrCreateAdapter(AdShowType showType, const std::string& platform, const std::string& key);

private:
    std::unordered_map<std::string, engine::Ref<AdBidder>> _bidders;
};

} // namespace ad
