/*
 * Reads sprite sheets into named frames and keeps them in two maps: one finds a frame by its name,
 * the other remembers what each sheet file brought. A sheet passes through as a whole: its image
 * is loaded, each frame's geometry is checked against the texture, and only then do its names
 * enter the cache. Frames from files leave names already taken alone, while frames added from text
 * or singly replace them. The second map lets a loaded sheet be added again without reading, and
 * lets its removal spare frames of the same name from elsewhere.
 */
#include "engine/render/SpriteFrameCache.h"

#include "engine/core/Log.h"
#include "engine/core/Options.h"
#include "engine/file/Files.h"
#include "engine/file/Path.h"
#include "engine/file/PropertyList.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace engine {

namespace {

using Frames = std::vector<Ref<SpriteFrame>>;

/// The numbers of a text such as "{{0, 0}, {32, 48}}"; nothing when there are too few, or one is absurd.
template <std::size_t Count>
std::optional<std::array<float, Count>> numbersIn(const json11::Json& value) {
    const std::string& text = value.string_value();
    std::array<float, Count> numbers{};
    std::size_t at = 0;
    for (float& number : numbers) {
        // Braces, commas and spaces are all skipped alike, so nesting is not checked, and text
        // after the last number wanted is ignored.
        at = text.find_first_not_of("{}, ", at);
        if (at == std::string::npos)
            return std::nullopt;
        const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), number);
        // Written as a negated comparison so that a NaN, which from_chars accepts, is refused too.
        if (error != std::errc() || !(std::abs(number) <= Image::kMaxSide))
            return std::nullopt;
        at = static_cast<std::size_t>(end - text.data());
    }
    return numbers;
}

std::optional<FrameGeometry> readGeometry(const json11::Json& entry, Size textureSize) {
    const auto numbers = numbersIn<4>(entry["frame"]);
    if (!numbers)
        return std::nullopt;
    const auto [x, y, width, height] = *numbers;
    const bool rotated = entry["rotated"].bool_value();
    // The entry gives the upright size. A rotated 32 by 48 picture takes up 48 across and 32 down,
    // and that is what must fit in the texture.
    const Size stored = rotated ? Size{height, width} : Size{width, height};
    if (x < 0 || y < 0 || width < 0 || height < 0 || x + stored.width > textureSize.width ||
        y + stored.height > textureSize.height)
        return std::nullopt;

    // A missing or unreadable offset means none, and a missing or unreadable source size means
    // nothing was trimmed. A damaged colour, by contrast, refuses the frame.
    const auto offset = numbersIn<2>(entry["offset"]).value_or(std::array{0.f, 0.f});
    const auto untrimmed = numbersIn<2>(entry["sourceSize"]).value_or(std::array{width, height});
    Color tint = kWhite;
    if (!entry["color"].is_null()) {
        const auto rgb = numbersIn<3>(entry["color"]);
        // The range is checked before the casts, because converting a float that does not fit the
        // byte is undefined. Fractions are cut off: 127.9 becomes 127.
        if (!rgb || std::ranges::any_of(*rgb, [](float channel) { return channel < 0 || channel > 255; }))
            return std::nullopt;
        tint = {static_cast<std::uint8_t>((*rgb)[0]), static_cast<std::uint8_t>((*rgb)[1]),
                static_cast<std::uint8_t>((*rgb)[2])};
    }
    return FrameGeometry{{x, y, width, height}, rotated, {offset[0], offset[1]}, {untrimmed[0], untrimmed[1]}, tint};
}

/// All of the sheet's frames or, with a log line, none.
std::optional<Frames> readFrames(const json11::Json& sheet, Texture* texture, const std::string& sheetName) {
    if (!sheet["frames"].is_object()) {
        logError("the sheet %s lists no frames", sheetName.c_str());
        return std::nullopt;
    }
    // Collected locally, so one damaged frame leaves the cache untouched.
    Frames frames;
    for (const auto& [name, entry] : sheet["frames"].object_items()) {
        const auto geometry = readGeometry(entry, texture->size());
        if (!geometry) {
            logError("the sheet %s has a damaged frame %s", sheetName.c_str(), name.c_str());
            return std::nullopt;
        }
        frames.push_back(make<SpriteFrame>(texture, *geometry, name));
    }
    return frames;
}

std::string imageOf(const json11::Json& sheet, const std::string& file) {
    // The image lies beside the sheet, whatever folders a downloaded sheet may name.
    const std::string imageName = path::fileName(sheet["metadata"]["textureFileName"].string_value());
    // A sheet ui/a.plist that names art/b.png draws from ui/b.png; one that names nothing draws
    // from ui/a.png.
    return imageName.empty() ? path::withExtension(file, ".png") : path::directory(file) + imageName;
}

std::optional<Frames> readSheet(const std::string& file, const json11::Json& sheet) {
    if (sheet.is_null())
        return std::nullopt;
    Texture* texture = textures().loadExact(imageOf(sheet, file));
    return texture ? readFrames(sheet, texture, file) : std::nullopt;
}

} // namespace

