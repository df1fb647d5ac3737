// Lends the wall's frames their animated pictures. It loads a picture's textures in the background before it builds
// the node, and keeps a few nodes so that scrolling back and forth builds nothing anew.
#pragma once

#include "data/jigsawLevelCfg.h"
#include "engine/core/Object.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Node;
}

class CSpinePoolSync2 {
public:
    using Callback = std::function<void(engine::Node* picture)>;

    /// After start-up, use `g_spinePool`.
    static CSpinePoolSync2* instance();

    /// The texture pages of the picture's skeletons that exist.
    static std::vector<std::string> getSpinePics(const jigsawLevelCfg& record);

    /// Hands `callback` the picture's node: at once when the pool has it, else once it is built. A picture without
    /// texture pages is never answered. The other arguments are those of `createJigsawSceneLogoMap`.
    void shouldCreateSpine(const jigsawLevelCfg& record, bool locked, bool finished, float delay, Callback callback);

private:
    struct spineItem {
        jigsawLevelCfg levelCfg;
        int useOrder = 0;
        /// Null until its textures have loaded.
        engine::Ref<engine::Node> spineNode;
        std::vector<Callback> waiting;
    };

    CSpinePoolSync2() = default;

    void build(const std::string& name, bool locked, bool finished, float delay);
    void evictOldestUnused();

    /// Exceeded only while every node is shown.
    int _capacity = 5;
    int _useCounter = 1;
    /// By the picture's name.
    std::map<std::string, spineItem> _items;
};

inline CSpinePoolSync2* g_spinePool = nullptr;
