// Reading and writing image files.
#include "engine/core/ByteOrder.h"
#include "engine/core/Log.h"
#include "engine/file/Files.h"
#include "engine/file/Path.h"
#include "engine/render/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>

namespace engine {

namespace {

constexpr int kJpegQuality = 90;

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using StreamPtr = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

/// What a file's header claims. It is checked before decoding, since a tiny file can ask for gigabytes.
struct Header {
    SDL_Surface* (*decode)(SDL_RWops*) = nullptr;
    std::uint64_t width = 0;
    std::uint64_t height = 0;
};

/// Whether the file goes on to the end of its pixels. Its decoder makes up grey rows for a file that was cut off, where
/// those of PNG and WebP fail. The end marker cannot stand inside the pixels, but may inside a thumbnail before them.
bool jpegReachesItsEnd(std::string_view bytes, std::size_t from) {
    constexpr std::uint32_t kStartOfScan = 0xDA;
    std::size_t at = from;
    while (byteAt(bytes, at) == 0xFF && byteAt(bytes, at + 1) != kStartOfScan)
        at += byteAt(bytes, at + 1) == 0xFF ? 1 : 2 + bigEndian(bytes, at + 2, 2);
    const std::size_t end = bytes.rfind("\xFF\xD9");
    return byteAt(bytes, at) == 0xFF && end != std::string_view::npos && end > at;
}

Header jpegHeader(std::string_view bytes) {
    std::size_t at = 2;
    while (byteAt(bytes, at) == 0xFF) {
        const std::uint32_t marker = byteAt(bytes, at + 1);
        const bool startsFrame = marker >> 4 == 0xC && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startsFrame)
            return jpegReachesItsEnd(bytes, at)
                       ? Header{IMG_LoadJPG_RW, bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)}
                       : Header{};
        at += marker == 0xFF ? 1 : 2 + bigEndian(bytes, at + 2, 2);
    }
    return {};
}

Header webpHeader(std::string_view bytes) {
    constexpr std::uint32_t k14Bits = 0x3FFF;
    constexpr std::uint32_t k24Bits = 0xFFFFFF;
    switch (byteAt(bytes, 15)) {
    case 'X':
        return {IMG_LoadWEBP_RW, (littleEndian(bytes, 24, 4) & k24Bits) + 1, (littleEndian(bytes, 27, 4) & k24Bits) + 1};
    case 'L':
        return {IMG_LoadWEBP_RW, (littleEndian(bytes, 21, 4) & k14Bits) + 1,
                (littleEndian(bytes, 21, 4) >> 14 & k14Bits) + 1};
    default:
        return {IMG_LoadWEBP_RW, littleEndian(bytes, 26, 4) & k14Bits, littleEndian(bytes, 28, 4) & k14Bits};
    }
}

Header readHeader(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG"))
        return {IMG_LoadPNG_RW, bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
    if (bytes.starts_with("\xFF\xD8"))
        return jpegHeader(bytes);
    if (bytes.starts_with("RIFF"))
        return webpHeader(bytes);
    return {};
}

/// The codecs would otherwise start themselves on first use, which is not safe from two threads.
void startCodecs() {
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG | IMG_INIT_WEBP);
}

void premultiply(std::span<std::uint8_t> rgba) {
    // The rounded share of 255, without a division: it is exact for every product of two bytes.
    for (std::size_t at = 0; at + 3 < rgba.size(); at += 4) {
        const unsigned alpha = rgba[at + 3];
        for (std::size_t channel = at; channel < at + 3; ++channel) {
            const unsigned product = rgba[channel] * alpha + 128;
            rgba[channel] = static_cast<std::uint8_t>((product + (product >> 8)) >> 8);
        }
    }
}

void unpremultiply(std::span<std::uint8_t> rgba) {
    for (std::size_t at = 0; at < rgba.size(); at += 4) {
        const int alpha = rgba[at + 3];
        for (std::size_t channel = at; alpha != 0 && alpha != 255 && channel < at + 3; ++channel)
            rgba[channel] = static_cast<std::uint8_t>(std::min(255, (rgba[channel] * 255 + alpha / 2) / alpha));
    }
}

SurfacePtr surfaceOver(Image& image) {
    return {SDL_CreateRGBSurfaceWithFormatFrom(image.bytes().data(), image.width(), image.height(), 32,
                                               image.width() * 4, SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

/// Empty on failure.
std::string encode(Image image, bool asJpeg) {
    startCodecs();
    if (!asJpeg)
        unpremultiply(image.bytes());
    const SurfacePtr surface = surfaceOver(image);

    // Room for a picture that does not compress at all.
    constexpr std::size_t kHeaderRoom = 4096;
    std::string bytes(image.bytes().size() * 2 + kHeaderRoom, '\0');
    const StreamPtr stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (!surface || !stream || image.bytes().empty())
        return {};
    const int status = asJpeg ? IMG_SaveJPG_RW(surface.get(), stream.get(), 0, kJpegQuality)
                              : IMG_SavePNG_RW(surface.get(), stream.get(), 0);
    return status == 0 ? bytes.substr(0, static_cast<std::size_t>(SDL_RWtell(stream.get()))) : std::string();
}

} // namespace

std::optional<std::pair<int, int>> Image::sizeIn(std::string_view bytes) {
    const Header header = readHeader(bytes);
    if (!header.decode || header.width == 0 || header.height == 0 || header.width > kMaxSide ||
        header.height > kMaxSide)
        return std::nullopt;
    return std::pair{static_cast<int>(header.width), static_cast<int>(header.height)};
}

std::optional<Image> Image::decode(std::string_view bytes) {
    const Header header = readHeader(bytes);
    if (!header.decode || header.width > kMaxSide || header.height > kMaxSide)
        return std::nullopt;

    startCodecs();
    const StreamPtr stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    SurfacePtr decoded(stream ? header.decode(stream.get()) : nullptr, SDL_FreeSurface);
    if (!decoded || decoded->w > kMaxSide || decoded->h > kMaxSide)
        return std::nullopt;

    Image image(decoded->w, decoded->h);
    const SurfacePtr target = surfaceOver(image);
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (!target || SDL_BlitSurface(decoded.get(), nullptr, target.get(), nullptr) != 0)
        return std::nullopt;
    // A picture without alpha, such as a JPEG, is premultiplied as it stands.
    const bool hasAlpha = SDL_ISPIXELFORMAT_ALPHA(decoded->format->format) || decoded->format->palette ||
                          SDL_HasColorKey(decoded.get());
    decoded.reset();
    if (hasAlpha)
        premultiply(image.bytes());
    return image;
}

bool Image::save(const std::string& path) const {
    const std::string extension = path::extension(path);
    const std::string bytes = encode(*this, extension == ".jpg" || extension == ".jpeg");
    if (bytes.empty()) {
        logError("cannot encode the image %s", path.c_str());
        return false;
    }
    return files().write(path, bytes);
}

} // namespace engine
