// Actions that change a node directly.
#include "engine/action/Actions.h"

#include "engine/render/Animation.h"
#include "engine/scene/ProgressNode.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine::act {
namespace {

/// Calls `step(node, start, progress)`, where `start` is what `read(node)` gave as the run began.
template <class Read, class Step>
class Change final : public Action {
public:
    Change(double seconds, Read read, Step step) : Action(seconds), _read(std::move(read)), _step(std::move(step)) {}

    // Runs at every start, so a restarted action sets out from the node's present state.
    // `std::invoke` takes member functions such as `&Node::position` as well as lambdas.
    void begin(Node& node) override { _start = std::invoke(_read, node); }
    void seek(Node& node, double time) override {
        // An instant has no duration to divide by and goes straight to its end. Easing can take
        // progress below 0 or above 1.
        _step(node, _start, duration() > 0 ? static_cast<float>(time / duration()) : 1.f);
    }

private:
    Read _read;
    Step _step;
    // Handed to `_step` as an lvalue, so a step may also keep state in it between calls, as
    // `moveBy` does.
    std::invoke_result_t<Read, Node&> _start{};
};

template <class Read, class Step>
ActionRef change(float seconds, Read read, Step step) {
    return make<Change<Read, Step>>(seconds, std::move(read), std::move(step));
}

/// For changes that start from nothing.
float zero(const Node&) {
    return 0;
}

Vec2 mix(Vec2 from, Vec2 to, float progress) {
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

std::uint8_t mix(std::uint8_t from, std::uint8_t to, float progress) {
    // Eased progress can overshoot: from 200 to 250 at 1.2 gives 260, which would not fit a byte
    // without the clamp.
    return static_cast<std::uint8_t>(std::clamp(std::lround(std::lerp(from, to, progress)), 0L, 255L));
}

class Animate final : public Action {
public:
    // The base class is built before `_animation`, so a static function works out the duration
    // from the parameter.
    explicit Animate(Animation& animation) : Action(totalSeconds(animation)), _animation(&animation) {}

    void seek(Node& node, double time) override {
        auto* sprite = dynamic_cast<Sprite*>(&node);
        const auto& frames = _animation->frames();
        if (!sprite || frames.empty())
            return;
        // At the end the modulo would wrap: 10 frames of 0.1 seconds, played once, reach index 10
        // and so frame 0 again. The last frame is therefore chosen outright. Negative times, which
        // have no unsigned index, are raised to 0.
        const std::size_t index =
            isOverAt(time)
                ? frames.size() - 1
                : static_cast<std::size_t>(std::max(time, 0.0) / _animation->secondsPerFrame()) % frames.size();
        if (frames[index] && sprite->frame() != frames[index].get())
            sprite->setFrame(frames[index]);
    }

private:
    /// Read as unsigned, a negative loop count is as good as endless.
    static double totalSeconds(const Animation& animation) {
        const auto loops = static_cast<double>(static_cast<unsigned>(animation.loops()));
        return animation.secondsPerFrame() * static_cast<double>(animation.frames().size()) * loops;
    }

    Ref<Animation> _animation;
};

} // namespace

ActionRef moveTo(float seconds, Vec2 position) {
    return change(seconds, &Node::position, [position](Node& node, Vec2 start, float progress) {
        node.setPosition(mix(start, position, progress));
    });
}

ActionRef moveBy(float seconds, Vec2 offset) {
    return change(seconds, zero, [offset](Node& node, float& done, float progress) {
        // Adds just the part gained since the last step, so several moves can overlap on one node.
        // With an offset of 100, going from progress 0.25 to 0.4 adds 15.
        node.setPosition(node.position() + offset * (progress - std::exchange(done, progress)));
    });
}

ActionRef jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return change(seconds, &Node::position, [=](Node& node, Vec2 start, float progress) {
        // The parabola is 0 at both ends of a jump and peaks at `height` halfway. With 2 jumps,
        // progress 0.25 gives arc 0.5, the top of the first; progress 1 gives arc 0, so the node
        // lands on `position`.
        const float arc = std::fmod(progress * static_cast<float>(jumps), 1.f);
        node.setPosition(mix(start, position, progress) + Vec2(0, 4 * height * arc * (1 - arc)));
    });
}

