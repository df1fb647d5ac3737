#pragma once

#include "TorvaneSdk/TorVaneClass/ad/AdType.h"
#include "engine/core/Object.h"

#include <string>
#include <unordered_map>

namespace ad {

class AdAdapter;
class PreloadStrategy;

/// Keeps the one adapter of each ad key. The first creation fixes its type and id.
class AdAdapterFactory : public engine::Object {
public:
    static AdAdapterFactory* getInstance();

    /// `platform` as the configuration writes it; `AdType::Other` for what no network offers.
    static AdType adTypeForPlatform(AdShowType showType, const std::string& platform);

    /// Null for an unknown key.
    AdAdapter* getAdapter(const std::string& adKey) const;
    AdAdapter* getOrCreateAdapter(AdType adType, const std::string& adKey, const std::string& adId);
    void createAllAdaptersFromStrategy(const PreloadStrategy& strategy, AdShowType showType);

private:
    std::unordered_map<std::string, engine::Ref<AdAdapter>> _adapters;
};

} // namespace ad
