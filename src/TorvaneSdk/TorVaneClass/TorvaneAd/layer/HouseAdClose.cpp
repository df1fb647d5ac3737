#include "TorvaneSdk/TorVaneClass/TorvaneAd/layer/HouseAdClose.h"

#include "engine/core/Options.h"
#include "engine/file/Files.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/scene/Clipping.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widget/ControlButton.h"
#include "engine/widget/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <optional>

using namespace engine;

namespace sdk {
namespace {

constexpr float kButtonSide = 96;
constexpr float kDiscRadius = 40;
constexpr float kRimWidth = 3;
constexpr float kCrossReach = 13;
constexpr float kCrossHalfWidth = 4;
/// Dark enough that the white cross stands out on any picture, light or dark, and opaque, since it often lies over a
/// close of the ad's own that cannot be used.
constexpr ColorF kDisc{0.06f, 0.08f, 0.13f, 1};

bool isFound(const SpriteFrame* frame) {
    const Texture* texture = frame ? frame->texture() : nullptr;
    if (!texture || texture->width() == 0 || texture->height() == 0)
        return false;
    const std::string& standIn = options().emptyPicture;
    return standIn.empty() || texture->name() != standIn;
}

bool showsPicture(const Sprite& sprite) {
    return isFound(sprite.frame());
}

/// Where in the world `node` lets its children show, if it cuts them off anywhere.
std::optional<Rect> clipRegion(const Node& node) {
    if (const auto* clip = dynamic_cast<const RectClip*>(&node); clip && clip->isClipping())
        return clip->transformToWorld().apply(clip->region());
    if (const auto* list = dynamic_cast<const ScrollView*>(&node); list && list->clips())
        return list->boxInWorld();
    return std::nullopt;
}

/// What of `box` the clips above `node` let show.
Rect clippedByAncestors(const Node& node, Rect box) {
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (const auto region = clipRegion(*above))
            box = box.intersection(*region);
    }
    return box;
}

bool isClippedAwayAt(const Node& node, Vec2 point) {
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (const auto region = clipRegion(*above); region && !region->contains(point))
            return true;
    }
    return false;
}

/// Letters smaller than this cannot be made out: a title of such is no close that a player finds. Nor is a picture of
/// which less shows, each way.
constexpr float kLeastLetterHeight = 12;

/// The part of the untrimmed picture, from its bottom left, that holds pixels of at least the opacity that is seen.
Rect opaquePartOfFrame(const SpriteFrame& frame, const Image& image) {
    const Rect trimmed = frame.trimmedBounds();
    const Rect stored = frame.rect();
    const int width = static_cast<int>(stored.size.width);
    const int height = static_cast<int>(stored.size.height);
    float left = width, bottom = height, right = 0, top = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // As the frame maps a point of the picture to its pixel, y upward inside it.
            const int column = static_cast<int>(stored.origin.x) + (frame.isRotated() ? y : x);
            const int row = static_cast<int>(stored.origin.y) + (frame.isRotated() ? x : height - 1 - y);
            if (column < 0 || row < 0 || column >= image.width() || row >= image.height() ||
                image.pixel(column, row).a < kLeastSeenOpacity)
                continue;
            left = std::min<float>(left, x);
            bottom = std::min<float>(bottom, y);
            right = std::max<float>(right, x + 1);
            top = std::max<float>(top, y + 1);
        }
    }
    if (right <= left || top <= bottom)
        return {};
    return {{trimmed.origin.x + left, trimmed.origin.y + bottom}, {right - left, top - bottom}};
}

/// `seen` is the part of the window in which the close shows; a clip inside the close narrows it for what it holds.
bool drawsSomething(const Node& node, Rect seen, OpaqueParts& opaque) {
    if (!node.isVisible())
        return false;
    if (const auto region = clipRegion(node))
        seen = seen.intersection(*region);
    if (node.shownOpacity() >= kLeastSeenOpacity) {
        if (const auto* sprite = dynamic_cast<const Sprite*>(&node); sprite && showsPicture(*sprite)) {
            const Rect shown = node.transformToWorld().apply(opaque.of(*sprite)).intersection(seen);
            if (shown.size.width >= kLeastLetterHeight && shown.size.height >= kLeastLetterHeight)
                return true;
        }
        if (const auto* label = dynamic_cast<const Label*>(&node)) {
            const Rect ink = node.transformToWorld().apply(label->inkedArea()).intersection(seen);
            if (ink.size.width > 0 && ink.size.height >= kLeastLetterHeight)
                return true;
        }
    }
    return std::ranges::any_of(node.children(),
                               [&](const Ref<Node>& child) { return drawsSomething(*child, seen, opaque); });
}

