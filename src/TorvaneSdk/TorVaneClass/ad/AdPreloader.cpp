#include "TorvaneSdk/TorVaneClass/ad/AdPreloader.h"

#include "TorvaneSdk/TorVaneClass/Tool/TorvaneTool.h"
#include "TorvaneSdk/TorVaneClass/ad/AdAdapter.h"
#include "TorvaneSdk/TorVaneClass/ad/AdAdapterFactory.h"
#include "TorvaneSdk/TorVaneClass/ad/PreloadStrategy.h"

#include <utility>

using namespace engine;

namespace ad {

namespace {

/// The walk that the answer being given has just moved on inside one of its steps, until that answer's rest is taken.
AdPreloader* g_movedOnInsideAStep = nullptr;

} // namespace

Ref<AdPreloader> AdPreloader::create(PreloadStrategy* strategy) {
    const auto preloader = make<AdPreloader>();
    preloader->init(strategy);
    return preloader;
}

Ref<AdPreloader> AdPreloader::createFromConfig(const json11::Json& config, AdShowType showType) {
    const auto strategy = make<PreloadStrategy>();
    strategy->init(config);
    AdAdapterFactory::getInstance()->createAllAdaptersFromStrategy(*strategy, showType);
    return create(strategy);
}

void AdPreloader::init(PreloadStrategy* strategy) {
    _completion = nullptr;
    _running = false;
    _strategy = strategy;
}

void AdPreloader::start(Completion completion) {
    if (_running) {
        TorvaneTool::AdLog("the last request has not finished");
        return;
    }
    _running = true;
    _completion = std::move(completion);
    _loaded.clear();
    _strategy->start();
    _preloadCurrentAd();
}

void AdPreloader::_preloadCurrentAd() {
    // Units that answer at once, because they rest, are still loaded or answer inside their load request, would take
    // the walk one call deeper each, and the server's configuration may make a chain of any length. So their steps
    // follow one another in this loop, and what their answers do after moving the walk on waits for the loop's end.
    if (_stepping) {
        _stepAgain = true;
        g_movedOnInsideAStep = this;
        return;
    }
    const Ref<AdPreloader> keep(this);
    const std::size_t restsBefore = _rests.size();
    _stepping = true;
    do {
        _stepAgain = false;
        _loadCurrentAd();
        g_movedOnInsideAStep = nullptr;
    } while (_stepAgain);
    _stepping = false;
    while (_rests.size() > restsBefore) {
        const std::function<void()> rest = std::move(_rests.back());
        _rests.pop_back();
        rest();
    }
}

void AdPreloader::afterAnswer(std::function<void()> rest) {
    if (AdPreloader* walk = std::exchange(g_movedOnInsideAStep, nullptr))
        walk->_rests.push_back(std::move(rest));
    else
        rest();
}

void AdPreloader::_loadCurrentAd() {
    if (!_strategy->isActive())
        return _finish();

    AdAdapter* adapter = AdAdapterFactory::getInstance()->getAdapter(_strategy->getCurrentAdKey());
    if (!adapter) {
        _moveOnAfterFailure({});
    } else if (!adapter->isCanLoad()) {
        onLoadFail(adapter);
    } else if (adapter->isReady()) {
        TorvaneTool::AdLog("%s: already loaded", adapter->adKey().c_str());
        onLoadSuccess(adapter);
    } else {
        TorvaneTool::AdLog("%s: starts to load", adapter->adKey().c_str());
        adapter->preload(this);
    }
}

void AdPreloader::onLoadSuccess(AdAdapter* adapter) {
    TorvaneTool::AdLog("%s: loaded", adapter->adKey().c_str());
    _loaded.emplace_back(adapter);
    _strategy->onAdPreloadSuccess(adapter->adId());
    _preloadCurrentAd();
}

void AdPreloader::onLoadTimeout(AdAdapter* adapter) {
    TorvaneTool::AdLog("%s: timed out", adapter->adKey().c_str());
    _moveOnAfterFailure(adapter->adId());
}

void AdPreloader::onLoadFail(AdAdapter* adapter) {
    TorvaneTool::AdLog("%s: failed", adapter->adKey().c_str());
    _moveOnAfterFailure(adapter->adId());
}

void AdPreloader::_moveOnAfterFailure(const std::string& adId) {
    _strategy->onAdPreloadFailed(adId);
    _preloadCurrentAd();
}

void AdPreloader::_finish() {
    TorvaneTool::AdLog("all requests have finished");
    _running = false;
    // Copies, since the completion may start the next walk, which is no step of this one and so loads at once.
    if (const Completion completion = _completion) {
        const bool stepping = std::exchange(_stepping, false);
        completion(Loaded(_loaded));
        _stepping = stepping;
    }
}

} // namespace ad
