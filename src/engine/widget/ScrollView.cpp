/*
 * Shows a window onto a container node that holds the content, and moves or scales that container.
 * Children other than the container are handed on to it. One finger drags and two pinch; after a
 * drag the last move goes on as a glide that fades frame by frame, and settle() then brings the
 * content back within its limits. Drags, glides and zooms go through setContentOffset(), while
 * animateContentOffset() sets the position directly. minOffset() and maxOffset() follow the
 * current zoom, so a new scale must be in place before an offset is judged.
 */
#include "engine/widget/ScrollView.h"
#include "engine/widget/ScrollFeel.h"

#include "engine/action/Actions.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::size_t kMostFingers = 3;
using namespace scroll_feel;

constexpr std::string_view kGlideKey = "scrollGlide";
constexpr int kScrollTag = 0x5c01;
constexpr int kZoomTag = 0x5c02;

/// The limits cross when the content is smaller than the window.
float between(float value, float limit, float otherLimit) {
    return std::clamp(value, std::min(limit, otherLimit), std::max(limit, otherLimit));
}

} // namespace

ScrollView::ScrollView(Size viewSize, Node* container) {
    setSize(viewSize);
    setContainer(container ? Ref<Node>(container) : make<Node>());
    setTouchEnabled(true);
}

void ScrollView::setContainer(Node* container) {
    if (!container || container == _container.get())
        return;
    // By now _container is the new one, so this class's own removeChild() would look for the old
    // container inside it; hence the call to the base class. The new one must also be in place
    // before addChild(), for adoptChild() tells it from content by that pointer.
    if (const Ref<Node> replaced = std::exchange(_container, container))
        Layer::removeChild(replaced);
    _container->setPlacedByCorner(false);
    _container->setAnchor({});
    _container->setPosition({});
    addChild(_container);
}

void ScrollView::adoptChild(Node* child) {
    if (child == _container.get())
        Layer::adoptChild(child);
    else
        _container->addChild(child);
}

void ScrollView::removeChild(Node* child, Cleanup cleanup) {
    if (child == _container.get())
        Layer::removeChild(child, cleanup);
    else
        _container->removeChild(child, cleanup);
}

void ScrollView::removeChildren(Cleanup cleanup) {
    _container->removeChildren(cleanup);
}

bool ScrollView::isInView(const Node& child) const {
    return bounds().intersects(_container->transformToParent().apply(child.boxInParent()));
}

void ScrollView::drawWithChildren(Renderer& renderer, const Affine& toWorld) {
    if (_clips)
        renderer.clipToRect(bounds(), toWorld, [&] { Layer::drawWithChildren(renderer, toWorld); });
    else
        Layer::drawWithChildren(renderer, toWorld);
}

void ScrollView::onLeaveStage() {
    forgetTouches();
}

Vec2 ScrollView::maxOffset() const {
    const Size content = contentSize() * zoom();
    return {_container->anchor().x * content.width, _container->anchor().y * content.height};
}

// With the container anchored at its corner, a window 300 high and content 1000 high give -700 to
// 0: at 0 the bottom shows, at -700 the top. Content 200 high gives a minimum of 100, above the
// maximum of 0.
Vec2 ScrollView::minOffset() const {
    return maxOffset() + size().toVec2() - contentSize().toVec2() * zoom();
}

void ScrollView::setContentOffset(Vec2 offset) {
    // Without bouncing the offset is clamped; with it, a refused offset changes nothing and is not
    // reported.
    if (!_bounces)
        offset = {between(offset.x, minOffset().x, maxOffset().x), between(offset.y, minOffset().y, maxOffset().y)};
    else if (!allowsOffset(offset))
        return;
    _container->setPosition(offset);
    const Ref<Node> keepAlive(this);
    onOffsetChanged();
}

void ScrollView::onOffsetChanged() {
    if (_delegate)
        _delegate->onScrolled(*this);
}

void ScrollView::animateContentOffset(Vec2 offset, float seconds, Easing easing) {
    stopAnimatedScroll();
    stopGliding();
    const auto move = act::tween(seconds, 0, 1, [this, from = contentOffset(), offset](float progress) {
        _container->setPosition(std::lerp(from.x, offset.x, progress), std::lerp(from.y, offset.y, progress));
        onOffsetChanged();
    });
    run(act::ease(move, easing), kScrollTag);
}

void ScrollView::stopAnimatedScroll() {
    stopActionTagged(kScrollTag);
}

void ScrollView::settle(bool animated) {
    // Content that is smaller than the window rests at its left, and at its top.
    const Vec2 offset = contentOffset();
    // The order of min and max decides the result when the limits cross: with a minimum of 100 and
    // a maximum of 0, x ends at 0 and y at 100.
    const Vec2 resting{std::min(std::max(offset.x, minOffset().x), maxOffset().x),
                       std::max(std::min(offset.y, maxOffset().y), minOffset().y)};
    const Vec2 way = alongDirection(resting - offset);
    if (way == Vec2())
        return;
    const Vec2 target{way.x == 0 ? offset.x : resting.x, way.y == 0 ? offset.y : resting.y};
    if (animated)
        animateContentOffset(target);
    else
        setContentOffset(target);
}

Vec2 ScrollView::alongDirection(Vec2 vector) const {
    return {_direction == Direction::Vertical ? 0 : vector.x, _direction == Direction::Horizontal ? 0 : vector.y};
}

