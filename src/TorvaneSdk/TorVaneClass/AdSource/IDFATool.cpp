#include "TorvaneSdk/TorVaneClass/AdSource/IDFATool.h"

#include "engine/core/Scheduler.h"
#include "engine/store/Store.h"

using namespace engine;

namespace {

constexpr const char* kAdvertisingIdKey = "adsource_idfa_real";
constexpr const char* kPollKey = "check";
constexpr float kPollSeconds = 1.0f;
constexpr int kMostPolls = 30;

} // namespace

IDFATool* IDFATool::getInstance() {
    static auto* const instance = new IDFATool;
    return instance;
}

std::string IDFATool::storedId() {
    return store().getString(kAdvertisingIdKey);
}

void IDFATool::getIdfa(Callback callback) {
    _waiting.push_back(std::move(callback));
    if (!_releaseWaiting() && !scheduler().isScheduled(this, kPollKey))
        scheduler().every(this, kPollKey, kPollSeconds, [this](float dt) { check(dt); });
}

void IDFATool::check(float /*dt*/) {
    if (!_releaseWaiting() && ++_pollsInVain >= kMostPolls)
        scheduler().cancelAll(this);
}

bool IDFATool::_releaseWaiting() {
    const std::string id = storedId();
    if (id.empty())
        return false;
    scheduler().cancelAll(this);
    for (const Callback& callback : std::exchange(_waiting, {}))
        callback(id);
    return true;
}
