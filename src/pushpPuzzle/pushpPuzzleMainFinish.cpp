// The whole picture: a thumbnail during play; after the win, a cover over the tiles that comes to life.
#include "TorvaneSdk/TorVaneClass/stats/GTUser.h"
#include "data/CDataCenter.h"
#include "data/CbCfg.h"
#include "data/JigsawSpines.h"
#include "data/PictureList.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/file/Files.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Clipping.h"
#include "engine/skeleton/Skeleton.h"
#include "framework/BuildSwitches.h"
#include "framework/PzCoreAudio.h"
#include "framework/util/Nodes.h"
#include "pushpPuzzle/PictureCuts.h"
#include "pushpPuzzle/ppPuzzleBoard.h"
#include "pushpPuzzle/ppPuzzleTile.h"
#include "pushpPuzzle/pushpPuzzleMain.h"

#include <algorithm>

using namespace engine;

namespace {

// A timer's key with its delay in seconds. The key is kept with the delay because `discardPreview`
// cancels by the same key.
struct Step {
    const char* key;
    float delay;
};

// All delays count from the call of `playPreviewCoverBlock`. With the usual fade of 1 second the
// cover is opaque at 1.15 seconds, the skeletons take over at 1.5 and the flash follows at 2.0. A
// longer fade would have to move the later steps too.
constexpr Step kFadeInStep{"fadeInPreview", 0.15f};
constexpr Step kSpineStep{"playSpineKey", 1.5f};
constexpr Step kReplayLayerStep{"guideLayer", 1.7f};
constexpr Step kFlashStep{"flashShoot", 2.0f};
constexpr float kCoverFadeSeconds = 1;

constexpr int kFinishedPicturesCounter = 501;
constexpr int kFinishedRatioCounter = 503;

/// Around the thumbnail.
constexpr float kThumbnailFrameWidth = 30;
constexpr float kSpineScale = 1.5625f;
constexpr int kDefaultSpineZOrder = 100;
constexpr int kSpineClipZOrder = 999;
constexpr int kFlashZOrder = 10000;
constexpr Vec2 kClipOrigin{150, 150};

struct PreviewLook {
    Size puzzle;
    float thumbnailScale = 1;
    /// Skeletons count from the picture's bottom, so the clip starts higher the fewer rows are played.
    float clipLift = 1;
};

constexpr PreviewLook kPreviewLooks[] = {
    {{3, 3}, 0.4f, 1.7f}, {{3, 4}, 0.32f, 0.4f}, {{4, 4}, 0.43f, 1.7f}, {{4, 5}, 0.35f, 0.72f}};

// A board size without an entry gets scale 1 and lift 1, so a new size still works but shows its
// thumbnail unscaled.
PreviewLook previewLook() {
    const auto look = std::ranges::find(kPreviewLooks, g_pppConfig->puzzleSize, &PreviewLook::puzzle);
    return look == std::end(kPreviewLooks) ? PreviewLook{} : *look;
}

/// The part of the picture that is played, in its pixels.
Size playedSize() {
    // The side of a piece depends on the number of columns alone, so 4 × 5 pieces of side s make a
    // part of 4s by 5s.
    return g_pppConfig->puzzleSize * cutSideFor(g_pppConfig->puzzleColumns());
}

// Fine adjustment of the cover against the tiles: 1.1025 for 4 × 5, 1.098 for 4 × 4 in the
// `kGroupFifteen` group, and about 0.99 for the rest. The 4 × 5 case holds for every group.
float coverZoom() {
    if (g_pppConfig->puzzleSize == Size{4, 5})
        return 1.225f * 0.9f;
    if (g_slidingTest == kGroupFifteen && g_pppConfig->puzzleSize == Size{4, 4})
        return 1.22f * 0.9f;
    return 1.08f * 0.917f;
}

/// Decoding a page takes longer than a frame, so it is done in the background while the cover fades in.
void preloadSkeletonPages(const jigsawLevelCfg& picture) {
    // A skeleton called "cat" is expected to have its page in "cat0.webp". Names without such a
    // file are passed over. The callback is empty because the load is wanted only for the texture
    // cache.
    for (const sceneSpineCfg& spine : picture.sceneSpines)
        if (const std::string page = spine.name + "0.webp"; files().exists(page))
            textures().loadAsync(page, [](Texture*) {});
}

// Counts the pictures whose state is 1. With no opened picture the ratio is set to 0, which avoids
// a division by zero.
void reportFinishedPictures() {
    const auto finished = static_cast<int>(
        std::ranges::count_if(g_data->_finishedJigsawDic, [](const auto& state) { return state.second == 1; }));
    g_data->_finishedRatio = g_data->_openedJigsawCnt == 0 ? 0 : finished / g_data->_openedJigsawCnt;
    gtuser2::GTUser::getInstance()->updateCustomIntDic(kFinishedRatioCounter, g_data->_finishedRatio);
    gtuser2::GTUser::getInstance()->updateCustomIntDic(kFinishedPicturesCounter, finished);
}

} // namespace

