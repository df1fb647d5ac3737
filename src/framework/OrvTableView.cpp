/*
 * Moves the content with the finger and records the last few moves with their durations. On
 * release these give a velocity, and a quick enough flick starts a glide that `update` advances
 * frame by frame. A press by a first finger stops the glide and empties the records, so they
 * describe one drag. Drags and glides both end in `moveInnerContainer`, which drops the part of a
 * move that the view does not scroll along.
 */
#include "framework/OrvTableView.h"

#include "engine/core/Clock.h"

#include <algorithm>
#include <limits>
#include <numeric>

using namespace engine;

namespace {

constexpr size_t kGatheredMoves = 5;
/// Moves that took this long in all were a slow drag or a pause, not a flick.
constexpr float kFlickLimitSeconds = 0.5f;
/// A flick carries the content as far as this many seconds at its full speed would.
constexpr float kInertiaFactor = 0.7f;
/// A flick of this many points per second glides for one second.
constexpr float kOneSecondSpeed = 5;
constexpr float kEaseInOutRate = 2;

// Rises from 0 to 1, steeply at first: half of the time already gives 1 - 0.5^5 = 0.969 of the
// way.
float quinticOut(float progress) {
    const float left = progress - 1;
    return left * left * left * left * left + 1;
}

} // namespace

Ref<OrvTableView> OrvTableView::create(TableDataSource* source, Size viewSize, Node* container) {
    return make<OrvTableView>(source, viewSize, container);
}

void OrvTableView::onEnterStage() {
    TableView::onEnterStage();
    setUpdating(true);
}

void OrvTableView::update(float seconds) {
    if (autoScrolling)
        processAutoScrolling(seconds);
}

bool OrvTableView::onTouchBegan(const Touch& touch) {
    // Past the table view's own handler, which would go on to report a tap on a cell.
    if (!ScrollView::onTouchBegan(touch))
        return false;
    // A second finger put down during a drag must not wipe the moves gathered so far.
    if (touches().size() == 1)
        handlePressLogic(touch);
    return true;
}

void OrvTableView::onTouchMoved(const Touch& touch) {
    if (isVisible())
        ScrollView::onTouchMoved(touch);
    else
        forgetTouch(touch);
}

void OrvTableView::onDragged(const Touch& touch, Vec2 /*move*/) {
    handleMoveLogic(touch);
}

void OrvTableView::onTouchEnded(const Touch& touch) {
    // Has to be asked before `forgetTouch`. A touch dropped while the view was hidden thus starts
    // no glide when it ends.
    const bool wasTracked = std::ranges::count(touches(), touch.finger, &Touch::finger) > 0;
    forgetTouch(touch);
    if (wasTracked && isVisible())
        handleReleaseLogic(touch);
}

void OrvTableView::onTouchCancelled(const Touch& touch) {
    onTouchEnded(touch);
}

void OrvTableView::handlePressLogic(const Touch& /*touch*/) {
    autoScrolling = false;
    touchMovePreviousTimestamp = wallClock().unixMilliseconds();
    touchMoveDisplacements.clear();
    touchMoveTimeDeltas.clear();
}

void OrvTableView::handleMoveLogic(const Touch& touch) {
    const Vec2 delta = lastMoveOf(touch);
    scrollChildren(delta);
    gatherTouchMove(delta);
}

void OrvTableView::handleReleaseLogic(const Touch& touch) {
    // The release counts as a move as well, so a finger that rests for 0.6 seconds before lifting
    // exceeds the flick limit and nothing glides.
    gatherTouchMove(lastMoveOf(touch));
    if (const Vec2 velocity = calculateTouchMoveVelocity(); velocity != Vec2{})
        startInertiaScroll(velocity);
}

Vec2 OrvTableView::lastMoveOf(const Touch& touch) const {
    return toLocal(touch.position) - toLocal(touch.previous);
}

// Both lists grow and shrink together, so that equal indexes belong to the same move. The first
// duration counts from the press, later ones from the move before.
void OrvTableView::gatherTouchMove(Vec2 delta) {
    if (touchMoveDisplacements.size() == kGatheredMoves) {
        touchMoveDisplacements.erase(touchMoveDisplacements.begin());
        touchMoveTimeDeltas.erase(touchMoveTimeDeltas.begin());
    }
    const int64_t now = wallClock().unixMilliseconds();
    touchMoveDisplacements.push_back(delta);
    touchMoveTimeDeltas.push_back(static_cast<float>(now - touchMovePreviousTimestamp) / 1000);
    touchMovePreviousTimestamp = now;
}

