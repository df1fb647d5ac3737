// A sprite that is thrown up, falls, and removes itself below the screen.
#pragma once

#include "blocks/rules/Flight.h"
#include "engine/scene/Sprite.h"

#include <functional>

class pieceSprite3D : public engine::Sprite {
public:
    using Sprite::Sprite;

    /// Both vectors are per step, of which there are 60 a second.
    void playMoveAni(CVector velocity, CVector acceleration, std::function<void()> onDone = {});
    /// A throw up at `speed`, at most `spread` degrees off the vertical, turning a little.
    static blocks::Toss drawToss(int speed, int spread);
    void toss(const blocks::Toss& toss);
    void toss(int speed, int spread) { toss(drawToss(speed, spread)); }

private:
    void updateDrop();
    void updatePos();

    blocks::Flight _flight;
    std::function<void()> _onDone;
};