Ref<Sprite> ppPuzzleMain::getPushPMapImage(const std::string& name, Vec2 origin, Size size) const {
    return cutFromImage(name, {origin, size});
}

void ppPuzzleMain::createPreview() {
    // Needs `_picture` to be set. Only the part that is played is cut out, so the sprite has the
    // same content as the solved board.
    previewSprite = getPushPMapImage(_picture->picture, pictureCutOrigin, playedSize());
    previewSprite->setName("previewSprite");
    // Without this node in the layout the sprite exists but has no parent, and
    // `playPreviewCoverBlock` then leaves out placing and fading it.
    if (Node* holder = member("nodepreview"))
        holder->addChild(previewSprite);
}

void ppPuzzleMain::showThumbnail() {
    discardPreview();
    createPreview();
    // The sprite is made even where the group shows no thumbnail: the cover reuses it, and
    // `onReplay` does nothing without it.
    previewSprite->setVisible(showsThumbnail(g_slidingTest));
    previewSprite->setScale(previewLook().thumbnailScale);
}

void ppPuzzleMain::showThumbnailFrame(bool shown) {
    Node* frame = member("previewFrame");
    if (!frame)
        return;
    // The frame is wider than the thumbnail by its border on both sides: a thumbnail of 180 × 240
    // gets a frame of 240 × 300.
    const Size inside = playedSize() * previewLook().thumbnailScale;
    frame->setSize({inside.width + 2 * kThumbnailFrameWidth, inside.height + 2 * kThumbnailFrameWidth});
    frame->setVisible(shown);
    // The children do not follow the new size by themselves, so they are centred again.
    for (const Ref<Node>& child : frame->children())
        adjustNode2Center(child);
}

void ppPuzzleMain::discardPreview() {
    // The fade and skeleton callbacks dereference `previewSprite`, so they must not outlive it.
    // The flash is cancelled as well, or it could play over the next picture.
    for (const Step& step : {kFadeInStep, kSpineStep, kFlashStep})
        cancelTimer(step.key);
    removeSpine();
    if (const Ref<Sprite> preview = std::exchange(previewSprite, nullptr))
        preview->removeFromParent();
}

void ppPuzzleMain::openOverLayer() {
    logInfo("show the over layer");
    // Set before the counters are reported, so that the report can take in the picture just won.
    g_data->setJigsawState(level, 1, false);
    reportFinishedPictures();
    g_snd->playEFSound(g_bCfg->sndJigsawOver);
    playPreviewCoverBlock(kCoverFadeSeconds);
    oweAd("Push_After");
}

