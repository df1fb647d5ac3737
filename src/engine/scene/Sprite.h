#pragma once

#include "engine/render/Blend.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Vertex.h"
#include "engine/scene/Node.h"

namespace engine {

struct Material;

/// A node that shows a frame of a texture, anchored at its centre. Without a frame it draws nothing.
/// Its size is the frame's untrimmed size; setting another size does not stretch the picture.
class Sprite : public Node {
public:
    Sprite();
    explicit Sprite(SpriteFrame* frame);
    explicit Sprite(Texture* texture);
    /// `rect` is in texture pixels from the top left.
    Sprite(Texture* texture, Rect rect);

    /// Null when the texture cache yields no texture for the file.
    static Ref<Sprite> fromFile(const std::string& file);
    /// Null when `spriteFrames().resolve` yields no frame.
    static Ref<Sprite> fromFrameName(const std::string& name);

    SpriteFrame* frame() const { return _frame; }
    virtual void setFrame(SpriteFrame* frame);
    /// Shows the frame that `spriteFrames().resolve` yields; without one, returns false and changes nothing.
    bool setFrameNamed(const std::string& name);

    Texture* texture() const;
    /// Shows the whole texture.
    void setTexture(Texture* texture);
    Rect textureRect() const;
    /// Shows another part of the present texture.
    void setTextureRect(Rect rect);

    /// Flipping mirrors the picture inside the content rectangle; the children and the corner values stay put.
    bool isFlippedX() const { return _flippedX; }
    bool isFlippedY() const { return _flippedY; }
    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);

    Blend blend() const { return _blend; }
    void setBlend(Blend blend) { _blend = blend; }
    /// Null is the default shader.
    ShaderState* shaderState() const { return _shaderState; }
    void setShaderState(ShaderState* state) { _shaderState = state; }

    /// Gives each corner the extra value (u, v, strength, 0) that shaders read as `a_extra`: the top-left corner
    /// gets `topLeft`, the bottom-right one `bottomRight`. The flags swap left with right, and top with bottom.
    void setCornerValues(Vec2 topLeft, Vec2 bottomRight, bool mirrorX, bool mirrorY, float strength);
    /// The corners in the sprite's own space.
    const Quad& quad() const { return _quad; }

    std::string shownImage() const override;

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;
    void onShownColorChanged() override;
    Material material() const;

private:
    void placeQuad();

    Ref<SpriteFrame> _frame;
    Ref<ShaderState> _shaderState;
    Quad _quad{};
    Blend _blend = Blend::normal();
    bool _flippedX = false;
    bool _flippedY = false;
};

/// A parent for many sprites of one texture. The renderer batches them by itself; this node keeps the texture loaded.
class SpriteBatch : public Node {
public:
    explicit SpriteBatch(Texture* texture) : _texture(texture) {}
    /// Never null: without a texture the node still draws its children.
    static Ref<SpriteBatch> fromFile(const std::string& file);

    Texture* texture() const { return _texture; }

private:
    Ref<Texture> _texture;
};

} // namespace engine
