/*
 * Finds pictures by name and puts them on sprites, buttons, animations and progress nodes. Name
 * lookups pass through getSpriteFrameU, so callers share one search order and each checks for null
 * before using the result. Sheets have to be added with cachePlists before their frames can be
 * found by name, and unCachePlists needs the same names and flag to build the same file names
 * again.
 */
#include "framework/util/Sprites.h"

#include "engine/render/Animation.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ProgressNode.h"
#include "engine/widget/ControlButton.h"
#include "framework/util/Nodes.h"
#include "framework/util/Text.h"
#include "framework/util/Time.h"

using namespace engine;

namespace {

std::string sheetFile(const std::string& name, bool isComplete) {
    return isComplete ? name : name + ".plist";
}

ProgressNode* replaceByProgress(Sprite* sprite, ProgressNode::Kind kind) {
    if (!sprite || !sprite->parent())
        return nullptr;
    // The progress node takes what it needs from the sprite before replaceNode removes that from
    // the parent. The parent then keeps the new node, which is why a plain pointer can be returned
    // although the local reference ends here.
    const auto progress = make<ProgressNode>(sprite, kind);
    replaceNode(sprite, progress);
    return progress;
}

} // namespace

Ref<SpriteFrame> getSpriteFrameU(const std::string& name) {
    return spriteFrames().frameOrImage(name);
}

Ref<Sprite> getSpriteU(const std::string& name) {
    const Ref<SpriteFrame> frame = getSpriteFrameU(name);
    return frame ? make<Sprite>(frame.get()) : nullptr;
}

bool setSpriteU(Sprite* sprite, const std::string& name) {
    // A null sprite skips the lookup, so it ends in the same false as a picture that cannot be
    // had.
    const Ref<SpriteFrame> frame = sprite ? getSpriteFrameU(name) : nullptr;
    if (frame)
        sprite->setFrame(frame);
    return frame != nullptr;
}

void setControlButtonImg(ControlButton* button, SpriteFrame* normal, SpriteFrame* highlighted, SpriteFrame* disabled) {
    if (!button)
        return;
    button->setImage(ControlState::Normal, normal);
    button->setImage(ControlState::Highlighted, highlighted);
    button->setImage(ControlState::Disabled, disabled);
}

void setControlButtonImgName(ControlButton* button, const std::string& name) {
    // Without a frame the button keeps the images it has, where setControlButtonImg would hand the
    // null on to all three states.
    if (const Ref<SpriteFrame> frame = button ? getSpriteFrameU(name) : nullptr)
        setControlButtonImg(button, frame, frame, frame);
}

void spSetColor4b(Sprite* sprite, Color color) {
    if (!sprite)
        return;
    sprite->setColor(color);
    sprite->setOpacity(color.a);
}

void cachePlists(const std::vector<std::string>& names, bool namesAreComplete, const std::string& tag) {
    // The empty tag sets the start mark. The closing call has a text even when `tag` is empty, so
    // it leaves that mark in place.
    opTimeUsedLog("");
    std::vector<std::string> sheets;
    for (const std::string& name : names)
        sheets.push_back(sheetFile(name, namesAreComplete));
    spriteFrames().addSheets(sheets);
    opTimeUsedLog("cachePlists finished - " + tag);
}

void unCachePlists(const std::vector<std::string>& names, bool namesAreComplete, const std::string& tag) {
    opTimeUsedLog("");
    for (const std::string& name : names)
        spriteFrames().removeSheet(sheetFile(name, namesAreComplete));
    opTimeUsedLog("unCachePlists finished - " + tag);
}

void cacheAnimationAni(const std::string& frameFormat, int count, int firstNumber, float secondsPerFrame,
                       const std::string& animationName, int loops) {
    std::vector<Ref<SpriteFrame>> frames;
    for (int index = 0; index < count; ++index)
        if (auto frame = getSpriteFrameU(formatNumber(frameFormat, (firstNumber + index) % count)))
            frames.push_back(std::move(frame));
    animations().add(animationName, make<Animation>(std::move(frames), secondsPerFrame, loops));
}

ProgressNode* createProgressBar(Sprite* sprite, bool vertical) {
    ProgressNode* bar = replaceByProgress(sprite, ProgressNode::Kind::Bar);
    if (bar) {
        bar->setOrigin({0, 0});
        bar->setBarAxes(vertical ? Vec2{0, 1} : Vec2{1, 0});
    }
    return bar;
}

ProgressNode* createProgressRad(Sprite* sprite) {
    return replaceByProgress(sprite, ProgressNode::Kind::Radial);
}

void dumpTextureInfo(bool removeUnused) {
    if (removeUnused)
        textures().removeUnused();
}
