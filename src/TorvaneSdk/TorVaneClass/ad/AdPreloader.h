#pragma once

#include "TorvaneSdk/TorVaneClass/ad/AdListeners.h"
#include "TorvaneSdk/TorVaneClass/ad/AdType.h"
#include "engine/core/Json.h"
#include "engine/core/Object.h"

#include <functional>
#include <vector>

namespace ad {

class PreloadStrategy;

/// Walks a strategy one load at a time, and hands over the adapters that loaded.
class AdPreloader : public AdPreloadListener, public engine::Object {
public:
    /// In the order in which they loaded.
    using Loaded = std::vector<engine::Ref<AdAdapter>>;
    using Completion = std::function<void(const Loaded&)>;

    static engine::Ref<AdPreloader> create(PreloadStrategy* strategy);
    /// Reads a strategy of the configuration, and registers an adapter for each of its nodes.
    static engine::Ref<AdPreloader> createFromConfig(const json11::Json& config, AdShowType showType);
    void init(PreloadStrategy* strategy);

    /// Refused during a walk, whose completion then stays in force. An answer that comes after its time-out runs the
    /// completion again.
    void start(Completion completion);
    bool isRunning() const { return _running; }

    /// Runs what an adapter does after telling its listener that a load ended. When that answer came inside a walk's
    /// step and moved the walk on, the rest waits until the walk's further steps are done, and the rests then run
    /// latest first: the order of a walk that took each step inside the answer before it.
    static void afterAnswer(std::function<void()> rest);

    void onLoadSuccess(AdAdapter* adapter) override;
    void onLoadTimeout(AdAdapter* adapter) override;
    void onLoadFail(AdAdapter* adapter) override;

private:
    void _preloadCurrentAd();
    void _loadCurrentAd();
    void _moveOnAfterFailure(const std::string& adId);
    void _finish();

    engine::Ref<PreloadStrategy> _strategy;
    Loaded _loaded;
    Completion _completion;
    bool _running = false;
    /// A step is under way, and one that its answer asked for waits for it to return.
    bool _stepping = false;
    bool _stepAgain = false;
    /// What the answers that moved the walk on inside its steps have yet to do.
    std::vector<std::function<void()>> _rests;
};

} // namespace ad
