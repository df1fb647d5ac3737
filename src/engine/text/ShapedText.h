#pragma once

#include "engine/text/Label.h"

#include <memory>

namespace engine {

class Image;

/// What letters are painted with. Lengths are in points.
struct TextInk {
    Color fill = kWhite;
    Color outline = kTransparent;
    float outlineWidth = 0;
    Color shadow = kTransparent;
    Vec2 shadowOffset{};
};

/// A paragraph, shaped and broken into lines by Pango.
class ShapedText {
public:
    struct Format {
        /// See `TextLabel::font`.
        std::string font;
        float fontSize = 0;
        TextAlign align = TextAlign::Left;
        /// 0 is no limit.
        float wrapWidth = 0;
        bool breakWords = true;
    };

    ShapedText();
    ~ShapedText();

    /// Looks the font up and shapes and paints a line of common letters with it, so that the first text to use it
    /// does not pay for that in the frame that shows it.
    static void prepare(const std::string& font);

    /// Returns the room that the lines take.
    Size arrange(const std::string& text, const Format& format);
    /// What painting covers, from the bottom left of that room; letters may reach beyond it.
    Rect inkedArea(const TextInk& ink) const;
    Image paint(const TextInk& ink, Rect area, float pixelsPerPoint) const;

private:
    struct Layout;
    std::unique_ptr<Layout> _layout;
};

} // namespace engine
