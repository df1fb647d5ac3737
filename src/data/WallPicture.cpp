/*
 * Builds the node shown inside a wall frame. A still picture, or an animated one that is locked,
 * becomes an image clipped by its mask's shader, with an overlay on top. An unlocked animated
 * picture becomes skeletons: the first sits in a clip with its backdrop and overlay, and further
 * ones are added hidden, above it. When the picture is open, timers keyed by the root node's
 * address start them.
 */
#include "data/WallPicture.h"

#include "data/JigsawSpines.h"
#include "engine/action/Actions.h"
#include "engine/core/Text.h"
#include "engine/file/Files.h"
#include "engine/scene/Clipping.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/Skeleton.h"
#include "framework/GameConfig.h"
#include "framework/Shaders.h"
#include "framework/util/Nodes.h"
#include "framework/util/Sprites.h"

using namespace engine;

namespace {

constexpr const char* kNotDownloadedImage = "lock_preDownload.jpg";
/// The one mask that is no rectangle, and so needs a stencil.
constexpr const char* kShapedMask = "zhezhao_10_15.png";

constexpr Vec2 kFixedSpinePosition{-262.5f, -546};
constexpr float kFixedSpineScale = 0.7f;
constexpr float kFrameHeight = 380;
// Half the jigsaw area's size, negated, once its height is scaled to 380. An area measured from
// its bottom-left corner thus has its centre on the node's origin.
constexpr Vec2 kFittedSpinePosition{-kFrameHeight / kJigsawAreaHeight * kJigsawAreaWidth / 2, -kFrameHeight / 2};
constexpr float kFittedSpineScale = 0.5890377f;
constexpr float kSecondSpineFadeSeconds = 1.5f;

std::string lockImageOr(const std::string& image) {
    return files().exists(image) ? image : kNotDownloadedImage;
}

Ref<Sprite> optionalSprite(const std::string& image) {
    return image.empty() ? nullptr : getSpriteU(image);
}

void addStill(Node& root, const std::string& image, const std::string& mask, const std::string& overlay) {
    if (const Ref<Sprite> still = getSpriteU(image)) {
        still->setShaderState(createClipGLProgramState(mask));
        root.addChild(still);
    }
    root.addChild(optionalSprite(overlay));
}

Ref<Skeleton> loadWallSpine(const jigsawLevelCfg& picture, const std::string& name) {
    const Ref<Skeleton> spine = Skeleton::loadNamed(name);
    if (spine && (picture.wallSpineFitted || picture.wallSpineFixed)) {
        // Should both flags be set, the fitted position goes with the fixed scale.
        spine->setPosition(picture.wallSpineFitted ? kFittedSpinePosition : kFixedSpinePosition);
        spine->setScale(picture.wallSpineFixed ? kFixedSpineScale : kFittedSpineScale);
    }
    return spine;
}

void startLater(Node& root, Skeleton* spine, int index, int mode, float delay) {
    // Held weakly, so that the timer does not keep a removed picture's skeleton alive; the
    // callback then finds null and does nothing.
    const auto start = [spine = Weak<Skeleton>(spine), index, mode] {
        if (!spine)
            return;
        spine->setVisible(true);
        // The second skeleton fades in over the first from full transparency, while the others
        // appear at once.
        if (index == 1) {
            spine->setOpacity(0);
            spine->run(act::fadeIn(kSecondSpineFadeSeconds));
        }
        playJigsawSpineAni(spine, static_cast<spineAniType>(mode));
    };
    // A picture that is gone may have left a timer behind under this key, since addresses are used again.
    const std::string key = formatText("skAniDly%d%p", index, static_cast<void*>(&root));
    scheduler().cancel(&scheduler(), key);
    scheduler().once(&scheduler(), key, delay, start);
}

// A rectangular mask of 200 × 300 gives a clip from (-100, -150), since the picture is centred on
// the origin. Without a mask, a plain node leaves its children unclipped.
Ref<Node> makeClip(const std::string& maskName, Sprite* mask) {
    if (!mask)
        return make<Node>();
    if (maskName != kShapedMask)
        return make<RectClip>(Rect{-mask->size().center(), mask->size()});
    const auto clip = make<StencilClip>(mask);
    clip->setAlphaThreshold(0);
    return clip;
}

void addFramedSpine(Node& root, const jigsawLevelCfg& picture, Skeleton* spine) {
    const Ref<Sprite> mask = getSpriteU(picture.spineMask);
    const Ref<Node> clip = makeClip(picture.spineMask, mask);
    if (const Ref<Sprite> backdrop = optionalSprite(picture.spineBackImage)) {
        backdrop->setScale(picture.wallSpineFixed ? kFixedSpineScale : 1);
        clip->addChild(backdrop);
    }
    clip->addChild(spine);
    if (mask)
        spine->keepActiveWithin(mask->size());
    root.addChild(clip);
    root.addChild(optionalSprite(picture.spineOverlay));
}

void addWallSpines(Node& root, const jigsawLevelCfg& picture, bool open, float delay) {
    // A picture that is not open gets just its first skeleton, and no timer to start it.
    for (int index = 0; index < std::ssize(picture.wallSpines) && (open || index == 0); ++index) {
        const Ref<Skeleton> spine = loadWallSpine(picture, picture.wallSpines[index]);
        if (!spine)
            continue;
        if (open)
            startLater(root, spine, index, picture.wallSpineAniMode, delay);
        if (index == 0) {
            // The clip, backdrop and overlay come with index 0, so they are left out when that
            // skeleton does not load.
            addFramedSpine(root, picture, spine);
        } else {
            spine->setVisible(false);
            root.addChild(spine);
        }
    }
}

} // namespace

Ref<Node> createJigsawSceneLogoMap(jigsawLevelCfg picture, bool locked, bool open, float delay) {
    const auto root = make<Node>();
    if (picture.frameMode == kFrameStill) {
        // `locked` outweighs `open`: the unlocked image needs a picture that is open and not
        // locked.
        const std::string image = open && !locked ? picture.unlockImage : lockImageOr(picture.lockImage);
        addStill(*root, image, picture.maskImage, picture.overlayImage);
    } else if (locked) {
        addStill(*root, lockImageOr(picture.spineLockImage), picture.spineMask, picture.spineOverlay);
    } else {
        addWallSpines(*root, picture, open, delay);
    }
    return root;
}
