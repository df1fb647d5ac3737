/*
 * Keeps loaded smoke effects in a list that only grows, and lends them out by flag. The pool holds
 * a reference to each node throughout, so callers get a plain pointer.
 */
#include "data/CEffectPool.h"

#include "engine/scene/Node.h"
#include "framework/util/Layouts.h"

#include <algorithm>

CEffectPool* CEffectPool::instance() {
    // Never destroyed: at exit its nodes would outlive the engine services that they talk to.
    static auto* const pool = new CEffectPool;
    return pool;
}

bool CEffectPool::grow() {
    const engine::Ref<engine::Node> effect = loadFromCCB(kEffectLayout, nullptr);
    if (!effect)
        return false;
    effect->setPlacedByCorner(false);
    entries.push_back({effect, false});
    return true;
}

engine::Node* CEffectPool::acquire() {
    const auto firstFree = [this] { return std::ranges::find(entries, false, &Entry::inUse); };
    if (firstFree() == entries.end() && !grow())
        return nullptr;
    // Searched again, since growing the list may have moved its entries.
    Entry& entry = *firstFree();
    entry.inUse = true;
    return entry.node;
}

// Clears only the flag; a node that the pool does not know changes nothing.
void CEffectPool::giveBack(const engine::Node* effect) {
    for (Entry& entry : entries) {
        if (entry.node.get() == effect)
            entry.inUse = false;
    }
}