/// How much `node` itself hides of what lies under it at `point`, from 0 to 1. Of what a downloaded layout can build,
/// pictures and fills paint over what is below; letters are too thin to hide it, and added light does not.
float hidingAt(const Node& node, Vec2 point) {
    if (!node.containsWorldPoint(point))
        return 0;
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    const auto* fill = dynamic_cast<const ColorLayer*>(&node);
    const bool paints = (sprite && showsPicture(*sprite) && sprite->blend() == Blend::normal()) ||
                        (fill && fill->blend() == Blend::normal());
    return paints ? node.shownOpacity() / 255.f : 0;
}

struct CoverWalk {
    const Node& target;
    Vec2 point;
    bool passedTarget = false;
    /// The share of the target that still shows at the point after what has been drawn over it so far.
    float showing = 1;
};

/// Walks `node` in the order of drawing, which puts the children behind it first and those in front after it.
void coverOver(const Node& node, CoverWalk& walk) {
    if (!node.isVisible())
        return;
    if (&node == &walk.target) {
        walk.passedTarget = true;
        return;
    }
    const auto& children = node.children();
    auto child = children.begin();
    for (; child != children.end() && (*child)->zOrder() < 0; ++child)
        coverOver(**child, walk);
    if (walk.passedTarget) {
        if (const float hiding = hidingAt(node, walk.point); hiding > 0 && !isClippedAwayAt(node, walk.point))
            walk.showing *= 1 - hiding;
    }
    for (; child != children.end(); ++child)
        coverOver(**child, walk);
}

void count(const SpriteFrame* frame, PictureCount& pictures) {
    if (frame) {
        ++pictures.named;
        pictures.found += isFound(frame) ? 1 : 0;
    }
}

void count(const Node& node, std::span<const Node* const> except, PictureCount& pictures) {
    if (std::ranges::find(except, &node) != except.end())
        return;
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node))
        count(sprite->frame(), pictures);
    // The normal picture is the one that its background sprite shows.
    if (const auto* button = dynamic_cast<const ControlButton*>(&node)) {
        for (const ControlState state : {ControlState::Highlighted, ControlState::Disabled})
            count(button->image(state), pictures);
    }
    for (const Ref<Node>& child : node.children())
        count(*child, except, pictures);
}

/// Whether a finger at `point` would be claimed by `node` itself. Of what a downloaded layout can build, only
/// buttons and scrolling lists take touches.
bool takesTouch(const Node& node, Vec2 point) {
    if (!node.isShown() || !node.containsWorldPoint(point))
        return false;
    if (const auto* button = dynamic_cast<const ControlButton*>(&node))
        return button->isEnabled();
    const auto* layer = dynamic_cast<const Layer*>(&node);
    return layer && layer->isTouchEnabled();
}

/// Walks `node` in the order in which touches are handed out: children above it, the node itself, children below it.
/// True once `target` or a node that would take the touch first is met; `covered` says which.
bool findFirstToTake(const Node& node, const Node& target, const Node& screen, Vec2 point, bool& covered) {
    if (&node == &target)
        return true;
    const auto& children = node.children();
    auto child = children.rbegin();
    for (; child != children.rend() && (*child)->zOrder() >= 0; ++child)
        if (findFirstToTake(**child, target, screen, point, covered))
            return true;
    if (&node == &screen || takesTouch(node, point)) {
        covered = true;
        return true;
    }
    for (; child != children.rend(); ++child)
        if (findFirstToTake(**child, target, screen, point, covered))
            return true;
    return false;
}

/// How much of a pixel lies within `reach` of something that is `distance` from its centre.
float coverage(float distance, float reach) {
    return std::clamp(reach - distance + 0.5f, 0.f, 1.f);
}

float distanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float share = std::clamp(((point.x - from.x) * along.x + (point.y - from.y) * along.y) /
                                       (along.x * along.x + along.y * along.y),
                                   0.f, 1.f);
    return point.distanceTo(from + along * share);
}

/// Drawn here rather than shipped, so that no house ad can bring a picture of the same name in its place.
Image closeBadge() {
    const int side = static_cast<int>(2 * kDiscRadius) + 2;
    const Vec2 centre{side / 2.f, side / 2.f};
    const Vec2 reach{kCrossReach, kCrossReach};
    const Vec2 otherReach{kCrossReach, -kCrossReach};
    Image image(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const Vec2 point{x + 0.5f, y + 0.5f};
            const float fromCentre = point.distanceTo(centre);
            const float disc = coverage(fromCentre, kDiscRadius);
            const float rim = disc - coverage(fromCentre, kDiscRadius - kRimWidth);
            const float cross = coverage(std::min(distanceToSegment(point, centre - reach, centre + reach),
                                                  distanceToSegment(point, centre - otherReach, centre + otherReach)),
                                         kCrossHalfWidth);
            const float white = std::max(rim, cross);
            const float alpha = disc * (white + (1 - white) * kDisc.a);
            const auto channel = [&](float dark) { return disc * (white + (1 - white) * dark * kDisc.a); };
            image.setPixel(x, y, ColorF{channel(kDisc.r), channel(kDisc.g), channel(kDisc.b), alpha}.toBytes());
        }
    }
    return image;
}

} // namespace

Rect OpaqueParts::of(const Sprite& sprite) {
    SpriteFrame* frame = sprite.frame();
    const Rect whole({0, 0}, sprite.size());
    if (!frame)
        return whole;
    auto found = _parts.find(Ref<SpriteFrame>(frame));
    if (found == _parts.end()) {
        // A picture of the game's own making has no file, and one that does not decode shows as it is drawn.
        const Texture* texture = frame->texture();
        const auto bytes = texture && !texture->name().empty() ? files().read(texture->name()) : std::nullopt;
        const auto image = bytes ? Image::decode(*bytes) : std::nullopt;
        const Rect part = image && image->width() == texture->width() && image->height() == texture->height()
                              ? opaquePartOfFrame(*frame, *image)
                              : Rect({0, 0}, frame->untrimmedSize());
        found = _parts.emplace(Ref<SpriteFrame>(frame), part).first;
    }
    Rect part = found->second;
    if (sprite.isFlippedX())
        part.origin.x = frame->untrimmedSize().width - part.maxX();
    if (sprite.isFlippedY())
        part.origin.y = frame->untrimmedSize().height - part.maxY();
    return part;
}

bool canBeSeenAndTapped(const Node& target, const Node& screen, Size window, OpaqueParts& opaque) {
    const Rect seen = clippedByAncestors(target, Rect({0, 0}, window));
    if (!target.isShown() || !drawsSomething(target, seen, opaque))
        return false;
    const Rect onWindow = target.boxInWorld().intersection(seen);
    if (onWindow.size.width < kFingertip || onWindow.size.height < kFingertip)
        return false;
    CoverWalk drawnOver{target, onWindow.center()};
    coverOver(screen, drawnOver);
    if (drawnOver.showing * 255 < kLeastSeenOpacity)
        return false;
    bool covered = false;
    findFirstToTake(screen, target, screen, onWindow.center(), covered);
    return !covered;
}

PictureCount countPictures(const Node& root, std::span<const Node* const> except) {
    PictureCount pictures;
    count(root, except, pictures);
    return pictures;
}

Ref<ControlButton> makeCloseButton(std::function<void()> onTap) {
    const auto button = make<ControlButton>();
    button->setSize({kButtonSide, kButtonSide});
    const auto badge = make<Sprite>(make<Texture>(closeBadge()));
    badge->setPosition({kButtonSide / 2, kButtonSide / 2});
    button->addChild(badge);
    button->addHandler(ControlEvent::TouchUpInside, [onTap = std::move(onTap)](Node*, ControlEvent) { onTap(); });
    return button;
}

} // namespace sdk
