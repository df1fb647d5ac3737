// How the tray scrolls: a finger drags the container, a flick glides on until it is slow or at an end, and two
// fingers pinch within the zoom limits.
#include "engine/action/Actions.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/widget/ScrollFeel.h"
#include "jigsaw/jigsawScrollView.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

/// More fingers than this are not taken.
constexpr std::size_t kMostFingers = 2;
using namespace scroll_feel;

constexpr std::string_view kDeaccelerateKey = "deaccelerateScrolling";
constexpr std::string_view kAnimatedScrollKey = "performedAnimatedScroll";
constexpr std::string_view kZoomKey = "zoomScale";
// Tags single out one action to stop while others on the same node go on. The scroll runs on the
// container, the zoom on the tray itself.
constexpr int kAnimatedScrollTag = 0x7a01;
constexpr int kZoomTweenTag = 0x7a02;

} // namespace

jigsawScrollView::jigsawScrollView(Size viewSize, Node* container) {
    initWithViewSize(viewSize, container);
}

bool jigsawScrollView::initWithViewSize(Size viewSize, Node* container) {
    _container = container ? Ref<Node>(container) : make<Node>();
    // With a zero anchor, the greatest offset is 0 and the least is the view size less the scaled
    // content size.
    _container->setAnchor({});
    _container->setPlacedByCorner(false);
    setViewSize(viewSize);
    setTouchEnabled(true);
    _delegate = nullptr;
    _bounceable = _clippingToBounds = true;
    _direction = Direction::Both;
    _container->setPosition({});
    _touchLength = 0;
    Layer::adoptChild(_container);
    // While both limits are 1, setZoomScale brings whatever scale it is asked for back to 1.
    _minScale = _maxScale = 1;
    return true;
}

void jigsawScrollView::setViewSize(Size size) {
    _viewSize = size;
    setSize(size);
}

void jigsawScrollView::setContainer(Node* container) {
    if (!container || container == _container.get())
        return;
    // The old container is emptied and taken off while _container still points to it; after the
    // assignment the tray no longer knows it.
    removeChildren();
    Layer::removeChild(_container);
    _container = container;
    _container->setAnchor({});
    _container->setPlacedByCorner(false);
    Layer::adoptChild(_container);
    setViewSize(_viewSize);
}

void jigsawScrollView::setContentSize(Size size) {
    _container->setSize(size);
    updateInset();
}

void jigsawScrollView::adoptChild(Node* child) {
    // The container is the one node that must go to the layer itself, since it can't become its
    // own child.
    if (child == _container.get())
        Layer::adoptChild(child);
    else
        _container->addChild(child);
}

void jigsawScrollView::removeChild(Node* child, Cleanup cleanup) {
    if (child == _container.get() || child->parent() == this)
        Layer::removeChild(child, cleanup);
    else
        _container->removeChild(child, cleanup);
}

/// The container stays, so that the tray can be filled again.
void jigsawScrollView::removeChildren(Cleanup cleanup) {
    _container->removeChildren(cleanup);
    // Removing a child changes the list of children, so the loop runs over a copy, whose
    // references also keep the nodes alive meanwhile.
    std::vector<Ref<Node>> own(children().begin(), children().end());
    for (Node* child : own) {
        if (child != _container.get())
            Layer::removeChild(child, cleanup);
    }
}

Rect jigsawScrollView::getViewRect() const {
    Vec2 origin = toWorld({});
    Vec2 scale{1, 1};
    for (const Node* node = this; node; node = node->parent())
        scale = {scale.x * node->scaleX(), scale.y * node->scaleY()};
    Size size{_viewSize.width * scale.x, _viewSize.height * scale.y};
    // A mirrored tray has a negative size, measured back from its origin. An origin at x = 300
    // with a width of -200 becomes x = 100 with a width of 200.
    if (size.width < 0) {
        origin.x += size.width;
        size.width = -size.width;
    }
    if (size.height < 0) {
        origin.y += size.height;
        size.height = -size.height;
    }
    return {origin, size};
}

bool jigsawScrollView::isNodeVisible(const Node* node) const {
    const Vec2 offset = getContentOffset();
    const float scale = getZoomScale();
    // The view, expressed in the container's space. With offset -300, scale 2 and a view 200 wide,
    // the visible part runs from x = 150 to 250.
    const Rect visible{-offset / scale, {_viewSize.width / scale, _viewSize.height / scale}};
    return visible.intersects(node->boxInParent());
}

