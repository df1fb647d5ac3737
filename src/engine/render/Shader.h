#pragma once

#include "engine/render/Texture.h"

#include <array>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class Program;
class ShaderState;

/// A GLSL ES 1.00 program. The renderer supplies, where the texts declare them:
///
///     attribute vec4 a_position;  // in world space
///     attribute vec4 a_color;     // premultiplied
///     attribute vec2 a_texCoord;
///     attribute vec4 a_extra;     // the corner value
///     uniform mat4 u_projection;
///     uniform sampler2D u_image;  // the node's own texture, premultiplied
///
/// A fragment stage runs at high precision wherever the device has it. Equal texts are compiled only once.
class Shader : public Object {
public:
    /// Hands on `v_fragmentColor` (vec4) and `v_texCoord` (vec2).
    static const std::string_view kSpriteVertexStage;

    Shader(std::string_view vertexStage, std::string_view fragmentStage);
    ~Shader() override;

    /// Texts that do not compile are logged once, and the default shader draws in their place.
    bool isValid() const;
    /// The one state for all nodes that need no values of their own; they are drawn together.
    ShaderState* sharedState();

private:
    friend class ShaderState;

    Program* _program;
    Ref<ShaderState> _sharedState;
};

/// A shader with values for its uniforms.
class ShaderState : public Object {
public:
    explicit ShaderState(Shader* shader) : _program(shader->_program) {}

    /// Binds a further sampler; the state holds the texture.
    void setTexture(const std::string& uniform, Texture* texture);
    Texture* texture(const std::string& uniform) const;
    void setFloat(const std::string& uniform, float value) { set(uniform, {1, {value, 0, 0, 0}}); }
    void setVec2(const std::string& uniform, Vec2 value) { set(uniform, {2, {value.x, value.y, 0, 0}}); }
    void setVec4(const std::string& uniform, std::array<float, 4> value) { set(uniform, {4, value}); }

    /// For the renderer: the program, and sending the values to it while it is in use.
    Program& program() const { return *_program; }
    void apply() const;
    /// Takes the pixels that its textures are still waiting for.
    void settleTextures() const;

private:
    struct Value {
        int components;
        std::array<float, 4> numbers;
    };

    void set(const std::string& uniform, Value value);

    Program* _program;
    std::map<std::string, Ref<Texture>> _textures;
    std::map<std::string, Value> _values;
};

} // namespace engine