// Average over the gathered moves: five of 20 points in 0.016 seconds each give 100 / 0.08 = 1250
// points per second. The check for zero also prevents a division by it when all moves fall into
// the same millisecond.
Vec2 OrvTableView::calculateTouchMoveVelocity() const {
    const float seconds = std::accumulate(touchMoveTimeDeltas.begin(), touchMoveTimeDeltas.end(), 0.0f);
    if (seconds <= 0 || seconds >= kFlickLimitSeconds)
        return {};
    return std::accumulate(touchMoveDisplacements.begin(), touchMoveDisplacements.end(), Vec2{}) / seconds;
}

// The fourth root keeps fast flicks from gliding for very long: a speed of 5 gives 1 second, 80
// gives 2 and 1250 about 4.
float OrvTableView::calculateAutoScrollTimeByInitialSpeed(float speed) {
    return std::sqrt(std::sqrt(speed / kOneSecondSpeed));
}

// At 1250 points per second the content glides 875 points.
void OrvTableView::startInertiaScroll(Vec2 velocity) {
    startAttenuatingAutoScroll(velocity * kInertiaFactor, velocity);
}

void OrvTableView::startAttenuatingAutoScroll(Vec2 delta, Vec2 initialVelocity) {
    startAutoScroll(delta, calculateAutoScrollTimeByInitialSpeed(initialVelocity.length()), true);
}

// Replaces a glide that is still running, and measures the new one from the present offset.
void OrvTableView::startAutoScroll(Vec2 delta, float seconds, bool /*attenuated*/) {
    autoScrolling = true;
    autoScrollTargetDelta = flattenVectorByDirection(delta);
    autoScrollStartPosition = contentOffset();
    autoScrollTotalTime = seconds;
    autoScrollAccumulatedTime = 0;
}

void OrvTableView::stopAutoScroll() {
    autoScrolling = false;
    autoScrollTotalTime = 0;
    autoScrollAccumulatedTime = 0;
}

void OrvTableView::processAutoScrolling(float seconds) {
    autoScrollAccumulatedTime += seconds;
    // Comparing the times first also covers a total of zero, which would otherwise be divided by.
    const float eased = autoScrollAccumulatedTime < autoScrollTotalTime
                            ? quinticOut(autoScrollAccumulatedTime / autoScrollTotalTime)
                            : 1;
    const bool atEnd = std::abs(eased - 1) <= std::numeric_limits<float>::epsilon();
    // Set before the move, so that an override of `moveInnerContainer` finds `isAutoScrolling()`
    // already false on the last step and can itself stop the glide.
    autoScrolling = !atEnd;
    const Vec2 offset = autoScrollStartPosition + autoScrollTargetDelta * (atEnd ? 1 : eased);
    // Each target is worked out from the start position and only then turned into a step, so
    // rounding errors do not add up over the frames.
    moveInnerContainer(offset - contentOffset(), atEnd);
}

// Uses the scroll view's own animation and leaves the glide's fields alone, so `isAutoScrolling()`
// does not tell of it.
void OrvTableView::setContentOffsetInDurationEaseInOut(Vec2 offset, float seconds) {
    animateContentOffset(offset, seconds, {Easing::Curve::Power, Easing::Side::InOut, kEaseInOutRate});
}

void OrvTableView::scrollChildren(Vec2 delta) {
    moveInnerContainer(delta + getHowMuchOutOfBoundary(delta), false);
}

Vec2 OrvTableView::getHowMuchOutOfBoundary(Vec2 /*delta*/) {
    return {};
}

void OrvTableView::moveInnerContainer(Vec2 delta, bool /*atEnd*/) {
    setContentOffset(contentOffset() + flattenVectorByDirection(delta));
}

// In a vertical view (3, -8) becomes (0, -8). A direction that is neither vertical nor horizontal
// keeps both parts.
Vec2 OrvTableView::flattenVectorByDirection(Vec2 vector) const {
    return {direction() == Direction::Vertical ? 0 : vector.x, direction() == Direction::Horizontal ? 0 : vector.y};
}

bool OrvTableView::fltEqualZero(Vec2 point) {
    constexpr float kTolerance = 0.0001f;
    return std::abs(point.x) <= kTolerance && std::abs(point.y) <= kTolerance;
}
