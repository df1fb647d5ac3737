// The boards that are not played: the view of a finished picture, the skeleton editor and the action test.
#include "data/CbCfg.h"
#include "engine/core/Text.h"
#include "engine/scene/Clipping.h"
#include "engine/skeleton/Skeleton.h"
#include "framework/util/Nodes.h"
#include "framework/util/Sprites.h"
#include "framework/util/Touches.h"
#include "jigsaw/CJigsawBoard.h"
#include "jigsaw/CJigsawGameLayer.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr ColorF kEditorOutline{1, 0, 0, 1};
constexpr int kEditorPictureOpacity = 64;
constexpr int kTrack = 1;

constexpr float kEditorFrameScale = 1.5f;
// The opening of the clip lies 30 points above the middle of the frame image, at the same x. Both
// images share kEditorFrameScale, so a change to one of the positions usually needs the same
// change to the other.
constexpr Vec2 kEditorClipPosition{562.5f, 1170};
constexpr Vec2 kEditorFramePosition{562.5f, 1140};

struct ActionImage {
    // Serves both as the image to load and as the node's name.
    const char* name;
    Vec2 position;
};

// The order matters for picking: where images overlap, pickActionTestNode takes the one that
// stands earlier here.
constexpr ActionImage kActionImages[] = {
    {"scene4_action_37_44_bg.png", {43.06, 767.8}},     {"scene4_action_39_46_bg.png", {301.35, 767.8}},
    {"scene4_action_1_3_bg.png", {115.9, -53.96}},      {"scene4_action_23_30_bg.png", {559.75, 363.29}},
    {"scene4_action_27_34_bg.png", {300.66, 642.84}},   {"scene4_action_27_34_qian.png", {299.58, 361.23}},
    {"scene4_action_41_48_bg.png", {555.93, 754.91}},   {"scene4_action_4_6_bg.png", {497.81, -57.22}},
    {"scene4_action_35_36_bg.png", {557.81, 708.54}},   {"scene4_action_13_32_bg.png", {52.67, 361.31}},
    {"scene4_action_13_32_qian.png", {-61.45, 361.17}}, {"scene4_action_20_21_bg.png", {110.79, 362.0}},
    {"scene4_action_20_21_qian.png", {99.3, 363.49}},   {"scene4_action_8_15_bg.png", {117.23, 63.77}},
    {"scene4_action_10_18_bg.png", {488.25, 65.05}},
};

Ref<Sprite> editorFrameSprite(const std::string& image, Vec2 position) {
    const Ref<Sprite> sprite = getSpriteU(image);
    sprite->setScale(kEditorFrameScale);
    sprite->setPosition(position);
    return sprite;
}

} // namespace

// Asks each cell which piece has its home there and puts that piece on it, so the pieces lie in
// their finished places whatever the size of the grid.
void CJigsawBoard::showSceneTest() {
    eachTile([this](const Vec2& cell, CEntity*, int) {
        createPieceContainer(getPieceIdFromVec(cell), cell);
        return false;
    });
    grid().dumplayerInfo();
}

void CJigsawBoard::editorSceneInit() {
    _bkImg = createJigsawBkImg();
    debugDrawLayer(_bkImg, kEditorOutline);
    _bkImg->setOpacity(kEditorPictureOpacity);

    const auto holder = make<Node>();
    // Skeletons are placed relative to this holder, so its offset and scale act on all of them
    // together. With a g_SpineEditAniScale of 0.5, a skeleton at (100, 0) appears 50 points from
    // the holder's origin.
    holder->setPosition(grid().getMapOffset());
    holder->setScale(g_SpineEditAniScale);
    _boardNode->addChild(holder);
    _editorNode = holder;
    // The first skeleton shows at once; the later ones wait for touches on the grid.
    editorSceneSpinePlus();
}

// Takes one entry per call from one of two lists. The setting is read anew each time while the
// index is shared, so a change of the setting goes on at the same index in the other list.
bool CJigsawBoard::editorSceneSpinePlus() {
    const bool fromRecords = g_bCfg->editorSpineA;
    if (_editorSpineIdx >= (fromRecords ? _levelCfg.sceneSpines.size() : _levelCfg.spineAniFiles.size()))
        return false;
    // The index moves on before the skeleton is loaded. An entry that cannot be loaded is
    // therefore used up, and the next call tries the one after it instead of sticking here.
    const std::size_t index = _editorSpineIdx++;
    if (fromRecords)
        addEditorSceneSpine(_levelCfg.sceneSpines[index]);
    else
        addEditorPlainSpine(_levelCfg.spineAniFiles[index], index == 0);
    return true;
}

