#include "engine/desktop/Frame.h"

#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/Scheduler.h"
#include "engine/net/Http.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/store/Store.h"

namespace engine {

void stepFrame(Pace pace) {
    // A scene that a frame builds decodes its images side by side; they are all in place before it is drawn.
    const TextureCache::Batch decodingTogether;
    stepBackground(pace);
    if (pace == Pace::Repeatable) {
        textures().finishLoads();
        audio().finishJudgings();
    } else {
        textures().poll();
    }
    audio().tick(kFrameSeconds);
    scheduler().tick(kFrameSeconds);
    director().update(kFrameSeconds);
    store().flush();
}

void stepBackground(Pace pace) {
    wallClock().advance(1.0 / 60);
    if (pace == Pace::Repeatable)
        http().finishPending();
    else
        http().poll();
}

} // namespace engine
