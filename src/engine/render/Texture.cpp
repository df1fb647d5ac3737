#include "engine/render/Texture.h"

#include "engine/render/Framebuffer.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <cstdint>
#include <vector>

namespace engine {

namespace {

std::size_t livingBytes = 0;

std::size_t bytesOf(int width, int height, int bytesPerPixel) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * static_cast<std::size_t>(bytesPerPixel);
}

/// Luminance and alpha of each pixel; premultiplied greys need nothing else.
std::vector<std::uint8_t> grayAndAlpha(const Image& image) {
    const auto rgba = image.bytes();
    std::vector<std::uint8_t> pairs(rgba.size() / 2);
    for (std::size_t pixel = 0; pixel < pairs.size() / 2; ++pixel) {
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
    if (_handle)
        glDeleteTextures(1, &_handle);
}

std::size_t Texture::totalBytes() {
    return livingBytes;
}

void Texture::resize(int width, int height, int bytesPerPixel) {
    livingBytes = livingBytes - bytesOf(_width, _height, _bytesPerPixel) + bytesOf(width, height, bytesPerPixel);
    _width = width;
    _height = height;
    _bytesPerPixel = bytesPerPixel;
}

void Texture::replace(Image image) {
    renderer().flushIfUsing(this);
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

void Texture::fill(Image image) {
    resize(image.width(), image.height(), image.isGray() ? 2 : 4);
    _opaque = image.isOpaque();
    _waitingImage = std::make_unique<Image>(std::move(image));
    if (hasGraphicsContext())
        upload();
}

unsigned Texture::handle() {
    settle();
    if (!_handle || _waitingImage)
        upload();
    return _handle;
}

void Texture::bind(Sampling sampling) {
    glBindTexture(GL_TEXTURE_2D, handle());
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
    applySampling();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (_waitingImage && _bytesPerPixel == 2) {
        const std::vector<std::uint8_t> pairs = grayAndAlpha(*_waitingImage);
        _waitingImage.reset();
        // Rows of two bytes a pixel need not start on a multiple of four.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE_ALPHA, _width, _height, 0, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE,
                     pairs.data());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        return;
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 _waitingImage ? _waitingImage->bytes().data() : nullptr);
    _waitingImage.reset();
}

} // namespace engine
