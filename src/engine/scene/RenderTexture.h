#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

#include <memory>
#include <string>

namespace engine {

class Framebuffer;
class Image;

/// A canvas that nodes are drawn into at once, one point to a pixel, with (0, 0) at its bottom left.
///
///     canvas->begin(ColorF{1, 1, 1, 0});
///     canvas->drawNode(sprite);
///     canvas->end();
///
/// The first row of `texture()` is the canvas's bottom row, so a plain sprite of it shows the drawing upside down.
/// `image()`, `save` and the node itself (anchored at its centre) show it upright.
class RenderTexture : public Node {
public:
    /// Without a stencil, clipping by stencil does not work inside it; that saves as much memory again as a large
    /// canvas takes.
    RenderTexture(int width, int height, bool withStencil = true);
    ~RenderTexture() override;

    /// Goes on drawing over what the canvas holds.
    void begin();
    /// Clears the canvas first; the components are clamped to 1.
    void begin(ColorF clearColor);
    /// Draws the node and its descendants as if the canvas were its parent. It need not outlive the call.
    void drawNode(Node* node);
    void end();

    /// Outlives the canvas when something else holds it.
    Texture* texture() const { return _texture; }
    Image image();
    /// Writes a JPEG (".jpg", ".jpeg") or else a PNG before it returns. A relative name lies in the writable folder.
    bool save(const std::string& file);

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    Ref<Texture> _texture;
    std::unique_ptr<Framebuffer> _framebuffer;
    bool _open = false;
};

} // namespace engine
