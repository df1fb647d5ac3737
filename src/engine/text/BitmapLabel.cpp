/*
 * Turns a text into one textured quad per visible glyph and draws them in one call. `refresh` in
 * the base class calls `arrange`, which decodes the text, breaks it into lines and builds the
 * quads relative to the bottom left of the text. A colour change only repaints the quads that
 * exist, while `draw` and `inkedArea` add the text origin, which is known only after `arrange` has
 * returned its room.
 */
#include "engine/text/BitmapLabel.h"

#include "engine/core/Text.h"
#include "engine/render/Renderer.h"
#include "engine/text/BitmapFont.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {

namespace {

using Line = std::u32string_view;

/// How many letters of `text` make its first line.
std::size_t firstLineLength(const BitmapFont& font, Line text, float wrapWidth, bool breakWords) {
    std::size_t lastBlank = Line::npos;
    float pen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == U'\n')
            return i;
        if (text[i] == U' ')
            lastBlank = i;
        // The letter is measured without kerning because it may end the line, as `widthOf`
        // measures it too. With `i > 0` a line takes at least one letter however narrow the wrap
        // is; otherwise `breakIntoLines` would loop for ever.
        if (wrapWidth > 0 && i > 0 && pen + font.advance(text[i], 0) > wrapWidth) {
            // With a wrap of 50 and advances of 10, `abc defg` overflows at `e` and breaks at the
            // blank, leaving `abc`. A blank that overflows is itself the break.
            if (lastBlank != Line::npos)
                return lastBlank;
            if (breakWords)
                return i;
        }
        pen += font.advance(text[i], i + 1 < text.size() ? text[i + 1] : 0);
    }
    return text.size();
}

// The lines are views into `text`, whose letters must outlive them. One newline or blank is
// dropped at each break, so `a`, two newlines and `b` give three lines, the middle one empty.
std::vector<Line> breakIntoLines(const BitmapFont& font, Line text, float wrapWidth, bool breakWords) {
    std::vector<Line> lines;
    while (!text.empty()) {
        lines.push_back(text.substr(0, firstLineLength(font, text, wrapWidth, breakWords)));
        text.remove_prefix(lines.back().size());
        if (text.starts_with(U'\n') || text.starts_with(U' '))
            text.remove_prefix(1);
    }
    return lines;
}

/// `pen` starts at the top left of the line, in the font's pixels.
void appendGlyphs(std::vector<Quad>& quads, const BitmapFont& font, Line line, Vec2 pen, float scale) {
    const Size page = font.texture()->size();
    for (std::size_t i = 0; i < line.size(); ++i) {
        const BitmapFont::Glyph* glyph = font.glyph(line[i]);
        if (glyph && !glyph->rect.size.isEmpty()) {
            const Rect& source = glyph->rect;
            // Glyph offsets grow downward but the label's y grows upward: with the pen at 40, an
            // offset of 6 and a height of 20, the quad spans 14 to 34.
            const Vec2 corner = pen + Vec2{glyph->offset.x, -glyph->offset.y - source.size.height};
            Quad& quad = quads.emplace_back();
            quad.setRect({corner * scale, source.size * scale});
            quad.setUv({source.minX() / page.width, source.minY() / page.height},
                       {source.maxX() / page.width, source.maxY() / page.height});
        }
        pen.x += font.advance(line[i], i + 1 < line.size() ? line[i + 1] : 0);
    }
}

} // namespace

BitmapLabel::BitmapLabel(const std::string& fontFile, std::string text) {
    if (!fontFile.empty())
        setFont(fontFile);
    setText(std::move(text));
}

BitmapLabel::~BitmapLabel() = default;

bool BitmapLabel::setFont(const std::string& fontFile) {
    auto font = BitmapFont::load(fontFile);
    if (!font)
        return false;
    _font = std::move(font);
    refresh();
    return true;
}

bool BitmapLabel::hasFont() const {
    return _font != nullptr;
}

Size BitmapLabel::arrange(float fontScale, float wrapWidth, bool breakWords) {
    _glyphs.clear();
    if (!_font)
        return {};
    const std::u32string letters = decodeUtf8(text());
    // Lines are measured in the font's pixels, so the wrap width is scaled back: 100 at a scale of
    // 0.5 allows 200. A width of 0 stays 0, without limit.
    const std::vector<Line> lines = breakIntoLines(*_font, letters, wrapWidth / fontScale, breakWords);

    Size room{0, _font->lineHeight() * static_cast<float>(lines.size())};
    for (const Line line : lines)
        room.width = std::max(room.width, _font->widthOf(line));
    float top = room.height;
    for (const Line line : lines) {
        const float indent = (room.width - _font->widthOf(line)) * shareOnTheLeft();
        appendGlyphs(_glyphs, *_font, line, {indent, top}, fontScale);
        top -= _font->lineHeight();
    }
    // The quads are new and still lack the label's colour.
    onShownColorChanged();
    return room * fontScale;
}

void BitmapLabel::onShownColorChanged() {
    const Color color = premultiplied(shownColor());
    for (Quad& glyph : _glyphs)
        glyph.setColor(color);
}

Rect BitmapLabel::inkedArea() const {
    // Starts without a value, so that an empty rectangle at the origin is not united with the
    // glyphs' boxes.
    std::optional<Rect> area;
    for (const Quad& glyph : _glyphs) {
        const Vec2 from = glyph.bottomLeft.position;
        const Vec2 to = glyph.topRight.position;
        const Rect box({std::min(from.x, to.x), std::min(from.y, to.y)},
                       {std::abs(to.x - from.x), std::abs(to.y - from.y)});
        if (!box.size.isEmpty())
            area = area ? area->united(box) : box;
    }
    return area ? Rect(area->origin + textOrigin(), area->size) : Rect{};
}

void BitmapLabel::draw(Renderer& renderer, const Affine& toWorld) {
    if (_font)
        renderer.drawQuads(_glyphs, {_font->texture(), nullptr, _blend}, toWorld * Affine::translation(textOrigin()));
}

} // namespace engine
