/*
 * Keeps a textured quad in step with the frame, the flips and the shown colour, so that `draw`
 * only has to hand it to the renderer. Files, names, textures and rectangles are all turned into a
 * `SpriteFrame` first. `setFrame` then takes the frame's size, places the quad and recolours it if
 * the frame's tint differs.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine {

Sprite::Sprite() {
    setAnchor({0.5f, 0.5f});
}

Sprite::Sprite(SpriteFrame* frame) : Sprite() {
    Sprite::setFrame(frame);
}

// The temporary reference lives until the delegated constructor has finished, by which time
// `_frame` holds the new frame.
Sprite::Sprite(Texture* texture) : Sprite(texture ? make<SpriteFrame>(texture).get() : nullptr) {}

Sprite::Sprite(Texture* texture, Rect rect) : Sprite(texture ? make<SpriteFrame>(texture, rect).get() : nullptr) {}

Ref<Sprite> Sprite::fromFile(const std::string& file) {
    Texture* texture = textures().load(file);
    return texture ? make<Sprite>(texture) : nullptr;
}

Ref<Sprite> Sprite::fromFrameName(const std::string& name) {
    SpriteFrame* frame = spriteFrames().resolve(name);
    return frame ? make<Sprite>(frame) : nullptr;
}

void Sprite::setFrame(SpriteFrame* frame) {
    // Read before `_frame` is replaced, as the old frame may go with its last reference.
    const Color tintBefore = _frame ? _frame->geometry().tint : kWhite;
    _frame = frame;
    // Without a frame the sprite keeps its last size.
    if (frame)
        setSize(frame->untrimmedSize());
    placeQuad();
    // The quad's colours include the frame's tint, so they go stale only when the tint changes.
    if ((frame ? frame->geometry().tint : kWhite) != tintBefore)
        onShownColorChanged();
}

bool Sprite::setFrameNamed(const std::string& name) {
    SpriteFrame* frame = spriteFrames().resolve(name);
    if (frame)
        setFrame(frame);
    return frame != nullptr;
}

Texture* Sprite::texture() const {
    return _frame ? _frame->texture() : nullptr;
}

void Sprite::setTexture(Texture* texture) {
    setFrame(texture ? make<SpriteFrame>(texture) : nullptr);
}

Rect Sprite::textureRect() const {
    return _frame ? _frame->rect() : Rect{};
}

void Sprite::setTextureRect(Rect rect) {
    if (_frame)
        setFrame(make<SpriteFrame>(texture(), rect));
}

void Sprite::setFlippedX(bool flipped) {
    _flippedX = flipped;
    placeQuad();
}

void Sprite::setFlippedY(bool flipped) {
    _flippedY = flipped;
    placeQuad();
}

void Sprite::placeQuad() {
    if (!_frame)
        return;
    Rect placed = _frame->trimmedBounds();
    // Starts from the unflipped texture coordinates each time, so repeated calls do not undo a
    // flip.
    _frame->fillQuad(_quad, placed);
    if (_flippedX) {
        // Mirrors within the untrimmed width, not the trimmed part: with width 100, a picture from
        // 10 to 40 moves to 100 - 40 = 60 and ends at 90.
        placed.origin.x = _frame->untrimmedSize().width - placed.maxX();
        std::swap(_quad.topLeft.uv, _quad.topRight.uv);
        std::swap(_quad.bottomLeft.uv, _quad.bottomRight.uv);
    }
    if (_flippedY) {
        placed.origin.y = _frame->untrimmedSize().height - placed.maxY();
        std::swap(_quad.topLeft.uv, _quad.bottomLeft.uv);
        std::swap(_quad.topRight.uv, _quad.bottomRight.uv);
    }
    // Comes last because the flips move `placed` after the quad was filled.
    _quad.setRect(placed);
}

void Sprite::setCornerValues(Vec2 topLeft, Vec2 bottomRight, bool mirrorX, bool mirrorY, float strength) {
    if (mirrorX)
        std::swap(topLeft.x, bottomRight.x);
    if (mirrorY)
        std::swap(topLeft.y, bottomRight.y);
    _quad.topLeft.extra = {topLeft.x, topLeft.y, strength, 0};
    _quad.bottomLeft.extra = {topLeft.x, bottomRight.y, strength, 0};
    _quad.topRight.extra = {bottomRight.x, topLeft.y, strength, 0};
    _quad.bottomRight.extra = {bottomRight.x, bottomRight.y, strength, 0};
}

std::string Sprite::shownImage() const {
    return _frame ? _frame->name() : std::string();
}

Material Sprite::material() const {
    return {texture(), _shaderState, _blend};
}

void Sprite::onShownColorChanged() {
    Color color = shownColor();
    if (_frame && _frame->geometry().tint != kWhite) {
        const Color tint = _frame->geometry().tint;
        // Multiplies channels where 255 stands for 1, rounding to the nearest: 255 and 128 give
        // 128, 128 and 128 give 64.
        const auto times = [](std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>((a * b + 127) / 255); };
        color = {times(color.r, tint.r), times(color.g, tint.g), times(color.b, tint.b), color.a};
    }
    // The tint changes the colour but not the alpha, and premultiplying has to follow it.
    _quad.setColor(premultiplied(color));
}

void Sprite::draw(Renderer& renderer, const Affine& toWorld) {
    if (_frame)
        renderer.drawQuad(_quad, material(), toWorld);
}

Ref<SpriteBatch> SpriteBatch::fromFile(const std::string& file) {
    return make<SpriteBatch>(textures().load(file));
}

} // namespace engine
