/*
 * Ties shader texts to a linked program and keeps the textures and numbers that a material sends
 * to it. Setters change only the maps here, after flushing triangles that still need the old
 * values; apply sends them all once the program is in use.
 */
#include "engine/render/Shader.h"

#include "engine/render/Framebuffer.h"
#include "engine/render/Program.h"
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

namespace engine {

constinit const std::string_view Shader::kSpriteVertexStage = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_projection;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
void main() {
    gl_Position = u_projection * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
})";

Shader::Shader(std::string_view vertexStage, std::string_view fragmentStage)
    : _program(&Program::of(vertexStage, fragmentStage)) {}

Shader::~Shader() = default;

bool Shader::isValid() const {
    // The context is checked first, since asking the program may link it.
    return hasGraphicsContext() && _program->isValid();
}

ShaderState* Shader::sharedState() {
    // Made on first request. The state points to the program and not to the shader, so the two do
    // not keep each other alive.
    if (!_sharedState)
        _sharedState = make<ShaderState>(this);
    return _sharedState;
}

void ShaderState::setTexture(const std::string& uniform, Texture* texture) {
    // Setting the same texture again must not break up the batch.
    if (texture == this->texture(uniform))
        return;
    renderer().flushIfUsing(this);
    if (texture)
        _textures[uniform] = texture;
    else
        _textures.erase(uniform);
}

Texture* ShaderState::texture(const std::string& uniform) const {
    const auto bound = _textures.find(uniform);
    return bound != _textures.end() ? bound->second.get() : nullptr;
}

void ShaderState::set(const std::string& uniform, Value value) {
    renderer().flushIfUsing(this);
    _values[uniform] = value;
}

void ShaderState::settleTextures() const {
    for (const auto& [name, texture] : _textures)
        texture->settle();
}

void ShaderState::apply() const {
    // Unit 0 belongs to the node's own texture.
    GLint unit = 0;
    // Further textures take units 1, 2 and so on, in the order of their names.
    for (const auto& [name, texture] : _textures) {
        glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + ++unit));
        texture->bind();
        glUniform1i(_program->uniform(name), unit);
    }
    // Later binds go to the active unit, so unit 0 is made active again.
    glActiveTexture(GL_TEXTURE0);

    for (const auto& [name, value] : _values) {
        const auto send = value.components == 1 ? glUniform1fv : value.components == 2 ? glUniform2fv : glUniform4fv;
        send(_program->uniform(name), 1, value.numbers.data());
    }
}

} // namespace engine
