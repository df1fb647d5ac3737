/*
 * Parses a BMFont text file into tables of glyphs, kerning pairs and line height, and answers
 * measuring queries from them. `load` passes each line to `readLine`, checks that the essentials
 * were found and then fetches the page picture; from then on the tables stay as they are. Loaded
 * fonts are shared through a map of weak references, so a font lives only while somebody holds it.
 */
#include "engine/text/BitmapFont.h"

#include "engine/core/Log.h"
#include "engine/file/Files.h"
#include "engine/file/Path.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <charconv>

namespace engine {

namespace {

/// The value after ` key=`, without its quotes; empty when the line has none.
std::string_view field(std::string_view line, std::string_view key) {
    // The blank and the equals sign bind the match to the whole key, so `x` does not stop at `
    // xoffset=`.
    const std::string marker = " " + std::string(key) + "=";
    const std::size_t at = line.find(marker);
    if (at == std::string_view::npos)
        return {};
    line.remove_prefix(at + marker.size());
    // An unquoted value also ends at a carriage return, which `forEachLine` leaves on lines that
    // end in CRLF.
    return line.starts_with('"') ? line.substr(1, line.find('"', 1) - 1) : line.substr(0, line.find_first_of(" \r"));
}

// A missing or non-numeric field gives 0, as `from_chars` leaves `value` untouched on failure;
// `12.5` gives 12.
int number(std::string_view line, std::string_view key) {
    const std::string_view text = field(line, key);
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

char32_t letterIn(std::string_view line, std::string_view key) {
    return static_cast<char32_t>(number(line, key));
}

template <class Step>
void forEachLine(std::string_view text, Step step) {
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        step(text.substr(start, end - start));
        start = end + 1;
    }
}

} // namespace

Ref<BitmapFont> BitmapFont::load(const std::string& file) {
    static auto* const loaded = new std::map<std::string, Weak<BitmapFont>>;
    Weak<BitmapFont>& shared = (*loaded)[files().fullPath(file)];
    if (shared)
        return shared.lock();
    const auto text = files().readRequired(file);
    if (!text)
        return nullptr;

    auto font = make<BitmapFont>();
    forEachLine(*text, [&](std::string_view line) { font->readLine(line); });
    if (font->_lineHeight <= 0 || font->_pageFile.empty() || font->_glyphs.empty()) {
        logError("the font %s is damaged", file.c_str());
        return nullptr;
    }
    font->_texture = textures().loadExact(path::directory(file) + font->_pageFile);
    if (!font->_texture)
        return nullptr;
    // Stored only after every check has passed, so a failed load leaves the entry empty and the
    // next call tries again.
    shared = font;
    return font;
}

// Has to pick the page as `readLine` does, the first one named, or it would report another image
// than `load` reads.
std::string BitmapFont::pageImageOf(const std::string& file) {
    std::string page;
    forEachLine(files().read(file).value_or(""), [&](std::string_view line) {
        if (line.starts_with("page ") && page.empty())
            page = path::fileName(field(line, "file"));
    });
    return page.empty() ? page : path::directory(file) + page;
}

void BitmapFont::readLine(std::string_view line) {
    if (line.starts_with("common ")) {
        _lineHeight = static_cast<float>(number(line, "lineHeight"));
    } else if (line.starts_with("page ") && _pageFile.empty()) {
        _pageFile = path::fileName(field(line, "file"));
    } else if (line.starts_with("char ")) {
        // The blank in the prefix keeps the `chars count=` line out. A repeated id replaces the
        // earlier glyph.
        _glyphs[letterIn(line, "id")] = {
            {number(line, "x"), number(line, "y"), number(line, "width"), number(line, "height")},
            {number(line, "xoffset"), number(line, "yoffset")},
            static_cast<float>(number(line, "xadvance")),
        };
    } else if (line.starts_with("kerning ")) {
        _kerning[{letterIn(line, "first"), letterIn(line, "second")}] = static_cast<float>(number(line, "amount"));
    }
}

const BitmapFont::Glyph* BitmapFont::glyph(char32_t letter) const {
    const auto found = _glyphs.find(letter);
    return found != _glyphs.end() ? &found->second : nullptr;
}

// With an advance of 20 and a kerning of -2 for the pair, the pen moves 18. A letter that the font
// lacks moves it by 0, even if a kerning pair lists it.
float BitmapFont::advance(char32_t letter, char32_t next) const {
    const Glyph* found = glyph(letter);
    if (!found)
        return 0;
    const auto pair = _kerning.find({letter, next});
    return found->advance + (pair != _kerning.end() ? pair->second : 0);
}

float BitmapFont::widthOf(std::u32string_view line) const {
    float width = 0;
    for (std::size_t i = 0; i < line.size(); ++i)
        width += advance(line[i], i + 1 < line.size() ? line[i + 1] : 0);
    return width;
}

} // namespace engine
