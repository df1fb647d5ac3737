#include "TorvaneSdk/TorVaneClass/TorvaneAd/TorvaneInterstitialAd.h"

json11::Json TorvaneInterstitialAd::getValidAdResData() {
    // A shorter list may have arrived since the last turn.
    if (_adIndex >= getAdMaxNum())
        _adIndex = 0;
    json11::Json resources = getAdResData(_adIndex);
    for (int tries = 1; resources.is_null() && tries < getAdMaxNum(); ++tries) {
        _adIndex = indexAfter(_adIndex);
        resources = getAdResData(_adIndex);
    }
    return resources;
}
