#include "framework/TexturePreload.h"

#include "engine/core/Scheduler.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/text/ShapedText.h"

#include <algorithm>
#include <utility>

using namespace engine;

namespace {

/// A second after the last finger is lifted, so that a fling has slowed down, and after a screen comes in.
constexpr int kRestingFrames = 60;
/// Sending about this much to the device takes a frame a few milliseconds on a software renderer.
constexpr std::size_t kBytesPerFrame = std::size_t{2} << 20;
constexpr int kFirstToHear = -1'000'000;
constexpr const char* kPreloadTimer = "preloadWhileResting";

/// Counts the fingers that are down and the frames since the last one was lifted or the scene last changed; it claims
/// every touch to hear how it ends, and keeps none from anything else.
class RestWatch {
public:
    RestWatch() {
        TouchHandlers handlers;
        handlers.began = [this](const Touch&) {
            ++_fingers;
            return true;
        };
        handlers.ended = handlers.cancelled = [this](const Touch&) {
            _fingers = std::max(_fingers - 1, 0);
            _quietFrames = 0;
        };
        input().listenToTouches(std::move(handlers), kFirstToHear);
    }

    /// Once a frame.
    bool isResting() {
        if (_fingers > 0 || std::exchange(_scene, director().scene()) != director().scene())
            _quietFrames = 0;
        else
            ++_quietFrames;
        return _quietFrames > kRestingFrames;
    }

private:
    int _fingers = 0;
    int _quietFrames = 0;
    const Scene* _scene = nullptr;
};

std::vector<std::string> imagesOf(const std::vector<std::string>& files) {
    std::vector<std::string> images;
    for (const std::string& file : files)
        images.push_back(file.ends_with(".plist") ? SpriteFrameCache::imageOfSheet(file) : file);
    std::erase(images, std::string());
    return images;
}

} // namespace

void CMultiTexturesLoader::preloadMultiTexturesAsync(const std::vector<std::string>& names, std::function<void()> done,
                                                     const std::string& suffix) {
    _done = std::move(done);
    if (names.empty() && _done)
        scheduler().post(_done);
    for (const std::string& name : names)
        textures().loadAsync(name + suffix, [loader = Ref(this), total = std::ssize(names)](Texture*) {
            if (++loader->loadedCount == total && loader->_done)
                loader->_done();
        });
}

void preloadMultiTexturesAsync(const std::vector<std::string>& names, std::function<void()> done,
                               const std::string& suffix) {
    make<CMultiTexturesLoader>()->preloadMultiTexturesAsync(names, std::move(done), suffix);
}

void preloadWhileResting(std::vector<std::string> files, std::function<bool()> screenRests) {
    static auto* const watch = new RestWatch;
    enum class Step { Text, Files, Images };
    scheduler().every(watch, kPreloadTimer, 0,
                      [files = std::move(files), screenRests = std::move(screenRests), step = Step::Text]() mutable {
                          if (!watch->isResting() || !screenRests())
                              return;
                          // Each step is a frame's work.
                          switch (step) {
                          case Step::Text:
                              ShapedText::prepare({});
                              step = Step::Files;
                              break;
                          case Step::Files:
                              textures().preload(imagesOf(files));
                              step = Step::Images;
                              break;
                          case Step::Images:
                              if (!textures().advancePreloads(kBytesPerFrame))
                                  scheduler().cancel(watch, kPreloadTimer);
                          }
                      });
}
