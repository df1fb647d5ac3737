// The block game's smoke effects, kept for reuse so that clearing a line loads no layout.
#pragma once

#include "engine/core/Object.h"

#include <vector>

namespace engine {
class Node;
}

class CEffectPool {
public:
    struct Entry {
        engine::Ref<engine::Node> node;
        bool inUse = false;
    };

    static constexpr const char* kEffectLayout = "yanwuxiaoguo.ccbi";

    /// After start-up, use `g_efxPool`.
    static CEffectPool* instance();

    /// Loads one more effect, as a free entry; false when its layout cannot be read.
    bool grow();
    /// The first free effect, or else a new one, marked as in use; null when none can be loaded.
    engine::Node* acquire();
    /// Marks an effect as free again.
    void giveBack(const engine::Node* effect);

    std::vector<Entry> entries;

private:
    CEffectPool() = default;
};

inline CEffectPool* g_efxPool = nullptr;
