#include "TorvaneSdk/TorVaneClass/TorvaneAd/layer/HouseAdClose.h"

#include "engine/core/Options.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widget/ControlButton.h"

#include <algorithm>
#include <cmath>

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

bool drawsSomething(const Node& node) {
    if (!node.isVisible())
        return false;
    if (node.shownOpacity() >= kLeastSeenOpacity) {
        if (const auto* sprite = dynamic_cast<const Sprite*>(&node); sprite && showsPicture(*sprite))
            return true;
        if (const auto* label = dynamic_cast<const Label*>(&node); label && !label->text().empty())
            return true;
    }
    return std::ranges::any_of(node.children(), [](const Ref<Node>& child) { return drawsSomething(*child); });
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

bool canBeSeenAndTapped(const Node& target, const Node& screen, Size window) {
    if (!target.isShown() || !drawsSomething(target))
        return false;
    const Rect onWindow = target.boxInWorld().intersection(Rect({0, 0}, window));
    if (onWindow.size.width < kFingertip || onWindow.size.height < kFingertip)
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