void ScrollView::setZoomLimits(float least, float greatest) {
    _minZoom = least;
    _maxZoom = greatest;
    setZoom(zoom());
}

void ScrollView::setZoom(float wanted) {
    const float limited = between(wanted, _minZoom, _maxZoom);
    const float before = zoom();
    if (limited == before)
        return;
    const Ref<Node> keepAlive(this);
    const Vec2 pivot = _pinchDistance > 0 ? _touchPoint : size().center();
    _container->setScale(limited);
    if (_delegate)
        _delegate->onZoomed(*this);
    // Keeps the content under the pivot in place: with the pivot at 150, an offset of -100 and a
    // zoom going from 1 to 2, the offset becomes 150 - 250 * 2 = -350, and content point 250 stays
    // at 150. The limits may still alter that.
    setContentOffset(pivot + (contentOffset() - pivot) * (limited / before));
}

void ScrollView::animateZoom(float wanted, float seconds) {
    stopActionTagged(kZoomTag);
    if (seconds > 0)
        run(act::tween(seconds, zoom(), wanted, [this](float step) { setZoom(step); }), kZoomTag);
    else
        setZoom(wanted);
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    // A finger that comes down again has lost its release somewhere.
    forgetTouch(touch);
    if (!isShown() || _touches.size() >= kMostFingers || _touchMoved || !containsWorldPoint(touch.position))
        return false;

    _touches.add(touch);
    if (_touches.size() == 1) {
        _touchPoint = toLocal(touch.position);
        _lastMove = {};
        _dragging = true;
    } else if (_touches.size() == 2) {
        _touchPoint = toLocal(_touches.middle());
        _pinchDistance = _touches.spread(*_container);
        _dragging = false;
    }
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    if (!isVisible() || !_touches.update(touch))
        return;
    // When a pinch loses a finger, _dragging stays false, so the one left does not scroll the
    // content.
    if (_touches.size() == 1 && _dragging)
        drag(touch);
    else if (_touches.size() == 2 && !_dragging)
        pinch();
}

void ScrollView::onTouchEnded(const Touch& touch) {
    // Read before forgetTouch(), which clears _touchMoved along with the last finger.
    const bool flicked = _touches.holdsOnly(touch) && _touchMoved;
    forgetTouch(touch);
    if (flicked)
        startGliding();
}

void ScrollView::onTouchCancelled(const Touch& touch) {
    forgetTouch(touch);
}

void ScrollView::forgetTouch(const Touch& touch) {
    _touches.remove(touch);
    if (_touches.empty())
        forgetTouches();
}

void ScrollView::forgetTouches() {
    _touches.clear();
    _pinchDistance = 0;
    _dragging = false;
    _touchMoved = false;
}

void ScrollView::drag(const Touch& touch) {
    const Vec2 point = toLocal(touch.position);
    Vec2 move = alongDirection(point - _touchPoint);
    if (!_touchMoved) {
        // At 160 dots per inch and 2 pixels per point, the threshold of 7/160 inch is 3.5 points.
        const float inches = move.length() * director().pixelsPerPoint() / static_cast<float>(director().dotsPerInch());
        if (inches < kDragStartInches)
            return;
        // The distance covered up to here is dropped, so the content does not jump when the drag
        // starts.
        move = {};
        stopGliding();
        stopAnimatedScroll();
    }

    const Vec2 offset = contentOffset();
    // Past an end, 10 points of finger move the content by 3.5. Content smaller than the window
    // counts as past an end at any offset, since its limits cross.
    if (offset.x < minOffset().x || offset.x > maxOffset().x)
        move.x *= kOverscrollFollow;
    if (offset.y < minOffset().y || offset.y > maxOffset().y)
        move.y *= kOverscrollFollow;

    _touchPoint = point;
    _touchMoved = true;
    _lastMove = move;
    onDragged(touch, move);
}

void ScrollView::onDragged(const Touch&, Vec2 move) {
    setContentOffset(contentOffset() + move);
}

void ScrollView::pinch() {
    if (_pinchDistance > 0)
        setZoom(zoom() * _touches.spread(*_container) / _pinchDistance);
}

void ScrollView::startGliding() {
    every(kGlideKey, 0, [this] { glide(); });
}

void ScrollView::stopGliding() {
    cancelTimer(kGlideKey);
}

void ScrollView::glide() {
    const Vec2 wanted = contentOffset() + _lastMove;
    const bool refused = _bounces && !allowsOffset(wanted);
    if (!refused)
        setContentOffset(wanted);
    // From 20 points per frame, a glide falls below 1 after 59 frames if no end stops it sooner.
    _lastMove *= kGlideDecay;

    const Vec2 slack = _bounces ? size().toVec2() * kOverscrollShare : Vec2();
    const Vec2 least = minOffset() - slack;
    const Vec2 greatest = maxOffset() + slack;
    // Only axes that scroll count: without bouncing, a vertical view with content as wide as its
    // window rests at x = 0, which is both limits, and would otherwise end its glides at once.
    const bool atEnd = (_direction != Direction::Vertical && (wanted.x <= least.x || wanted.x >= greatest.x)) ||
                       (_direction != Direction::Horizontal && (wanted.y <= least.y || wanted.y >= greatest.y));
    const bool slow = std::abs(_lastMove.x) <= kSlowestGlide && std::abs(_lastMove.y) <= kSlowestGlide;
    if (refused || atEnd || slow) {
        stopGliding();
        settle(true);
    }
}

} // namespace engine
