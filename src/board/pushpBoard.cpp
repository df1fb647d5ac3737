/*
 * Adapts the shared board to the sliding-tile mode. Its methods forward to `TileBoard` with some
 * arguments fixed or reordered, and its debug frame leaves the layer's cascading flag as it was.
 */
#include "board/pushpBoard.h"

#include "framework/util/Nodes.h"

using namespace engine;

namespace {

constexpr ColorF kDebugFrameColor{1, 0, 0, 1};

} // namespace

Vec2 pushpBoard::posFromTpos(Vec2 cell, pushpGridConfig::pushpeTileAnchor anchor) const {
    return position(cell, anchor);
}

Sprite* pushpBoard::createBoardBk(const std::string& name, int rotation, bool, float) {
    return TileBoard::createBoardBk(name, rotation, false, 0);
}

void pushpBoard::addFlowFntLabel(const std::string& fntFile, const std::string& text, const Vec2& cell,
                                 const LabelSetup& setUp, float seconds, const Vec2& offset, int zOrder) {
    // Both names are strings, so a swapped pair would still compile.
    TileBoard::addFlowFntLabel(text, fntFile, cell, setUp, seconds, offset, zOrder);
}

void pushpBoard::debugDrawLayer(Node* layer, ColorF color) {
    // The shared helper switches cascading on, which this board leaves to its scene.
    const bool fadesChildren = layer->fadesChildren();
    ::debugDrawLayer(layer, color);
    layer->setFadesChildren(fadesChildren);
}

void pushpBoard::drawDebugFrame(Node* layer) {
    // The unqualified name finds the member above, not the global helper, so the flag is restored
    // here too.
    debugDrawLayer(layer, kDebugFrameColor);
}
