/*
 * Resolves the file names that a layout mentions and turns its image values into sprite frames.
 * `locate` prefers a file beside the layout, `frame` builds on it to choose between a sheet, a
 * cached frame and a whole image, and `wholeImagesIn` walks the tree of lines to foresee which
 * whole images `frame` will ask for. A change to the order of lookups in `frame` has to be
 * repeated in `wholeImagesIn`, or the wrong images are listed for decoding.
 */
#include "engine/layout/LayoutFile.h"

#include "engine/core/Options.h"
#include "engine/file/Files.h"
#include "engine/file/Path.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/text/BitmapFont.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>

namespace engine {
namespace {

Ref<SpriteFrame> wholeImage(const std::string& file) {
    Texture* texture = textures().load(file);
    return texture ? make<SpriteFrame>(texture) : nullptr;
}

/// A name that `format::Value::fileName` takes.
bool namesPlainFile(std::string_view text) {
    for (std::size_t slash; (slash = text.find('/')) != std::string_view::npos; text.remove_prefix(slash + 1))
        if (!path::isPlainName(text.substr(0, slash)))
            return false;
    return path::isPlainName(text);
}

// Judges by the text alone, since it is run on words of every kind. An '@' marks a frame of a
// sheet, and the check for a plain name keeps `locate` from throwing over a word that was not
// meant as a file.
bool namesImageFile(const std::string& text) {
    static const std::array kExtensions{".png", ".jpg", ".jpeg", ".webp"};
    return std::ranges::find(kExtensions, path::extension(text)) != kExtensions.end() &&
           text.find('@') == std::string::npos && namesPlainFile(text);
}

} // namespace

std::string LayoutFile::locate(const format::Value& fileName) const {
    return format::findBeside(path::directory(name), fileName.fileName());
}

Ref<SpriteFrame> LayoutFile::frame(const format::Value& image) const {
    const auto parts = image.split('@');
    if (parts.size() > 2)
        image.reject("IMAGE or FRAME@SHEET");
    const std::string& frameName = parts[0].fileName();

    // An image file that exists wins over a cached frame of the same name. When sheets are
    // ignored, "a.png@b" loads no sheet: "a.png" is looked up among the cached frames and then as
    // an image of its own.
    if (!options().layoutIgnoresSheets) {
        if (parts.size() == 2)
            spriteFrames().addSheet(locate(parts[1]));
        else if (const std::string file = locate(parts[0]); files().exists(file))
            return wholeImage(file);
    }
    if (SpriteFrame* cached = spriteFrames().find(frameName))
        return cached;
    return wholeImage(locate(parts[0]));
}

std::vector<std::string> LayoutFile::wholeImagesIn(std::span<const format::Line> lines) const {
    std::vector<std::string> images;
    for (const format::Line& line : lines) {
        for (const format::Word& word : line.words) {
            // Missing images are left to `frame`, which reports them; a cached frame takes the place of its image.
            const std::string& name = word.value.text;
            if (word.key == "font" && path::extension(name) == ".fnt" && namesPlainFile(name)) {
                if (std::string page = BitmapFont::pageImageOf(locate(word.value)); files().exists(page))
                    images.push_back(std::move(page));
                continue;
            }
            if (!namesImageFile(name) || (options().layoutIgnoresSheets && spriteFrames().find(name)))
                continue;
            if (std::string file = locate(word.value); files().exists(file))
                images.push_back(std::move(file));
        }
        // Lines further in are added after their parent's own images. An image that is named twice
        // is listed twice.
        std::ranges::move(wholeImagesIn(line.children), std::back_inserter(images));
    }
    return images;
}

} // namespace engine
