/*
 * Puts picture names together from a base, a value or image number and the current style's prefix,
 * and shows them through the split-shadow shader. The configured "select" and "gray" names take
 * routes of their own, ahead of ordinary tile values. Neighbours come from a test that the caller
 * passes in, so the drawing needs no knowledge of the board.
 */
#include "blocks/TileImages.h"

#include "blocks/Points.h"
#include "data/CDataCenter.h"
#include "data/CStyle.h"
#include "data/CbCfg.h"
#include "data/MapCfg.h"
#include "framework/Shaders.h"
#include "framework/util/Sprites.h"

#include <algorithm>

using namespace engine;

namespace blocks {

namespace {

// `state` is the key; the text compared is the one configured under it.
bool isStateName(const std::string& text, const char* state) {
    return text == g_bCfg->tileSuffixes.at(state);
}

} // namespace

int currentColorStyle() {
    // With four styles, a saved 9 becomes 3 and a saved -1 becomes 0.
    return std::clamp(g_data->getColorStyle(), 0, CStyle::kStyleCount - 1);
}

void drawAmongBlocks(Sprite& sprite, const std::string& image, SplitMode mode) {
    setSpriteU(&sprite, image);
    dealTileSplitShadow(&sprite, image, {}, "mask_white.png", false, false, static_cast<int>(mode));
}

TileImages::TileImages(const MapCfg& config, std::function<int()> selectedValue)
    : _perspective(toGridSize(config.mapSz)), _backgroundBase(config.bkImg), _hintBase(config.hintImg),
      _shadowBase(config.shadowImg), _tileBase(config.tileImg), _selectedValue(std::move(selectedValue)) {}

std::string TileImages::imageName(const std::string& stem) {
    return stem + g_style->tilePrefixes[currentColorStyle()] + ".png";
}

// The callback is asked at each call, so the answer follows the shape in hand. A default-built
// object has no callback, and calling it would throw.
std::string TileImages::resolveSelected(const std::string& name) const {
    return g_bCfg->selectColorOn && isStateName(name, "select") ? std::to_string(_selectedValue()) : name;
}

// Only ordinary values depend on the cell. With value "3", base "tile_", image number 12 and style
// prefix "_a", the name is "3tile_12_a.png". `suffix` counts for the grey picture alone.
std::string TileImages::getTileImg(Cell cell, const std::string& value, const std::string& suffix) const {
    if (isStateName(value, "select"))
        return imageName(_tileBase + resolveSelected(value));
    if (isStateName(value, "gray"))
        return imageName(_tileBase + suffix + value);
    // With a single tile colour the value drops out, and all values share one set of pictures.
    const std::string prefix = g_bCfg->tileColorCnt == 1 ? "" : value;
    return imageName(prefix + _tileBase + std::to_string(_perspective.imageNumber(cell)));
}

// Any ordinary value is replaced by "1", so a shape's picture does not vary with its colour.
std::string TileImages::getTileImgShape(Cell cell, const std::string& value, const std::string& suffix) const {
    const bool named = isStateName(value, "select") || isStateName(value, "gray");
    return named ? getTileImg(cell, value, suffix) : getTileImg(cell, "1");
}

Color TileImages::getTileColor(const std::string& name) const {
    const std::string key = resolveSelected(name);
    auto& ofStyle = g_style->styleColors[currentColorStyle()];
    // The style's own colours win over the shared ones.
    for (const auto* colors : {&ofStyle, &g_style->tileColors})
        if (const auto found = colors->find(key); found != colors->end())
            return found->second;
    // Inserts a transparent "back" if the style has none, so a miss can change the style's table.
    return ofStyle.try_emplace("back", kTransparent).first->second;
}

void TileImages::draw(Sprite& sprite, const std::string& image, Cell cell, const std::function<bool(eDir)>& isJoined,
                      SplitMode mode) const {
    setSpriteU(&sprite, image);
    if (!g_bCfg->eraseHighlightOn)
        return;
    const auto test = [&](Vec2, eDir direction) { return isJoined(direction); };
    updateSplitShadow(&sprite, image, toPoint(_perspective.bigMpTpos2Mp88(cell)), test, static_cast<int>(mode));
}

Vec2 TileImages::topFaceOffset(Cell cell) const {
    return getSplitShdaowOffset(toPoint(_perspective.bigMpTpos2Mp88(cell)), true);
}

const char* groundShadowImage(Cell cell, GridSize board, LowerNeighbours has) {
    const bool leftEdge = cell.x == 0;
    const bool rightEdge = cell.x == board.columns - 1;
    // The bottom row comes first and ignores the neighbours; on the side edges only the inner
    // neighbour counts.
    if (cell.y == board.rows - 1)
        return leftEdge ? "shadow_4_L.png" : rightEdge ? "shadow_4_R.png" : "shadow_3.png";
    if (leftEdge)
        return has.right ? "shadow_1_L.png" : "shadow_2_L.png";
    if (rightEdge)
        return has.left ? "shadow_1_R.png" : "shadow_2_R.png";

    const bool onLeft = has.left || has.downLeft;
    const bool onRight = has.right || has.downRight;
    // Left and lower right together count as both sides, even with nothing directly below.
    if (has.down || (onLeft && onRight))
        return "shadow_5.png";
    return onLeft ? "shadow_7_L.png" : onRight ? "shadow_7_R.png" : "shadow_6.png";
}

} // namespace blocks