// Does nothing without a board. A `fade` of 0 or less only makes sure that the preview sprite
// exists and starts no step.
void ppPuzzleMain::playPreviewCoverBlock(float fade) {
    if (!board)
        return;
    if (!previewSprite)
        createPreview();
    if (fade <= 0)
        return;

    showThumbnailFrame(false);
    // Replaces the thumbnail's scale with that of the tiles on the board, so that the cover lies
    // over them at the same size.
    previewSprite->setScale(g_pppConfig->tilePictureScale * coverZoom() * board->boardScale);
    if (const Node* holder = previewSprite->parent(); holder && board->firstTile) {
        previewSprite->setVisible(true);
        // Anchored at its top left corner, because the position set below is that corner of the
        // first tile's picture. The point goes through world space since the sprite's holder and
        // the game layer are different parents.
        previewSprite->setAnchor({0, 1});
        previewSprite->setOpacity(0);
        // The first tile may have been the last to move, and still be on its way.
        previewSprite->setPosition(
            holder->toLocal(board->gameLayer()->toWorld(board->firstTile->restingPictureCorner())));
        once(kFadeInStep.key, kFadeInStep.delay, [this, fade](float) { previewSprite->run(act::fadeIn(fade)); });
    }

    once(kFlashStep.key, kFlashStep.delay, [this](float) { flashOverPicture(); });
    // During the guide the replay layer takes the place of the skeletons, and the animation
    // "over1" is not played.
    if (!g_guideOver)
        return once(kReplayLayerStep.key, kReplayLayerStep.delay, [this](float) { openReplayLayer(); });
    playAnimation("over1");
    preloadSkeletonPages(*_picture);
    once(kSpineStep.key, kSpineStep.delay, [this](float) {
        // The sprite stays in the tree as the parent of the skeletons. Only its opacity drops to
        // 0, so that they take the place of the flat picture.
        playSpine(previewSprite);
        previewSprite->setOpacity(0);
    });
}

void ppPuzzleMain::createSpineNode(Node* parent) {
    // Only the height is lifted: 3 × 4 starts the clip at (150, 60), 3 × 3 at (150, 255).
    const Vec2 origin{kClipOrigin.x, kClipOrigin.y * previewLook().clipLift};
    spineClip = make<RectClip>(Rect{origin, playedSize()});
    // Moves the clip back by its own origin, so the window's corner falls on the parent's origin
    // while the skeletons keep the coordinates of the whole picture.
    spineClip->setPosition(-origin);
    parent->addChild(spineClip, kSpineClipZOrder);
    spineNode = make<Node>();
    spineClip->addChild(spineNode);
}

void ppPuzzleMain::playSpine(Node* parent) {
    if (!spineNode)
        createSpineNode(parent);
    spineList.clear();
    // In the editor the skeletons come from the level being edited, not from the picture on the
    // board.
    const jigsawLevelCfg& picture = g_bCfg->jigsawEditor ? g_customEditLvlCfg : *_picture;
    for (const sceneSpineCfg& spine : picture.sceneSpines) {
        // Only entries with state 0 are played.
        if (spine.state != 0)
            continue;
        if (const auto skeleton =
                createJigsawSpine(spine.name, kSpineScale, static_cast<spineAniType>(spine.aniMode))) {
            // Layer 0 means that no layer was chosen and becomes 100. Other values are used as
            // they are, and should stay below 10000, where the flash is drawn in the same node.
            spineNode->addChild(skeleton, spine.layer != 0 ? spine.layer : kDefaultSpineZOrder, spine.sid);
            spineList.push_back(skeleton);
        }
    }
}

// Can be called when nothing was built. Taking out the clip takes the node and the skeletons below
// it out of the scene, and the next `playSpine` builds a new clip.
void ppPuzzleMain::removeSpine() {
    spineList.clear();
    spineNode.reset();
    if (const Ref<RectClip> clip = std::exchange(spineClip, nullptr))
        clip->removeFromParent();
}

void ppPuzzleMain::flashOverPicture() {
    if (!spineNode)
        return;
    if (const Ref<Skeleton> flash = Skeleton::load("img_all_light.skel", "img_all_light.atlas")) {
        spineNode->addChild(flash, kFlashZOrder);
        // The flash plays once and then removes itself. The callback holds a plain pointer,
        // because a `Ref` kept in the skeleton's own callback would keep the skeleton alive.
        flash->play(1, "in_single", false, [done = flash.get()] { done->removeFromParent(); });
    }
}
