#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// Shows a part of a sprite's picture, as a growing bar or as a sector sweeping clockwise from twelve o'clock.
/// It takes the sprite's size, frame, colour and blending, not its transform, and is anchored at its centre.
class ProgressNode : public Node {
public:
    enum class Kind { Radial, Bar };

    ProgressNode(Sprite* sprite, Kind kind);

    Sprite* sprite() const { return _sprite; }
    Kind kind() const { return _kind; }
    /// From 0, where it starts, to 100; other values are clamped.
    float percent() const { return _percent; }
    void setPercent(float percent);
    /// In fractions of the size: the hub of the sector, or the point from which the bar grows. The centre by default.
    Vec2 origin() const { return _origin; }
    void setOrigin(Vec2 origin) { _origin = origin; }
    /// How much of each axis of a bar follows the percentage: (1, 0), the default, is a horizontal bar.
    Vec2 barAxes() const { return _barAxes; }
    void setBarAxes(Vec2 axes) { _barAxes = axes; }

    std::string shownImage() const override;

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    Ref<Sprite> _sprite;
    Kind _kind;
    float _percent = 0;
    Vec2 _origin{0.5f, 0.5f};
    Vec2 _barAxes{1, 0};
};

} // namespace engine
