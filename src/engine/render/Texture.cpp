/*
 * Holds pixels in memory until the device has them, so a texture can exist, with its size known,
 * before any OpenGL call. An image goes through `fill`, which makes it the waiting image, to
 * `sendRows`, which sends rows and drops it after the last one. `uploadPart` sends one band, while
 * `handle`, and so `bind`, sends whatever is left. A pixel source is asked at most once, by
 * `settle` or `uploadPart`, and its result takes the same path.
 */
#include "engine/render/Texture.h"

#include "engine/render/Framebuffer.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

namespace {

std::size_t livingBytes = 0;

std::size_t bytesOf(int width, int height, int bytesPerPixel) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * static_cast<std::size_t>(bytesPerPixel);
}

/// Luminance and alpha of each pixel of some rows; premultiplied greys need nothing else.
std::vector<std::uint8_t> grayAndAlpha(const Image& image, int firstRow, int rows) {
    const std::size_t rowBytes = static_cast<std::size_t>(image.width()) * 4;
    const auto rgba = image.bytes().subspan(static_cast<std::size_t>(firstRow) * rowBytes,
                                            static_cast<std::size_t>(rows) * rowBytes);
    std::vector<std::uint8_t> pairs(rgba.size() / 2);
    for (std::size_t pixel = 0; pixel < pairs.size() / 2; ++pixel) {
        // Red stands for the grey, as the three colours are equal: 200, 200, 200, 128 becomes 200,
        // 128.
        pairs[pixel * 2] = rgba[pixel * 4];
        pairs[pixel * 2 + 1] = rgba[pixel * 4 + 3];
    }
    return pairs;
}

} // namespace

Texture::Texture(Image image, std::string name) : _name(std::move(name)) {
    replace(std::move(image));
}

Texture::Texture(int width, int height) {
    resize(width, height);
}

Texture::Texture(int width, int height, PixelSource pixels, std::string name)
    : _name(std::move(name)), _pendingPixels(std::move(pixels)) {
    resize(width, height);
}

Texture::~Texture() {
    resize(0, 0);
    // Zero means that no device texture was made, so such a texture makes no OpenGL call here.
    if (_handle)
        glDeleteTextures(1, &_handle);
}

std::size_t Texture::totalBytes() {
    return livingBytes;
}

void Texture::resize(int width, int height, int bytesPerPixel) {
    // The old share goes out before the fields change: 100 x 50 going from four bytes a pixel to
    // two takes off 20000 and adds 10000.
    livingBytes = livingBytes - bytesOf(_width, _height, _bytesPerPixel) + bytesOf(width, height, bytesPerPixel);
    _width = width;
    _height = height;
    _bytesPerPixel = bytesPerPixel;
}

void Texture::replace(Image image) {
    renderer().flushIfUsing(this);
    // Dropped unasked, or a later `settle` would put the older pixels over this picture.
    _pendingPixels = nullptr;
    fill(std::move(image));
}

void Texture::settle() {
    // Nothing has drawn with it yet, so no gathered triangles wait for the old content.
    if (const PixelSource pixels = std::exchange(_pendingPixels, nullptr)) {
        std::optional<Image> image = pixels();
        fill(image ? std::move(*image) : Image(_width, _height));
    }
}

void Texture::fill(Image image, bool uploadNow) {
    resize(image.width(), image.height(), image.isGray() ? 2 : 4);
    _opaque = image.isOpaque();
    _waitingImage = std::make_unique<Image>(std::move(image));
    // Starts over even if the former image was partly sent; row 0 allocates the storage anew, in
    // the new size and format.
    _sentRows = 0;
    if (uploadNow && hasGraphicsContext())
        upload();
}

std::size_t Texture::uploadPart(std::size_t bytes) {
    if (const PixelSource pixels = std::exchange(_pendingPixels, nullptr)) {
        std::optional<Image> image = pixels();
        // Without `false`, `fill` would send the whole picture at once and leave no bands.
        fill(image ? std::move(*image) : Image(_width, _height), false);
    }
    if (!_waitingImage || !hasGraphicsContext())
        return 0;
    const std::size_t rowBytes = bytesOf(_width, 1, _bytesPerPixel);
    const auto rowsLeft = static_cast<std::size_t>(_height - _sentRows);
    // With rows of 400 bytes, 1000 bytes give two rows and 100 still give one; the inner maximum
    // avoids dividing by zero at width 0.
    const int rows = static_cast<int>(std::min(std::max<std::size_t>(bytes / std::max<std::size_t>(rowBytes, 1), 1), rowsLeft));
    if (!_handle)
        glGenTextures(1, &_handle);
    glBindTexture(GL_TEXTURE_2D, _handle);
    sendRows(rows);
    return rowBytes * static_cast<std::size_t>(rows);
}

bool Texture::isSent() const {
    return !_pendingPixels && !_waitingImage;
}

unsigned Texture::handle() {
    settle();
    if (!_handle || _waitingImage)
        upload();
    return _handle;
}

void Texture::bind(Sampling sampling) {
    glBindTexture(GL_TEXTURE_2D, handle());
    // The device keeps the filter with the texture, so it is set only on a change, and after
    // binding.
    if (std::exchange(_sampling, sampling) != sampling)
        applySampling();
}

void Texture::applySampling() const {
    const GLint filter = _sampling == Sampling::Smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

void Texture::upload() {
    if (!_handle)
        glGenTextures(1, &_handle);
    glBindTexture(GL_TEXTURE_2D, _handle);
    if (_waitingImage)
        return sendRows(_height - _sentRows);
    applyParameters();
    // Reached without an image: allocates storage only.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

void Texture::applyParameters() const {
    // The default minifying filter wants mipmaps, and only level 0 is ever sent.
    applySampling();
    // OpenGL ES 2 samples sizes that are not powers of two only when clamped.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Texture::sendRows(int rows) {
    const bool gray = _bytesPerPixel == 2;
    const GLenum format = gray ? GL_LUMINANCE_ALPHA : GL_RGBA;
    const int first = _sentRows;
    const Image& image = *_waitingImage;
    std::vector<std::uint8_t> pairs;
    // The image has four bytes a pixel even when grey, so the offset doesn't use `_bytesPerPixel`.
    const std::uint8_t* data = image.bytes().data() + bytesOf(_width, first, 4);
    if (gray) {
        pairs = grayAndAlpha(image, first, rows);
        data = pairs.data();
    }
    if (first == 0)
        applyParameters();
    // Rows of two bytes a pixel need not start on a multiple of four.
    glPixelStorei(GL_UNPACK_ALIGNMENT, gray ? 1 : 4);
    // OpenGL ES 2 requires the internal format to equal the format.
    const auto internalFormat = static_cast<GLint>(format);
    if (first == 0 && rows == _height) {
        glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, _width, _height, 0, format, GL_UNSIGNED_BYTE, data);
    } else {
        if (first == 0)
            glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, _width, _height, 0, format, GL_UNSIGNED_BYTE, nullptr);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, _width, rows, format, GL_UNSIGNED_BYTE, data);
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    _sentRows += rows;
    if (_sentRows == _height) {
        // Frees the copy in memory; its absence is what tells `isSent` and `handle` that nothing
        // is left.
        _waitingImage.reset();
        _sentRows = 0;
    }
}

} // namespace engine
