#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Layer.h"

namespace engine {

/// The still scenery at the back of a scene. Its children are painted once into a picture of the screen's own pixels,
/// which each frame merely copies, however many and however scaled they are. It hides all that lies behind it.
class Backdrop : public Layer {
protected:
    void drawWithChildren(Renderer& renderer, const Affine& toWorld) override;

private:
    Ref<Texture> _picture;
    /// From the node's space to the picture's pixels. When that changes, the children are painted anew.
    Affine _toPixels;
};

} // namespace engine
