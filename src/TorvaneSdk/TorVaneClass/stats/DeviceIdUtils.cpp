#include "TorvaneSdk/TorVaneClass/stats/DeviceIdUtils.h"

#include "TorvaneSdk/TorVaneClass/core/TorvaneFile.h"
#include "TorvaneSdk/TorVaneClass/core/TorvanePlatform.h"
#include "engine/store/Store.h"

namespace {

constexpr const char* kDeviceIdKey = "diu_did_21038";
/// An id of this length is a random stand-in, which a real one may still replace.
constexpr std::size_t kStandInIdLength = 50;

} // namespace

std::string DeviceIdUtils::getDeviceId() {
    if (std::string stored = engine::store().getString(kDeviceIdKey); !stored.empty())
        return stored;

    std::string delivered = TorvaneFile::getInstance()->getDeviceId();
    if (delivered.size() == kStandInIdLength)
        return TorvanePlatform::getInstance()->getLocalSharedDeviceId();
    if (!delivered.empty())
        engine::store().setString(kDeviceIdKey, delivered);
    return delivered;
}