bool isSheetOfImage(const json11::Json& sheet, Size imageSize) {
    const json11::Json& stated = sheet["metadata"]["size"];
    // A sheet that states no size passes this test; one whose stated size cannot be read fails
    // just like one that differs.
    if (const auto size = numbersIn<2>(stated);
        !stated.is_null() && (!size || Size{(*size)[0], (*size)[1]} != imageSize))
        return false;
    // Uses the same check as loading, so the two cannot disagree about a frame. An empty
    // dictionary of frames passes.
    return sheet["frames"].is_object() &&
           std::ranges::all_of(sheet["frames"].object_items(), [imageSize](const auto& frame) {
               return readGeometry(frame.second, imageSize).has_value();
           });
}

SpriteFrameCache& spriteFrames() {
    static auto* const instance = new SpriteFrameCache;
    return *instance;
}

bool SpriteFrameCache::addSheet(const std::string& file) {
    // Keyed by full path, so two names for one file share an entry.
    const std::string path = files().fullPath(file);
    auto sheet = _sheets.find(path);
    if (sheet == _sheets.end()) {
        auto frames = readSheet(file, files().readPropertyList(file));
        // A failure is not remembered; the next call tries the file again.
        if (!frames)
            return false;
        sheet = _sheets.emplace(path, std::move(*frames)).first;
    }
    // Also runs for a sheet loaded before, which brings back those of its names that were removed
    // in the meantime.
    for (const auto& frame : sheet->second)
        _frames.try_emplace(frame->name(), frame);
    return true;
}

void SpriteFrameCache::addSheets(const std::vector<std::string>& sheetFiles) {
    std::vector<std::string> images;
    // Sheets already loaded need no image, and unreadable ones are left for addSheet to deal with.
    for (const std::string& file : sheetFiles)
        if (!_sheets.contains(files().fullPath(file)))
            if (const json11::Json sheet = files().readPropertyList(file); !sheet.is_null())
                images.push_back(imageOf(sheet, file));
    // Has to come before the loop, whose addSheet calls ask for the same images one at a time.
    textures().loadTogether(images);
    for (const std::string& file : sheetFiles)
        addSheet(file);
}

std::string SpriteFrameCache::imageOfSheet(const std::string& file) {
    const json11::Json sheet = files().readPropertyList(file);
    return sheet.is_null() ? std::string() : imageOf(sheet, file);
}

bool SpriteFrameCache::addSheetFromText(std::string_view description, Texture* texture) {
    // The null check comes first because reading the frames asks the texture for its size.
    const auto frames = texture ? readFrames(parsePropertyList(description), texture, "given as text") : std::nullopt;
    if (!frames)
        return false;
    // These frames are not entered in the map of sheets, so removeSheetFromText needs the text
    // again to know their names.
    for (const auto& frame : *frames)
        add(frame->name(), frame);
    return true;
}

void SpriteFrameCache::add(const std::string& name, SpriteFrame* frame) {
    // Null is ignored, which lets resolve pass on the result of a failed image load and leave the
    // name free.
    if (frame)
        _frames[name] = frame;
}

SpriteFrame* SpriteFrameCache::find(const std::string& name) const {
    const auto cached = _frames.find(name);
    return cached != _frames.end() ? cached->second.get() : nullptr;
}

SpriteFrame* SpriteFrameCache::resolve(const std::string& name) {
    // A frame that is already cached comes back from frameOrImage and is merely stored again under
    // its name.
    if (options().imagesBecomeFrames)
        add(name, frameOrImage(name));
    return find(name);
}

Ref<SpriteFrame> SpriteFrameCache::frameOrImage(const std::string& name) const {
    if (SpriteFrame* frame = find(name))
        return frame;
    Texture* texture = textures().load(name);
    return texture ? make<SpriteFrame>(texture) : nullptr;
}

void SpriteFrameCache::removeSheet(const std::string& file) {
    // Taking the entry out keeps its frames alive until the end of the function, so the name
    // handed to remove stays valid while the other map lets go of the frame.
    const auto sheet = _sheets.extract(files().fullPath(file));
    if (!sheet)
        return;
    for (const auto& frame : sheet.mapped()) {
        // If two sheets bring the same name, the first one added holds it. Removing the second
        // leaves that frame in place; removing the first frees the name, and the second sheet's
        // frame appears only when that sheet is added again.
        if (find(frame->name()) == frame.get())
            remove(frame->name());
    }
}

void SpriteFrameCache::removeSheetFromText(std::string_view description) {
    const json11::Json sheet = parsePropertyList(description);
    // Goes by name alone, whichever frame holds it now. Text that cannot be parsed lists no names
    // and removes nothing.
    for (const auto& [name, entry] : sheet["frames"].object_items())
        remove(name);
}

void SpriteFrameCache::remove(const std::string& name) {
    _frames.erase(name);
}

void SpriteFrameCache::clear() {
    _frames.clear();
    // The sheets go too; otherwise they would hold on to their frames and textures, and addSheet
    // would not read the files again.
    _sheets.clear();
}

} // namespace engine
