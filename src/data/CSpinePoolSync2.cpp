/*
 * Pools picture nodes by name. The first request for a name starts a background load, later ones
 * queue behind it, and `build` then makes the node, trims the pool and answers them all.
 */
#include "data/CSpinePoolSync2.h"

#include "data/WallPicture.h"
#include "engine/file/Files.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Node.h"
#include "framework/TexturePreload.h"

using namespace engine;

CSpinePoolSync2* CSpinePoolSync2::instance() {
    // Never destroyed: at exit its nodes would outlive the renderer.
    static auto* const pool = new CSpinePoolSync2;
    return pool;
}

std::vector<std::string> CSpinePoolSync2::getSpinePics(const jigsawLevelCfg& record) {
    std::vector<std::string> pages;
    for (const std::string& skeleton : record.wallSpines) {
        // Pages are numbered from 0 without gaps: the first missing file ends the skeleton's list.
        for (int number = 0;; ++number) {
            std::string page = skeleton + std::to_string(number) + ".webp";
            if (!files().exists(page))
                break;
            pages.push_back(std::move(page));
        }
    }
    return pages;
}

void CSpinePoolSync2::shouldCreateSpine(const jigsawLevelCfg& record, bool locked, bool finished, float delay,
                                        Callback callback) {
    const auto [entry, isNew] = _items.try_emplace(record.name);
    spineItem& item = entry->second;
    item.useOrder = _useCounter++;
    if (item.spineNode)
        return callback(item.spineNode);

    item.waiting.push_back(std::move(callback));
    // A load is already under way. It builds with the first request's `locked`, `finished` and
    // `delay`; those of this request are dropped.
    if (!isNew)
        return;
    item.levelCfg = record;
    const auto onLoaded = [this, name = record.name, locked, finished, delay] { build(name, locked, finished, delay); };
    preloadMultiTexturesAsync(getSpinePics(record), onLoaded, "");
}

void CSpinePoolSync2::build(const std::string& name, bool locked, bool finished, float delay) {
    // The entry is sure to exist, because eviction passes over items whose node is still null.
    spineItem& item = _items.at(name);
    // This second reference keeps the new node from counting as unused.
    const Ref<Node> node = createJigsawSceneLogoMap(item.levelCfg, locked, finished, delay);
    item.spineNode = node;
    if (std::ssize(_items) > _capacity)
        evictOldestUnused();
    // The list is emptied before the calls, so each request is answered once.
    for (const Callback& callback : std::exchange(item.waiting, {}))
        callback(node);
}

void CSpinePoolSync2::evictOldestUnused() {
    const spineItem* oldest = nullptr;
    for (const auto& [name, item] : _items) {
        // A count of 1 means that only the pool holds the node. Of unused nodes with orders 3 and
        // 7, the one with 3 goes.
        const bool unused = item.spineNode && item.spineNode->referenceCount() == 1;
        if (unused && (!oldest || item.useOrder < oldest->useOrder))
            oldest = &item;
    }
    if (!oldest)
        return;
    // Erased first, so that the node no longer holds its textures when the cache is cleared.
    _items.erase(_items.find(oldest->levelCfg.name));
    textures().removeUnused();
}
