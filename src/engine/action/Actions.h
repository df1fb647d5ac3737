// The functions that make actions: `node->runAction(act::sequence(act::fadeIn(0.2f), act::call(done)))`.
// Timed ones take the seconds first, and start from the values that the node has when their turn comes.
#pragma once

#include "engine/action/Action.h"
#include "engine/action/Easing.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <functional>
#include <vector>

namespace engine {
class Animation;
}

namespace engine::act {

ActionRef moveTo(float seconds, Vec2 position);
/// Adds to whatever else moves the node meanwhile.
ActionRef moveBy(float seconds, Vec2 offset);
/// Moves to `position` in `jumps` arcs that rise `height` above the straight way.
ActionRef jumpTo(float seconds, Vec2 position, float height, int jumps);
ActionRef scaleTo(float seconds, float scale);
ActionRef scaleTo(float seconds, float scaleX, float scaleY);
/// Degrees clockwise, the shorter way round.
ActionRef rotateTo(float seconds, float degrees);
ActionRef rotateBy(float seconds, float degrees);
/// Opacity runs from 0 to 255.
ActionRef fadeTo(float seconds, float opacity);
ActionRef fadeIn(float seconds);
ActionRef fadeOut(float seconds);
ActionRef tintTo(float seconds, Color color);
/// For a progress node; 0 to 100.
ActionRef progressTo(float seconds, float percent);
/// Hands `step` a value that runs from `from` to `to`.
ActionRef tween(float seconds, float from, float to, std::function<void(float)> step);
/// For a sprite: shows the frames of `animation` in turn, for its number of loops.
ActionRef animate(Animation* animation);
ActionRef delay(float seconds);

ActionRef call(std::function<void()> callback);
ActionRef callWithNode(std::function<void(Node&)> callback);
ActionRef place(Vec2 position);
ActionRef show();
ActionRef hide();
/// With clean-up. Instant actions that follow it in a sequence still run.
ActionRef removeSelf();

/// One after another; time left over from one goes to the next. Null entries are skipped.
ActionRef sequence(std::vector<ActionRef> actions);
/// All at once, until the longest has ended. Null entries are skipped.
ActionRef together(std::vector<ActionRef> actions);
ActionRef repeat(ActionRef action, int times);
ActionRef forever(ActionRef action);

template <class... More>
ActionRef sequence(ActionRef first, More... more) {
    return sequence(std::vector<ActionRef>{std::move(first), std::move(more)...});
}
template <class... More>
ActionRef together(ActionRef first, More... more) {
    return together(std::vector<ActionRef>{std::move(first), std::move(more)...});
}

ActionRef ease(ActionRef action, Easing easing);
/// Progress t becomes t^rate.
ActionRef easeIn(ActionRef action, float rate);
/// Progress t becomes t^(1 / rate): a sharp start, then ever slower.
ActionRef easeOut(ActionRef action, float rate);
ActionRef easeInOut(ActionRef action, float rate);
/// Overshoots the end and settles back.
ActionRef easeBackOut(ActionRef action);

/// `action` with a tag, by which it can be stopped.
ActionRef tagged(int tag, ActionRef action);

} // namespace engine::act
