/*
 * Wraps the engine's clock and node geometry for the ad code.
 */
#include "TorvaneSdk/TorVaneClass/ad/AdCommonUtils.h"

#include "engine/core/Clock.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace ad {

std::int64_t AdCommonUtils::millisecondNow() {
    return engine::wallClock().unixMilliseconds();
}

bool AdCommonUtils::isTouchInNode(const engine::Touch& touch, const engine::Node& node) {
    // The rectangle starts at the origin because toLocal() has already taken the node's position
    // out of the touch.
    return engine::Rect({}, node.boxInParent().size).contains(node.toLocal(touch.position));
}

} // namespace ad
