/*
 * Wraps an OpenGL framebuffer that draws into a texture, and reads its pixels back into an image.
 * Creating and reading each bind the framebuffer briefly and then restore the binding found
 * before, so neither changes where the caller draws.
 */
#include "engine/render/Framebuffer.h"

#include "engine/core/Log.h"
#include "engine/render/Image.h"

#include <GLES2/gl2.h>

namespace engine {

// glGetString returns null when no context is current on the calling thread.
bool hasGraphicsContext() {
    return glGetString(GL_VERSION) != nullptr;
}

Framebuffer::Framebuffer(Ref<Texture> texture, bool withStencil) : _texture(std::move(texture)) {
    // OpenGL ES 2 takes only attachments of equal size, so the stencil buffer copies the
    // texture's.
    if (withStencil) {
        glGenRenderbuffers(1, &_stencil);
        glBindRenderbuffer(GL_RENDERBUFFER, _stencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, _texture->width(), _texture->height());
    }

    const GLuint before = bound();
    glGenFramebuffers(1, &_handle);
    glBindFramebuffer(GL_FRAMEBUFFER, _handle);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture->handle(), 0);
    if (_stencil)
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _stencil);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        logError("cannot draw into a texture of %d x %d", _texture->width(), _texture->height());
    glBindFramebuffer(GL_FRAMEBUFFER, before);
}

Framebuffer::~Framebuffer() {
    glDeleteFramebuffers(1, &_handle);
    if (_stencil)
        glDeleteRenderbuffers(1, &_stencil);
}

Image Framebuffer::read() const {
    Image image(_texture->width(), _texture->height());
    const GLuint before = bound();
    glBindFramebuffer(GL_FRAMEBUFFER, _handle);
    glReadPixels(0, 0, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.bytes().data());
    glBindFramebuffer(GL_FRAMEBUFFER, before);
    // glReadPixels delivers the bottom row first, while an image keeps its top row first.
    image.flipVertically();
    return image;
}

unsigned Framebuffer::bound() {
    GLint handle = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &handle);
    return static_cast<unsigned>(handle);
}

} // namespace engine
