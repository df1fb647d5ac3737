/*
 * Turns a mode into calls on a single skeleton track, where play starts the first animation and
 * queue lines up those that follow. An endless cycle comes from a callback that queues the next
 * round when the last animation ends.
 */
#include "data/JigsawSpines.h"

#include "engine/skeleton/Skeleton.h"

using namespace engine;

namespace {

constexpr int kTrack = 1;
constexpr bool kLooped = true;
constexpr bool kOnce = false;

} // namespace

Ref<Skeleton> createJigsawSpine(const std::string& name, float scale, spineAniType mode) {
    const Ref<Skeleton> skeleton = Skeleton::loadNamed(name, scale);
    // A failed load is handed on as null, since starting an animation would dereference it.
    if (skeleton)
        playJigsawSpineAni(skeleton, mode);
    return skeleton;
}

void playJigsawSpineAni(Skeleton* skeleton, spineAniType mode) {
    switch (mode) {
    case kSpineLoop:
    case kSpineAmbient:
        skeleton->play(kTrack, "1", kLooped);
        break;
    case kSpineOnce:
    case kSpineShine:
        skeleton->play(kTrack, "1", kOnce);
        break;
    case kSpineIntroThenLoop:
    case kSpineTwoOnce:
        skeleton->play(kTrack, "1", kOnce);
        // The flag loops "2" for mode 2 and lets mode 5 end after it.
        skeleton->queue(kTrack, "2", mode == kSpineIntroThenLoop);
        break;
    case kSpineIntroThenCycle:
        skeleton->play(kTrack, "1", kOnce);
        spineAniCircleRepeat(skeleton, {"2", "3"});
        break;
    case kSpineTwoThenLoop:
        skeleton->play(kTrack, "1", kOnce);
        skeleton->queue(kTrack, "2", kOnce);
        skeleton->queue(kTrack, "3", kLooped);
        break;
    case kSpineFinale:
    case kSpineAmbientWhole:
        skeleton->play(kTrack, "animation", mode == kSpineAmbientWhole);
        break;
    }
}

void spineAniCircleRepeat(Skeleton* skeleton, const std::vector<std::string>& names) {
    if (names.empty())
        return;
    for (std::size_t i = 0; i + 1 < names.size(); ++i)
        skeleton->queue(kTrack, names[i], kOnce);
    // The names are captured by value because the caller's list, such as the temporary {"2", "3"},
    // is gone when this runs.
    skeleton->queue(kTrack, names.back(), kOnce, [skeleton, names] { spineAniCircleRepeat(skeleton, names); });
}
