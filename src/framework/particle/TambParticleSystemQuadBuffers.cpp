// The device side of TambParticleSystemQuad: its vertex and index buffers, and drawing from them.
#include "framework/particle/TambParticleSystemQuad.h"

#include "engine/render/Batch.h"
#include "engine/render/Framebuffer.h"
#include "engine/render/Image.h"
#include "engine/render/Program.h"
#include "engine/render/Renderer.h"

#include <EGL/egl.h>
#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <array>
#include <cstddef>
#include <sstream>

using namespace engine;

namespace {

// Uploads pass the quads as raw bytes, and `feed` steps through them by `sizeof(Vertex)`, so
// padding inside a quad would misplace the corners behind it.
static_assert(sizeof(Quad) == 4 * sizeof(Vertex), "the vertex buffer holds the quads as they are");

// The quads are in the node's space, so the transform to the world is applied here rather than by the renderer.
constexpr std::string_view kVertexStage = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_projection;
uniform mat4 u_toWorld;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
void main() {
    gl_Position = u_projection * (u_toWorld * a_position);
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
})";

/// The vertex-array functions of the driver, which a GLES 2 context has only as an extension.
struct VertexArrays {
    // Each stays null when EGL finds no such function; `setupBuffers` takes the vertex-array path
    // only when all three are there.
    PFNGLGENVERTEXARRAYSOESPROC generate = nullptr;
    PFNGLBINDVERTEXARRAYOESPROC bind = nullptr;
    PFNGLDELETEVERTEXARRAYSOESPROC remove = nullptr;
};

const VertexArrays& vertexArrays() {
    static const VertexArrays functions{
        reinterpret_cast<PFNGLGENVERTEXARRAYSOESPROC>(eglGetProcAddress("glGenVertexArraysOES")),
        reinterpret_cast<PFNGLBINDVERTEXARRAYOESPROC>(eglGetProcAddress("glBindVertexArrayOES")),
        reinterpret_cast<PFNGLDELETEVERTEXARRAYSOESPROC>(eglGetProcAddress("glDeleteVertexArraysOES")),
    };
    return functions;
}

/// Whether the current context offers vertex-array objects. A function that EGL finds need not be offered.
bool sharesVertexArrays() {
    const auto* names = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    // Without a current context the driver gives null, read here as no extensions. Whole words are
    // compared, so a longer name that contains this one does not count.
    std::istringstream words(names ? names : "");
    bool offered = false;
    for (std::string word; !offered && words >> word;)
        offered = word == "GL_OES_vertex_array_object";
    const VertexArrays& functions = vertexArrays();
    return offered && functions.generate && functions.bind && functions.remove;
}

