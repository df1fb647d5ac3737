/*
 * Shapes a label's text with ShapedText and draws it as one quad from a texture that is painted on
 * demand. A change of font or size goes through refresh(), while a change of ink only drops the
 * texture, since it leaves the layout alone. arrange() drops it as well, so draw() finds either
 * none or one that matches the current layout and ink.
 */
#include "engine/text/TextLabel.h"

#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

#include <algorithm>

namespace engine {

namespace {

/// Painted finer than the screen, letters stay sharp between pixels and while a node is scaled up.
constexpr float kLeastPixelsPerPoint = 2;
constexpr float kLongestPictureSide = 4096;

} // namespace

TextLabel::TextLabel(std::string text, float fontSize, std::string font) : _font(std::move(font)), _fontSize(fontSize) {
    setText(std::move(text));
}

TextLabel::~TextLabel() = default;

void TextLabel::setFont(std::string font) {
    _font = std::move(font);
    refresh();
}

void TextLabel::setFontSize(float points) {
    _fontSize = points;
    refresh();
}

void TextLabel::setTextColor(Color color) {
    _ink.fill = color;
    _picture.reset();
}

void TextLabel::setOutline(Color color, float width) {
    _ink.outline = color;
    _ink.outlineWidth = width;
    _picture.reset();
}

void TextLabel::setShadow(Color color, Vec2 offset) {
    _ink.shadow = color;
    _ink.shadowOffset = offset;
    _picture.reset();
}

Size TextLabel::arrange(float fontScale, float wrapWidth, bool breakWords) {
    _picture.reset();
    return _shaped.arrange(text(), {_font, _fontSize * fontScale, align(), wrapWidth, breakWords});
}

Rect TextLabel::inkedArea() const {
    const Rect area = _shaped.inkedArea(_ink);
    return area.size.isEmpty() ? Rect{} : Rect(area.origin + textOrigin(), area.size);
}

void TextLabel::draw(Renderer& renderer, const Affine& toWorld) {
    const Rect area = _shaped.inkedArea(_ink);
    const Affine textToWorld = toWorld * Affine::translation(textOrigin());
    if (area.size.isEmpty() || !renderer.canSee(area, textToWorld))
        return;
    if (!_picture) {
        const float wanted = std::max(kLeastPixelsPerPoint, director().pixelsPerPoint());
        // Caps the longer side at 4096 pixels: an area 3000 points wide gets about 1.37 pixels per
        // point even where 2 are wanted. The return above for an empty area keeps this division
        // from zero.
        const float possible = kLongestPictureSide / std::max(area.size.width, area.size.height);
        _picture = make<Texture>(_shaped.paint(_ink, area, std::min(wanted, possible)));
    }
    Quad quad;
    quad.setRect(area);
    quad.setUv({0, 0}, {1, 1});
    quad.setColor(premultiplied(shownColor()));
    renderer.drawQuad(quad, {.texture = _picture}, textToWorld);
}

} // namespace engine