void CJigsawBoard::addEditorSceneSpine(const sceneSpineCfg& record) {
    // The name is shown before loading, so the label also tells which record failed to appear.
    showEditorStatus(formatText("添加模式: %s", record.name.c_str()));
    if (const auto skeleton = createJigsawSpine(record.name, g_spineOffsetScale, spineAniType{record.aniMode})) {
        // The shared edit offset is added to the record's own: (10, 0) and (200, 50) give (210,
        // 50), still to be scaled by the holder.
        skeleton->setPosition(g_SpineEditOffset + record.offset);
        _editorNode->addChild(skeleton, spineZOrder(record));
    }
}

/// `entry` is "file" or "file|animation".
void CJigsawBoard::addEditorPlainSpine(const std::string& entry, bool first) {
    const std::size_t bar = entry.find('|');
    // Without a bar, find gives npos and substr returns the whole entry. "cat|2" plays animation
    // "2" of "cat", and plain "cat" plays animation "1".
    const std::string file = entry.substr(0, bar);
    showEditorStatus(formatText("添加模式: %s", file.c_str()));
    const Ref<Skeleton> skeleton = Skeleton::loadNamed(file, g_spineOffsetScale);
    if (!skeleton)
        return;
    skeleton->play(kTrack, bar == std::string::npos ? "1" : entry.substr(bar + 1), true);

    // With this setting on, every skeleton goes in bare and shifted by g_SpineEditOffset. With it
    // off, the first one gets the frame and the clip, and later ones go in bare at the holder's
    // origin.
    const bool plain = g_bCfg->editorFrameClip;
    if (plain)
        skeleton->setPosition(g_SpineEditOffset);
    if (plain || !first)
        return _editorNode->addChild(skeleton);

    // The skeleton becomes a child of the clip, so it shows only within the shape of the clip
    // image. The frame image stays outside the clip and is drawn whole.
    const auto clip = make<StencilClip>(editorFrameSprite("frame_clip.png", kEditorClipPosition));
    clip->addChild(skeleton);
    _editorNode->addChild(editorFrameSprite("ui_waikuang.png", kEditorFramePosition));
    _editorNode->addChild(clip);
}

/// A touch beside the grid switches between adding skeletons and reading cells.
void CJigsawBoard::onEditorTouch(const Touch& touch) {
    const Vec2 cell = touchAt(touch).first;
    const bool onGrid = grid().beValidLoc(cell);
    // The mode changes before the touch is answered. Leaving the adding mode thus reports the cell
    // beside the grid at once, while coming back to it only shows the mode and adds nothing.
    if (!onGrid)
        _editorAddMode = !_editorAddMode;

    if (!_editorAddMode)
        showEditorStatus(formatText("取坐标模式: (%.0f,%.0f) => %d ", cell.x, cell.y, getPieceIdFromVec(cell)));
    else if (!onGrid)
        showEditorStatus("添加模式");
    else if (!editorSceneSpinePlus())
        showEditorStatus("全部添加了!");
}

void CJigsawBoard::showEditorStatus(const std::string& text) const {
    _gameLayer->setPzLableStr("lbEditorStatus", text);
}

void CJigsawBoard::startEditorActionTest() {
    for (const ActionImage& image : kActionImages) {
        const Ref<Sprite> sprite = getSpriteU(image.name);
        sprite->setName(image.name);
        sprite->setPosition(image.position);
        _boardNode->addChild(sprite);
        // The list holds plain pointers and the board node owns the sprites, so a sprite must
        // leave this list before it is taken off the board.
        _actionTestNodes.push_back(sprite);
    }
}

// The chosen node stays chosen after the touch ends, until another pick replaces it. A miss
// returns false and leaves the choice as it was.
bool CJigsawBoard::pickActionTestNode(const Touch& touch) {
    const auto found =
        std::ranges::find_if(_actionTestNodes, [&](const Node* node) { return isTouchedInNode(node, touch); });
    if (found == _actionTestNodes.end())
        return false;
    _actionTestNode = *found;
    return true;
}
