#pragma once

#include "engine/render/Texture.h"

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

/// The glyph pictures and measures of a font in the BMFont text format, with one page.
class BitmapFont : public Object {
public:
    struct Glyph {
        /// In the texture, from its top left.
        Rect rect;
        /// From the pen, at the top of the line, to the picture's top left; y grows downward.
        Vec2 offset;
        float advance = 0;
    };

    /// Labels of one file share one font. Null, with a log line, when the file or its page is missing or damaged.
    static Ref<BitmapFont> load(const std::string& file);
    /// The image that `load` would read for the font file; empty when the file names none.
    static std::string pageImageOf(const std::string& file);

    Texture* texture() const { return _texture; }
    float lineHeight() const { return _lineHeight; }
    /// Null for a letter that the font lacks.
    const Glyph* glyph(char32_t letter) const;
    /// How far the pen moves for `letter` when `next` follows (0 for none).
    float advance(char32_t letter, char32_t next) const;
    float widthOf(std::u32string_view line) const;

private:
    void readLine(std::string_view line);

    Ref<Texture> _texture;
    std::string _pageFile;
    float _lineHeight = 0;
    std::unordered_map<char32_t, Glyph> _glyphs;
    std::map<std::pair<char32_t, char32_t>, float> _kerning;
};

} // namespace engine
