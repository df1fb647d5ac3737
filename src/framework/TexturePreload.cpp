#include "framework/TexturePreload.h"

#include "engine/core/Scheduler.h"
#include "engine/render/TextureCache.h"

using namespace engine;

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
