/*
 * Shapes text with Pango and paints it through Cairo into an RGBA image. `arrange` comes first: it
 * fills the layout and records its extents, from which `inkedArea` tells the area that the ink
 * needs and `paint` places the letters within the area it is given. Shaping happens at one fixed
 * size, and a scale converts its units to points. Pango's y grows downward, while the areas handed
 * in and out have y growing upward from the bottom of the room.
 */
#include "engine/text/ShapedText.h"

#include "engine/core/Text.h"
#include "engine/render/Image.h"
#include "engine/text/Typefaces.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

/// Keeps a width in Pango's integer units from overflowing.
constexpr float kLongestLine = 1e6f;

// Pango counts in 1/1024 units: 2048 at a scale of 0.5 becomes 1 point. The y axis still points
// downward.
Rect toRect(const PangoRectangle& units, float scale) {
    const float factor = scale / PANGO_SCALE;
    return {Vec2{units.x, units.y} * factor, Size{units.width, units.height} * factor};
}

PangoAlignment toPango(TextAlign align) {
    return align == TextAlign::Left ? PANGO_ALIGN_LEFT
                                    : (align == TextAlign::Center ? PANGO_ALIGN_CENTER : PANGO_ALIGN_RIGHT);
}

void setSource(cairo_t* canvas, Color color) {
    const ColorF channels = ColorF::from(color);
    cairo_set_source_rgba(canvas, channels.r, channels.g, channels.b, channels.a);
}

/// Cairo keeps each pixel as one native word, 0xAARRGGBB.
void reorderToRgba(std::span<std::uint8_t> bytes) {
    for (std::size_t at = 0; at < bytes.size(); at += 4) {
        std::uint32_t word = 0;
        std::memcpy(&word, &bytes[at], sizeof word);
        // The word 0x80402010 has alpha 0x80, red 0x40, green 0x20 and blue 0x10. The channels
        // stay premultiplied by alpha, as Cairo stores them.
        const Color color = Color::hex(word, static_cast<std::uint8_t>(word >> 24));
        std::memcpy(&bytes[at], &color, sizeof color);
    }
}

} // namespace

struct ShapedText::Layout {
    std::unique_ptr<PangoLayout, decltype(&g_object_unref)> lines{pango_layout_new(shapingContext()), g_object_unref};
    /// Points per unit of the shaping size.
    float scale = 1;
    /// In points, with y growing downward as it does in Pango.
    Rect room{};
    // The extents of the ink alone, whereas `room` is the logical extent with line heights and
    // side spacing.
    Rect letters{};

    void stroke(cairo_t* canvas, float width) const {
        pango_cairo_layout_path(canvas, lines.get());
        cairo_set_line_join(canvas, CAIRO_LINE_JOIN_ROUND);
        // A stroke is centred on the letter's edge, so only half of it shows outside. A width of 3
        // at a scale of 0.5 gives 12 units, which is 6 points, 3 of them outside.
        cairo_set_line_width(canvas, 2 * width / scale);
        cairo_stroke(canvas);
    }

    void paintShadow(cairo_t* canvas, const TextInk& ink) const {
        // As a group, so that a translucent shadow is not darker where the letters and their outline overlap.
        cairo_push_group(canvas);
        // The y offset is negated because the canvas points downward. Popping the group restores
        // the transform, so the letters painted afterwards are not shifted.
        cairo_translate(canvas, ink.shadowOffset.x / scale, -ink.shadowOffset.y / scale);
        const Color solid{ink.shadow.r, ink.shadow.g, ink.shadow.b, 255};
        paintLetters(canvas, {solid, ink.outline.a > 0 ? solid : kTransparent, ink.outlineWidth});
        cairo_pop_group_to_source(canvas);
        cairo_paint_with_alpha(canvas, ColorF::from(ink.shadow).a);
    }

    // The outline goes first, since the inner half of its stroke would otherwise cover the fill.
    void paintLetters(cairo_t* canvas, const TextInk& ink) const {
        if (ink.outlineWidth > 0 && ink.outline.a > 0) {
            setSource(canvas, ink.outline);
            stroke(canvas, ink.outlineWidth);
        }
        setSource(canvas, ink.fill);
        pango_cairo_show_layout(canvas, lines.get());
        // Pango draws at the current point, so one left behind would displace whatever is painted
        // next.
        cairo_new_path(canvas);
    }
};