// Starts at the parent; beginTouch checks the tray's own visibility separately.
bool jigsawScrollView::hasVisibleParents() const {
    for (const Node* node = parent(); node; node = node->parent()) {
        if (!node->isVisible())
            return false;
    }
    return true;
}

void jigsawScrollView::pause(Node*) {
    _container->setPaused(true);
    for (Node* child : _container->children())
        child->setPaused(true);
}

void jigsawScrollView::resume(Node*) {
    for (Node* child : _container->children())
        child->setPaused(false);
    _container->setPaused(false);
}

void jigsawScrollView::setTouchEnabled(bool enabled) {
    Layer::setTouchEnabled(false);
    if (enabled) {
        Layer::setTouchEnabled(true);
    } else {
        // A leftover _touchMoved would make beginTouch turn away the next finger.
        _dragging = _touchMoved = false;
        _touches.clear();
    }
}

void jigsawScrollView::drawWithChildren(Renderer& renderer, const Affine& toWorld) {
    if (_clippingToBounds)
        renderer.clipToRect(Rect({}, _viewSize), toWorld, [&] { Layer::drawWithChildren(renderer, toWorld); });
    else
        Layer::drawWithChildren(renderer, toWorld);
}

void jigsawScrollView::onLeaveStage() {
    // The fingers on the tray are forgotten here, so that a release that never arrives can't block
    // touches when the tray is shown again.
    _touches.clear();
    _dragging = _touchMoved = false;
    _touchLength = 0;
}

// Offsets

Vec2 jigsawScrollView::maxContainerOffset() const {
    const Size content = getContentSize() * getZoomScale();
    return {_container->anchor().x * content.width, _container->anchor().y * content.height};
}

Vec2 jigsawScrollView::minContainerOffset() const {
    const Size content = getContentSize() * getZoomScale();
    return {_viewSize.width - (1 - _container->anchor().x) * content.width,
            _viewSize.height - (1 - _container->anchor().y) * content.height};
}

// How far a glide may run past the ends when bouncing is on. The values depend on view size,
// content size and scale, and are refreshed by setContentSize but not by setViewSize, so the
// content size has to be set last.
void jigsawScrollView::updateInset() {
    const Vec2 slack = _viewSize.toVec2() * kOverscrollShare;
    _maxInset = maxContainerOffset() + slack;
    _minInset = minContainerOffset() - slack;
}

void jigsawScrollView::setContentOffset(Vec2 offset, bool animated) {
    if (animated)
        return setContentOffsetInDuration(offset, kAnimationSeconds);
    if (!_bounceable) {
        const Vec2 least = minContainerOffset();
        const Vec2 most = maxContainerOffset();
        offset = {std::max(least.x, std::min(most.x, offset.x)), std::max(least.y, std::min(most.y, offset.y))};
    } else if (checkIsCanMove(offset)) {
        // An offset beyond the limits is refused, not clamped: the content stays where it is and
        // the delegate hears nothing.
        return;
    }
    _container->setPosition(offset);
    notifyScrolled();
}

void jigsawScrollView::notifyScrolled() {
    if (_delegate) {
        // The delegate may drop its last reference to the tray during the call.
        const Ref<Node> keepAlive(this);
        _delegate->jigsawScrollViewDidScroll(this);
    }
}

void jigsawScrollView::setContentOffsetInDuration(Vec2 offset, float seconds) {
    // Ends an earlier scroll first, so that two moves don't pull at the container. The move
    // changes the position without going through setContentOffset, so the timer tells the delegate
    // of each step.
    stopAnimatedContentOffset();
    _container->run(
        act::sequence(act::moveTo(seconds, offset), act::call([this] { stoppedAnimatedScroll(_container); })),
        kAnimatedScrollTag);
    every(kAnimatedScrollKey, 0, [this](float step) { performedAnimatedScroll(step); });
}

void jigsawScrollView::stopAnimatedContentOffset() {
    _container->stopActionTagged(kAnimatedScrollTag);
    cancelTimer(kAnimatedScrollKey);
}

