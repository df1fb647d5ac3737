/*
 * Moves the sprite by one flight step per timer tick until it is below the world's zero height,
 * then removes it. Both ways to start fill the same flight and callback, so the latest start
 * decides them.
 */
#include "blocks/pieceSprite3D.h"

#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "framework/util/Nodes.h"

using namespace engine;

namespace {

constexpr const char* kStepKey = "updateDrop";
constexpr float kGravity = 1;
constexpr float kTurnSeconds = 1.5f;
constexpr int kLargestTurn = 40;

} // namespace

void pieceSprite3D::playMoveAni(CVector velocity, CVector acceleration, std::function<void()> onDone) {
    _flight = {velocity, acceleration};
    _onDone = std::move(onDone);
    every(kStepKey, kFrameSeconds, [this] { updateDrop(); });
}

// Only draws the random values; nothing moves until `toss` gets the result.
blocks::Toss pieceSprite3D::drawToss(int speed, int spread) {
    const float angle = blocks::kUpward + static_cast<float>(rng().between(-spread, spread));
    const blocks::Flight flight({angle, static_cast<float>(speed)}, {blocks::kDownward, kGravity});
    return {flight, static_cast<float>(rng().between(-kLargestTurn, kLargestTurn)), kTurnSeconds};
}

void pieceSprite3D::toss(const blocks::Toss& toss) {
    _flight = toss.flight;
    // Drops a callback left from an earlier `playMoveAni`, which would otherwise run after this
    // throw.
    _onDone = {};
    every(kStepKey, kFrameSeconds, [this] { updateDrop(); });
    run(act::rotateBy(toss.turnSeconds, toss.turnDegrees));
}

void pieceSprite3D::updateDrop() {
    updatePos();
    if (nodePos2WorldPos(this).y >= 0)
        return;
    // Stops the steps first, so that the removal is started only once.
    cancelTimer(kStepKey);
    run(act::sequence(act::removeSelf(), _onDone ? act::call(_onDone) : nullptr));
}

void pieceSprite3D::updatePos() {
    setPosition(position() + _flight.step());
}
