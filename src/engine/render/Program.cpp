/*
 * Compiles and links shader programs on first need, shares them by their source texts, and makes
 * them current with a projection for the surface's size. `of` only records the texts; the first
 * call of `isValid`, `use` or `uniform` links. A failure is logged once and leaves the handle 0,
 * after which `use` does nothing.
 */
#include "engine/render/Program.h"

#include "engine/core/Log.h"
#include "engine/render/Shader.h"

#include <GLES2/gl2.h>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/mat4x4.hpp>

#include <algorithm>
#include <array>

namespace engine {

namespace {

constexpr std::pair<Attribute, const char*> kAttributeNames[] = {
    {Attribute::Position, "a_position"},
    {Attribute::Color, "a_color"},
    {Attribute::TexCoord, "a_texCoord"},
    {Attribute::Extra, "a_extra"},
};

// A precision is only a lower bound. Half floats cannot address the texels of a large sheet, and a software
// rasteriser is slower with them.
constexpr std::string_view kPrecisionPreamble = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
#define lowp highp
#define mediump highp
#endif
precision mediump float;
precision mediump sampler2D;
#line 1
)";

constexpr std::string_view kTexturedStage = R"(
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_image;
void main() {
    gl_FragColor = v_fragmentColor * texture2D(u_image, v_texCoord);
})";

constexpr std::string_view kSolidStage = R"(
varying vec4 v_fragmentColor;
void main() {
    gl_FragColor = v_fragmentColor;
})";

// Discarded pixels leave the stencil buffer as it was, so only those whose alpha exceeds the
// threshold join the shape.
constexpr std::string_view kAlphaTestedStage = R"(
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_image;
uniform float u_threshold;
void main() {
    if (v_fragmentColor.a * texture2D(u_image, v_texCoord).a <= u_threshold)
        discard;
    gl_FragColor = vec4(1.0);
})";

void logFailure(GLuint handle, decltype(&glGetShaderInfoLog) readLog) {
    std::array<char, 512> message{};
    readLog(handle, static_cast<GLsizei>(message.size()), nullptr, message.data());
    std::ranges::replace(message, '\n', ' ');
    logError("a shader does not compile: %s", message.data());
}

bool attachStage(GLuint program, GLenum kind, const std::string& text) {
    const GLuint stage = glCreateShader(kind);
    const char* source = text.c_str();
    glShaderSource(stage, 1, &source, nullptr);
    glCompileShader(stage);
    GLint compiled = GL_FALSE;
    glGetShaderiv(stage, GL_COMPILE_STATUS, &compiled);
    if (compiled)
        glAttachShader(program, stage);
    else
        logFailure(stage, glGetShaderInfoLog);
    // An attached stage is only marked here and lives until its program goes; one that failed is
    // freed at once.
    glDeleteShader(stage);
    return compiled;
}

// GLSL demands that #version come before all other code, so a stage that has one gets no preamble
// and keeps its own precisions.
std::string withPrecision(const std::string& fragmentStage) {
    return fragmentStage.starts_with("#version") ? fragmentStage : std::string(kPrecisionPreamble) + fragmentStage;
}

} // namespace

constinit const std::string_view Program::kTexturedFragmentStage = kTexturedStage;

Program& Program::of(std::string_view vertexStage, std::string_view fragmentStage) {
    static auto* const programs = new std::map<std::pair<std::string, std::string>, Program>;
    const std::pair<std::string, std::string> texts(vertexStage, fragmentStage);
    // A program is built only for a new pair of texts. A map's entries do not move when others are
    // added, so the returned reference stays good.
    return programs->try_emplace(texts, texts.first, texts.second).first->second;
}

Program& Program::textured() {
    static Program& program = of(Shader::kSpriteVertexStage, kTexturedStage);
    return program;
}

Program& Program::solid() {
    static Program& program = of(Shader::kSpriteVertexStage, kSolidStage);
    return program;
}

Program& Program::alphaTested() {
    static Program& program = of(Shader::kSpriteVertexStage, kAlphaTestedStage);
    return program;
}

Program::Program(std::string vertexStage, std::string fragmentStage)
    : _vertexStage(std::move(vertexStage)), _fragmentStage(std::move(fragmentStage)) {}

bool Program::isValid() {
    if (!_linkTried)
        link();
    return _handle != 0;
}

void Program::link() {
    // The flag is set whatever the outcome, so a broken program is not compiled and logged again
    // on each use.
    _linkTried = true;
    const GLuint program = glCreateProgram();
    GLint linked = GL_FALSE;
    if (attachStage(program, GL_VERTEX_SHADER, _vertexStage) &&
        attachStage(program, GL_FRAGMENT_SHADER, withPrecision(_fragmentStage))) {
        // Locations must be bound before linking to take effect. Every program gets the same ones,
        // which lets Batch feed vertices without asking the program.
        for (const auto& [attribute, name] : kAttributeNames)
            glBindAttribLocation(program, static_cast<GLuint>(attribute), name);
        glLinkProgram(program);
        glGetProgramiv(program, GL_LINK_STATUS, &linked);
        if (!linked)
            logFailure(program, glGetProgramInfoLog);
    }
    if (linked)
        _handle = program;
    else
        glDeleteProgram(program);
}

void Program::use(Size points) {
    if (!isValid())
        return;
    glUseProgram(_handle);
    // A program keeps its uniforms while others are in use, so the matrix is sent only when the
    // size differs. For a width of 800, x 0, 400 and 800 map to -1, 0 and 1.
    if (points == _projectedSize)
        return;
    _projectedSize = points;
    const glm::mat4 projection = glm::ortho(0.f, points.width, 0.f, points.height);
    glUniformMatrix4fv(uniform("u_projection"), 1, GL_FALSE, &projection[0][0]);
}

// Each name is looked up once. A name the program lacks, or an invalid program, yields -1, which
// the glUniform calls ignore.
int Program::uniform(const std::string& name) {
    const auto [entry, isNew] = _uniforms.try_emplace(name, -1);
    if (isNew && isValid())
        entry->second = glGetUniformLocation(_handle, name.c_str());
    return entry->second;
}

} // namespace engine