void feed(Attribute attribute, GLint components, GLenum type, size_t offset) {
    const auto slot = static_cast<GLuint>(attribute);
    glEnableVertexAttribArray(slot);
    // Colour bytes are normalised, so 255 reaches the shader as 1.0. The last argument is a byte
    // offset into the buffer bound to GL_ARRAY_BUFFER, not an address.
    glVertexAttribPointer(slot, components, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
}

// The vertex buffer must be bound beforehand, since each attribute remembers the buffer that is
// bound when it is set. The position has only x and y; OpenGL fills in z = 0 and w = 1, which lets
// the translation in `u_toWorld` take effect.
void feedVertices() {
    feed(Attribute::Position, 2, GL_FLOAT, offsetof(Vertex, position));
    feed(Attribute::Color, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    feed(Attribute::TexCoord, 2, GL_FLOAT, offsetof(Vertex, uv));
    feed(Attribute::Extra, 4, GL_FLOAT, offsetof(Vertex, extra));
}

/// Column by column, as OpenGL reads it.
std::array<float, 16> matrixOf(const Affine& transform) {
    const Affine& t = transform;
    // A point (x, y) becomes (a * x + c * y + tx, b * x + d * y + ty). With a = d = 2, b = c = 0,
    // tx = 10 and ty = 0, (3, 4) goes to (16, 8).
    return {t.a, t.b, 0, 0, t.c, t.d, 0, 0, 0, 0, 1, 0, t.tx, t.ty, 0, 1};
}

} // namespace

// The extension is asked for at each setup, as a new context may differ from the last. Without a
// context the choice falls to `setupVBO`, which then leaves all names at 0.
void TambParticleSystemQuad::setupBuffers() {
    if (batchNode())
        return;
    if (vertexArraysWanted && hasGraphicsContext() && sharesVertexArrays())
        setupVBOandVAO();
    else
        setupVBO();
}

void TambParticleSystemQuad::setupVBOandVAO() {
    freeBuffers();
    if (!hasGraphicsContext())
        return;
    vertexArrays().generate(1, &_device.vertexArray);
    vertexArrays().bind(_device.vertexArray);
    // The vertex array keeps the element buffer's binding and the layout of the vertex buffer.
    createBuffers();
    feedVertices();
    // Unbound first, so that later element-buffer bindings do not alter this vertex array. The
    // GL_ARRAY_BUFFER binding is not part of it and is released separately.
    vertexArrays().bind(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

// `vertexArray` stays 0 on this path, which tells `bindBuffers` to bind both buffers and set the
// attributes at each draw.
void TambParticleSystemQuad::setupVBO() {
    freeBuffers();
    if (!hasGraphicsContext())
        return;
    createBuffers();
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

// Fixes the size of the vertex store at that of `_quads`; `uploadQuads` only overwrites it, so a
// change in the number of quads needs a new setup. Both buffers are left bound for the caller to
// release.
void TambParticleSystemQuad::createBuffers() {
    GLuint names[2] = {};
    glGenBuffers(2, names);
    _device.vertices = names[0];
    _device.indices = names[1];
    glBindBuffer(GL_ARRAY_BUFFER, _device.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_quads.size() * sizeof(Quad)), _quads.data(),
                 GL_DYNAMIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _device.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(_indices.size() * sizeof(uint16_t)), _indices.data(),
                 GL_STATIC_DRAW);
}

void TambParticleSystemQuad::freeBuffers() {
    // The names are cleared before anything else, so a second call deletes nothing. Without a
    // context they are just forgotten.
    const DeviceBuffers former = std::exchange(_device, {});
    if (!former.vertices || !hasGraphicsContext())
        return;
    const GLuint buffers[] = {former.vertices, former.indices};
    glDeleteBuffers(2, buffers);
    if (former.vertexArray)
        vertexArrays().remove(1, &former.vertexArray);
}

void TambParticleSystemQuad::listenRendererRecreated(const Payload&) {
    // Clearing the names keeps the `freeBuffers` call inside the setup from deleting them: in the
    // new context the same numbers may belong to other objects.
    _device = {};
    setupBuffers();
}

void TambParticleSystemQuad::postStep() {
    // Makes up for a setup that found no graphics context. In a batch the names stay 0, and the
    // upload does nothing.
    if (!_device.vertices)
        setupBuffers();
    uploadQuads();
}

void TambParticleSystemQuad::uploadQuads() {
    if (!_device.vertices || !hasGraphicsContext())
        return;
    glBindBuffer(GL_ARRAY_BUFFER, _device.vertices);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(_quads.size() * sizeof(Quad)), _quads.data());
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void TambParticleSystemQuad::draw(Renderer& renderer, const Affine& toWorld) {
    if (batchNode() || _frames.empty() || _particleCount == 0)
        return;
    // The callback holds `renderer` and `toWorld` by reference, so it must run while both are
    // alive.
    renderer.drawCustom([&] { drawBuffers(renderer.surfacePoints(), toWorld); });
}

void TambParticleSystemQuad::drawBuffers(Size surfacePoints, const Affine& toWorld) {
    if (!_device.vertices) {
        setupBuffers();
        uploadQuads();
    }
    Program& program = Program::of(kVertexStage, Program::kTexturedFragmentStage);
    if (!_device.vertices || !program.isValid())
        return;

    // The program has to be in use before the matrix is set, because glUniform calls act on the
    // current program.
    program.use(surfacePoints);
    const std::array<float, 16> matrix = matrixOf(toWorld);
    glUniformMatrix4fv(program.uniform("u_toWorld"), 1, GL_FALSE, matrix.data());
    // One white pixel, shared by all systems, gives the shader something to sample when a system
    // has no texture.
    static const Ref<Texture> white = make<Texture>(Image(1, 1, kWhite));
    glActiveTexture(GL_TEXTURE0);
    (texture() ? texture() : white.get())->bind();
    applyBlend(_settings.blend);

    bindBuffers();
    // Six indices draw one quad, so 3 living particles take the first 18; their quads must
    // therefore lie at the front of the buffer. Being 16 bits wide, the indices reach at most
    // 65536 corners, or 16384 quads.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_particleCount) * 6, GL_UNSIGNED_SHORT, nullptr);
    // Releasing the vertex array also releases its element buffer. On the other path both buffers
    // are unbound by hand, lest later code that passes plain pointers have them read as offsets.
    if (_device.vertexArray) {
        vertexArrays().bind(0);
    } else {
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    }
}

void TambParticleSystemQuad::bindBuffers() const {
    if (_device.vertexArray) {
        vertexArrays().bind(_device.vertexArray);
        return;
    }
    glBindBuffer(GL_ARRAY_BUFFER, _device.vertices);
    feedVertices();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _device.indices);
}
