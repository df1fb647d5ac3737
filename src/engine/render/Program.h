#pragma once

#include "engine/core/Geometry.h"

#include <map>
#include <string>
#include <string_view>

namespace engine {

/// The slots at which every program takes the members of a Vertex.
enum class Attribute : unsigned { Position, Color, TexCoord, Extra };

/// A pair of shader texts, linked on first use and kept for the life of the process.
class Program {
public:
    /// The texture times the vertex colour, for a program with a vertex stage of its own.
    static const std::string_view kTexturedFragmentStage;

    static Program& of(std::string_view vertexStage, std::string_view fragmentStage);
    /// The texture times the vertex colour.
    static Program& textured();
    /// The vertex colour alone.
    static Program& solid();
    /// Drops the pixels whose alpha is at most the uniform "u_threshold".
    static Program& alphaTested();

    Program(std::string vertexStage, std::string fragmentStage);

    /// Links the program if that is still to do, so it needs a graphics context, like all that follows.
    bool isValid();
    /// Makes it the current program, drawing a surface of that many points.
    void use(Size points);
    /// -1 when the program has no such uniform.
    int uniform(const std::string& name);

private:
    void link();

    std::string _vertexStage;
    std::string _fragmentStage;
    bool _linkTried = false;
    unsigned _handle = 0;
    Size _projectedSize{};
    std::map<std::string, int> _uniforms;
};

} // namespace engine
