/*
 * Turns a joint's pose into a transform and lays an animation's keyed values over poses that the
 * caller supplies.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>
#include <cmath>

namespace engine {

Affine JointPose::toParent() const {
    const Affine lean{1, std::tan(toRadians(skew.y)), std::tan(toRadians(skew.x)), 1, 0, 0};
    return Affine::translation(position) * Affine::rotation(-toRadians(rotation)) * lean *
           Affine::scaling(scale.x, scale.y);
}

void SkeletonAnimation::apply(float time, std::span<JointPose> poses) const {
    for (const Track& track : tracks) {
        // Before its first key a stepped track leaves the pose as the caller set it: with keys at
        // 1 and 2 seconds, nothing changes at 0.5, and 1.5 takes the first.
        if (!track.stepped)
            track.set(poses[track.joint], track.keys.valueAt(time));
        else if (const std::size_t reached = track.keys.countReached(time))
            track.set(poses[track.joint], track.keys.valueOf(reached - 1));
    }
}

const SkeletonAnimation* SkeletonData::findAnimation(const std::string& name) const {
    const auto found = std::ranges::find(animations, name, &SkeletonAnimation::name);
    return found == animations.end() ? nullptr : &*found;
}

} // namespace engine
