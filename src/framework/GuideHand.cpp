/*
 * Runs two endless action loops side by side, one for the hand and one for the mark under it,
 * timed so that they press, drag and let go together.
 */
#include "framework/GuideHand.h"

#include "engine/action/Actions.h"
#include "framework/util/Nodes.h"

using namespace engine;

namespace {

// The raised hand waits this far from the start point.
constexpr Vec2 kFingerRest{40, -40};

// Both loops last 13/6 s, so they stay in step.

void loopFinger(Node& finger, Vec2 from, Vec2 to) {
    finger.setPosition(from + kFingerRest);
    // The hand arrives after 1/3 s, presses by shrinking from 1.2 to 1, and starts dragging at 0.6
    // s.
    const auto gesture = act::sequence(act::scaleTo(0, 1.2f), act::moveTo(1.0f / 3, from), act::scaleTo(2.0f / 15, 1),
                                       act::delay(2.0f / 15), act::moveTo(0.6f, to), act::scaleTo(0.2f, 1.2f),
                                       act::delay(1.0f / 6), act::easeOut(act::moveTo(0.6f, from + kFingerRest), 3));
    runActionNew(&finger, act::forever(gesture));
}

void loopFingerShadow(Node& shadow, Vec2 from, Vec2 to) {
    shadow.setPosition(from);
    shadow.setOpacity(0);
    // `place` brings the mark back to the start while it is invisible. It appears at 0.3 + 1/30 =
    // 1/3 s, just as the hand arrives, and the last delay covers the hand's way back.
    const auto gesture =
        act::sequence(act::place(from), act::scaleTo(0, 0.5f), act::delay(0.3f), act::fadeTo(1.0f / 30, 111),
                      act::scaleTo(2.0f / 15, 0.9f), act::delay(2.0f / 15), act::moveTo(0.6f, to),
                      act::scaleTo(0.2f, 0.5f), act::fadeTo(1.0f / 30, 0), act::delay(11.0f / 15));
    runActionNew(&shadow, act::forever(gesture));
}

} // namespace

void mimeDrag(Node& hand, Node& touchMark, Vec2 from, Vec2 to) {
    loopFinger(hand, from, to);
    loopFingerShadow(touchMark, from, to);
}