void jigsawScrollView::performedAnimatedScroll(float) {
    // A finger on the tray ends just these reports. The move itself goes on until scrollBy counts
    // the drag as one, or until it arrives.
    if (_dragging)
        return cancelTimer(kAnimatedScrollKey);
    notifyScrolled();
}

void jigsawScrollView::stoppedAnimatedScroll(Node*) {
    cancelTimer(kAnimatedScrollKey);
    notifyScrolled();
}

/// Content that is smaller than the view rests at its left, and at its top.
void jigsawScrollView::relocateContainer(bool animated) {
    const Vec2 old = getContentOffset();
    const Vec2 least = minContainerOffset();
    const Vec2 most = maxContainerOffset();
    Vec2 offset = old;
    // The nesting decides where small content rests, since least is then greater than most. For a
    // view of 1000 by 300 and content of 400 by 200, least is (600, 100) and most is (0, 0): x
    // becomes 0 and y becomes 100.
    if (_direction != Direction::Vertical)
        offset.x = std::min(std::max(offset.x, least.x), most.x);
    if (_direction != Direction::Horizontal)
        offset.y = std::max(std::min(offset.y, most.y), least.y);
    if (offset != old)
        setContentOffset(offset, animated);
}

// Glides by the _scrollDistance that the last drag left. If that is already slow, the first step
// just brings the content back within its ends, which is what TouchEndCheck relies on for a
// shortened row.
void jigsawScrollView::startDeaccelerating() {
    every(kDeaccelerateKey, 0, [this](float step) { deaccelerateScrolling(step); });
}

void jigsawScrollView::stopDeaccelerating() {
    cancelTimer(kDeaccelerateKey);
}

void jigsawScrollView::deaccelerateScrolling(float) {
    if (_dragging)
        return stopDeaccelerating();
    const Vec2 wanted = getContentOffset() + _scrollDistance;
    if (_bounceable && checkIsCanMove(wanted)) {
        stopDeaccelerating();
        return relocateContainer(true);
    }
    setContentOffset(wanted);
    _scrollDistance *= kGlideDecay;

    // With bouncing, a glide may enter the slack beyond the ends before relocateContainer draws it
    // back. Without it, setContentOffset has clamped the offset to the end exactly, hence the
    // comparisons with equality below.
    const Vec2 most = _bounceable ? _maxInset : maxContainerOffset();
    const Vec2 least = _bounceable ? _minInset : minContainerOffset();
    const Vec2 now = getContentOffset();
    const bool slow = std::abs(_scrollDistance.x) <= kSlowestGlide && std::abs(_scrollDistance.y) <= kSlowestGlide;
    // An axis that the tray doesn't scroll along is left out. Content exactly as high as the view
    // sits at its end all the time, and would otherwise stop a sideways glide at its first step.
    const bool atEndX = _direction != Direction::Vertical && (now.x >= most.x || now.x <= least.x);
    const bool atEndY = _direction != Direction::Horizontal && (now.y >= most.y || now.y <= least.y);
    if (slow || atEndX || atEndY) {
        stopDeaccelerating();
        relocateContainer(true);
    }
}

// Zooming

void jigsawScrollView::setZoomScale(float scale) {
    if (_container->scale() == scale)
        return;
    const Ref<Node> keepAlive(this);
    const Vec2 pivot = _touchLength == 0 ? _viewSize.center() : _touchPoint;
    // The point of the content under the pivot has to be taken before the scale changes.
    // Afterwards it appears at `moved`, and shifting the offset by the difference puts it back
    // under the fingers or the middle of the view.
    const Vec2 held = _container->toLocal(toWorld(pivot));
    _container->setScale(std::clamp(scale, _minScale, _maxScale));
    const Vec2 moved = toLocal(_container->toWorld(held));
    if (_delegate)
        _delegate->jigsawScrollViewDidZoom(this);
    setContentOffset(getContentOffset() + (pivot - moved));
}

void jigsawScrollView::setZoomScale(float scale, bool animated) {
    if (animated)
        setZoomScaleInDuration(scale, kAnimationSeconds);
    else
        setZoomScale(scale);
}

void jigsawScrollView::setZoomScaleInDuration(float scale, float seconds) {
    if (seconds <= 0)
        return setZoomScale(scale);
    if (getZoomScale() == scale)
        return;
    // A tween still running would keep setting its own scale in turn with the new one.
    stopActionTagged(kZoomTweenTag);
    run(act::tween(seconds, getZoomScale(), scale,
                   [this](float step) { updateTweenAction(step, std::string(kZoomKey)); }),
        kZoomTweenTag);
}

