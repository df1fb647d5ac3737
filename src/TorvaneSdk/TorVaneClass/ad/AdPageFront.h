#pragma once

#include "TorvaneSdk/TorVaneClass/ad/AdType.h"
#include "engine/core/Json.h"
#include "engine/core/Object.h"

#include <map>
#include <string>

namespace ad {

class AdAdapter;
class AdPage;

/// What the interstitial and the rewarded-video front share: the pages of one section of the configuration, one show
/// at a time, and its bookkeeping.
class AdPageFront : public engine::Object {
protected:
    using Pages = std::map<std::string, engine::Ref<AdPage>>;

    void _buildPages(const json11::Json& section, AdShowType showType);
    const Pages& _allPages() const { return _pages; }
    /// Null for a name that the configuration lacks.
    AdPage* _findPage(const std::string& name) const;
    bool _isPageReady(const std::string& name) const;
    void _preloadPage(const std::string& name) const;

    void _bookShow(const AdAdapter& adapter) const;
    void _bookClick() const;
    /// Counts the show's click as valid if the player stayed with the advertiser for a while, and says whether it did.
    static bool _bookValidClick();
    static void _announceClose();

    /// The name that the last accepted show asked for.
    std::string _currentPage;
    bool _showing = false;

private:
    Pages _pages;
};

} // namespace ad