ShapedText::ShapedText() : _layout(std::make_unique<Layout>()) {}

// Shapes and paints a throwaway text, so that the font is already loaded when the first real text
// needs it.
void ShapedText::prepare(const std::string& font) {
    constexpr const char* kCommonLetters = "Aa Bb Cc Dd Ee Ff Gg 0123456789 %:!?";
    constexpr float kPointSize = 16;
    ShapedText text;
    text.arrange(kCommonLetters, {.font = font, .fontSize = kPointSize});
    text.paint({}, text.inkedArea({}), 1);
}
ShapedText::~ShapedText() = default;

Size ShapedText::arrange(const std::string& text, const Format& format) {
    // Reset before the early return, so that `inkedArea` is empty for an empty text instead of
    // describing the previous one.
    _layout->room = _layout->letters = {};
    if (text.empty() || !(format.fontSize > 0))
        return {};
    _layout->scale = format.fontSize / kShapingSize;
    // The wrap width in shaping units. At the cap, 1e6 times 1024 is about 1.02e9, which still
    // fits an int.
    const float width = std::min(format.wrapWidth / _layout->scale, kLongestLine);

    PangoLayout* lines = _layout->lines.get();
    pango_layout_set_font_description(lines, typeface(format.font));
    pango_layout_set_text(lines, encodeUtf8(decodeUtf8(text)).c_str(), -1);
    pango_layout_set_alignment(lines, toPango(format.align));
    pango_layout_set_width(lines, width > 0 ? static_cast<int>(width * PANGO_SCALE) : -1);
    pango_layout_set_wrap(lines, format.breakWords ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);

    PangoRectangle letters{};
    PangoRectangle room{};
    pango_layout_get_extents(lines, &letters, &room);
    _layout->letters = toRect(letters, _layout->scale);
    _layout->room = toRect(room, _layout->scale);
    return _layout->room.size;
}

Rect ShapedText::inkedArea(const TextInk& ink) const {
    const Rect& letters = _layout->letters;
    if (letters.size.isEmpty())
        return {};
    const float margin = std::max(ink.outlineWidth, 0.f) + 1;
    // For a room from 0 to 40 and letters from 8 to 30, both downward, a margin of 1 puts the
    // bottom at 40 - 30 - 1 = 9 and the top at 33.
    const Rect area{letters.minX() - _layout->room.minX() - margin, _layout->room.maxY() - letters.maxY() - margin,
                    letters.size.width + 2 * margin, letters.size.height + 2 * margin};
    return ink.shadow.a > 0 ? area.united({area.origin + ink.shadowOffset, area.size}) : area;
}

// `area` must have a width and a height above 0, because the canvas scale divides by them.
Image ShapedText::paint(const TextInk& ink, Rect area, float pixelsPerPoint) const {
    const auto pixels = [&](float points) { return std::max(1, static_cast<int>(std::ceil(points * pixelsPerPoint))); };
    Image image(pixels(area.size.width), pixels(area.size.height));
    cairo_surface_t* surface = cairo_image_surface_create_for_data(image.bytes().data(), CAIRO_FORMAT_ARGB32,
                                                                   image.width(), image.height(), image.width() * 4);
    cairo_t* canvas = cairo_create(surface);
    // Uses the rounded image size rather than `pixelsPerPoint`, so the area fills the image
    // exactly: 10.2 points at 2 pixels each take 21 pixels, a scale of 21 / 10.2.
    cairo_scale(canvas, static_cast<float>(image.width()) / area.size.width,
                static_cast<float>(image.height()) / area.size.height);
    // Moves the area's top left corner to the canvas origin. This offset is in points, so it has
    // to precede the scaling to shaping units.
    cairo_translate(canvas, -area.minX() - _layout->room.minX(), area.maxY() - _layout->room.maxY());
    cairo_scale(canvas, _layout->scale, _layout->scale);
    if (ink.shadow.a > 0)
        _layout->paintShadow(canvas, ink);
    _layout->paintLetters(canvas, ink);
    cairo_destroy(canvas);
    cairo_surface_destroy(surface);
    // Cairo draws straight into the image's bytes, so they are reordered only once the surface is
    // finished with them.
    reorderToRgba(image.bytes());
    return image;
}

} // namespace engine