void jigsawScrollView::updateTweenAction(float value, const std::string&) {
    setZoomScale(value);
}

// Touches

bool jigsawScrollView::beginTouch(const Touch& touch) {
    // A finger that comes down again has lost its release somewhere.
    forgetTouch(touch);
    // Once a drag counts as moved, further fingers are refused, so a pinch can't begin in the
    // middle of a scroll.
    if (!isVisible() || !hasVisibleParents() || _touches.size() > kMostFingers || _touchMoved ||
        !getViewRect().contains(touch.position))
        return false;

    _touches.add(touch);
    if (_touches.size() == 1) {
        _touchPoint = toLocal(touch.position);
        _touchMoved = false;
        _dragging = true;
        _scrollDistance = {};
        _touchLength = 0;
    } else if (_touches.size() == 2) {
        _touchPoint = toLocal(_touches.middle());
        _touchLength = _touches.spread(*_container);
        // Two fingers zoom and don't scroll; moveTouch tells the two apart by this flag.
        _dragging = false;
    }
    return true;
}

void jigsawScrollView::moveTouch(const Touch& touch) {
    if (!isVisible() || !_touches.update(touch))
        return;
    // The spread is measured in the container's space, which grows with the scale. Fingers that
    // began 100 apart and now measure 110 raise the scale by 1.1, after which they measure 100
    // again, so each move adds just its own share. A spread of 0 at the start can't be divided by,
    // and doesn't zoom.
    if (_touches.size() == 1 && _dragging)
        scrollBy(touch);
    else if (_touches.size() == 2 && !_dragging && _touchLength > 0)
        setZoomScale(getZoomScale() * _touches.spread(*_container) / _touchLength);
}

void jigsawScrollView::scrollBy(const Touch& touch) {
    const Vec2 point = toLocal(touch.position);
    Vec2 move = point - _touchPoint;
    const float distance = _direction == Direction::Horizontal ? move.x
                           : _direction == Direction::Vertical ? move.y
                                                               : move.length();
    if (!_touchMoved) {
        const float inches =
            std::abs(distance) * director().pixelsPerPoint() / static_cast<float>(director().dotsPerInch());
        // _touchPoint isn't updated on this way out, so slow small moves add up until they pass
        // the threshold.
        if (inches < kDragStartInches)
            return;
        // The distance spent on reaching the threshold is dropped; otherwise the content would
        // jump by it.
        move = {};
        stopDeaccelerating();
        stopAnimatedContentOffset();
    }
    _touchPoint = point;
    _touchMoved = true;

    if (_direction == Direction::Horizontal)
        move.y = 0;
    else if (_direction == Direction::Vertical)
        move.x = 0;
    const Vec2 offset = getContentOffset();
    const Vec2 least = minContainerOffset();
    const Vec2 most = maxContainerOffset();
    // Past an end, the content follows the finger by a share of its move. The offset before the
    // move decides, so the move that crosses the end still counts in full.
    if (offset.x < least.x || offset.x > most.x)
        move.x *= kOverscrollFollow;
    if (offset.y < least.y || offset.y > most.y)
        move.y *= kOverscrollFollow;
    _scrollDistance = move;
    setContentOffset(offset + move);
}

/// A hidden tray still lets go of the finger, which would otherwise keep out every later touch.
void jigsawScrollView::endTouch(const Touch& touch) {
    // Has to be worked out before forgetTouch, which clears _touchMoved. That call also clears
    // _dragging, without which the glide would stop at its first step.
    const bool flicked = isVisible() && _touches.holdsOnly(touch) && _touchMoved;
    if (flicked)
        startDeaccelerating();
    forgetTouch(touch);
}

void jigsawScrollView::forgetTouch(const Touch& touch) {
    _touches.remove(touch);
    // The state is reset when the last finger has gone. If one finger of a pinch is lifted,
    // _dragging stays false, so the other neither scrolls nor zooms until it is lifted too or a
    // second one joins it.
    if (_touches.empty()) {
        _dragging = _touchMoved = false;
        _touchLength = 0;
    }
}
