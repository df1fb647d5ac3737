#pragma once

#include "engine/scene/Sprite.h"

#include <optional>

namespace engine {

/// The widths of a frame's four borders, in pixels of the untrimmed frame.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// A sprite that fills its size by stretching the middle of its frame while the corners keep their shape.
class NinePatch : public Sprite {
public:
    NinePatch() = default;
    explicit NinePatch(SpriteFrame* frame);
    /// From the cached frame of that name, else from the image file; null when there is neither.
    static Ref<NinePatch> fromImage(const std::string& name);

    /// The node takes the frame's size only while it has none.
    void setFrame(SpriteFrame* frame) override;
    /// Until they are set, each border is a third of the frame.
    Insets insets() const;
    void setInsets(Insets insets) { _insets = insets; }

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    std::optional<Insets> _insets;
};

} // namespace engine