ActionRef scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

ActionRef scaleTo(float seconds, float scaleX, float scaleY) {
    return change(
        seconds, [](const Node& node) { return Vec2(node.scaleX(), node.scaleY()); },
        [=](Node& node, Vec2 start, float progress) {
            node.setScale(std::lerp(start.x, scaleX, progress), std::lerp(start.y, scaleY, progress));
        });
}

ActionRef rotateTo(float seconds, float degrees) {
    return change(seconds, &Node::rotation, [degrees](Node& node, float start, float progress) {
        // `std::remainder` yields at most half a turn either way, so the node takes the shorter
        // route: from 350 to 10 degrees it sets out at -10, the same angle, and turns by 20.
        node.setRotation(degrees - std::remainder(degrees - start, 360.f) * (1 - progress));
    });
}

ActionRef rotateBy(float seconds, float degrees) {
    // The angle is not reduced, so 720 degrees makes two full turns.
    return change(seconds, &Node::rotation,
                  [degrees](Node& node, float start, float progress) { node.setRotation(start + degrees * progress); });
}

ActionRef fadeTo(float seconds, float opacity) {
    return change(seconds, &Node::opacity, [opacity](Node& node, int start, float progress) {
        node.setOpacity(static_cast<int>(std::lround(std::lerp(static_cast<float>(start), opacity, progress))));
    });
}

ActionRef fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

ActionRef fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

ActionRef tintTo(float seconds, Color color) {
    return change(seconds, &Node::color, [color](Node& node, Color start, float progress) {
        node.setColor(
            {mix(start.r, color.r, progress), mix(start.g, color.g, progress), mix(start.b, color.b, progress)});
    });
}

ActionRef progressTo(float seconds, float percent) {
    // A node that is no `ProgressNode` reads as 0, and the step leaves it alone.
    const auto read = [](const Node& node) {
        const auto* bar = dynamic_cast<const ProgressNode*>(&node);
        return bar ? bar->percent() : 0.f;
    };
    return change(seconds, read, [percent](Node& node, float start, float progress) {
        if (auto* bar = dynamic_cast<ProgressNode*>(&node))
            bar->setPercent(std::lerp(start, percent, progress));
    });
}

ActionRef tween(float seconds, float from, float to, std::function<void(float)> step) {
    return change(seconds, zero, [from, to, step = std::move(step)](Node&, float, float progress) {
        step(std::lerp(from, to, progress));
    });
}

ActionRef animate(Animation* animation) {
    if (!animation)
        return delay(0);
    return make<Animate>(*animation);
}

ActionRef delay(float seconds) {
    return change(seconds, zero, [](Node&, float, float) {});
}

ActionRef call(std::function<void()> callback) {
    // An empty callback is tolerated here, whereas `callWithNode` calls its own unchecked and must
    // be given a real one.
    return callWithNode([callback = std::move(callback)](Node&) {
        if (callback)
            callback();
    });
}

ActionRef callWithNode(std::function<void(Node&)> callback) {
    // With no duration it is over at the first step of an `ActionList`, which seeks it once and
    // drops it, so the callback runs once.
    return change(0, zero, [callback = std::move(callback)](Node& node, float, float) { callback(node); });
}

ActionRef place(Vec2 position) {
    return moveTo(0, position);
}

ActionRef show() {
    return callWithNode([](Node& node) { node.setVisible(true); });
}

ActionRef hide() {
    return callWithNode([](Node& node) { node.setVisible(false); });
}

ActionRef removeSelf() {
    // `ActionList::step` holds a reference to the node, so the node outlives its removal at least
    // until that step ends.
    return callWithNode([](Node& node) { node.removeFromParent(); });
}

} // namespace engine::act
