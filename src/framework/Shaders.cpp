/*
 * Builds the programs for grey, clip, linear burn and split shadow, and sets sprites up for the
 * last two. A program is compiled on first use and then kept. Grey and clip hand out a new state
 * per call, whereas burn and shadow use their program's shared state and pass each sprite's own
 * values through `setWindow`. For a tile, `updateSplitShadow` picks a mask by its neighbours, and
 * `dealTileSplitShadow` finds the part of that mask which belongs to the cell.
 */
#include "framework/Shaders.h"

#include "engine/file/Files.h"
#include "framework/util/Sprites.h"

#include <algorithm>
#include <array>

using namespace engine;

namespace {

constexpr const char* kCornerVertexFile = "splitShader.vert";

// Not the usual luminance weights: with more red, greyed wood stays light.
constexpr std::string_view kGreyStage = R"(
uniform sampler2D u_image;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;

void main() {
    vec4 color = v_fragmentColor * texture2D(u_image, v_texCoord);
    gl_FragColor = vec4(vec3(dot(color.rgb, vec3(0.7126, 0.0152, 0.2722))), color.a);
})";

// The colour is premultiplied anew by the mask's alpha, or it would still shine where the mask is clear.
constexpr std::string_view kClipStage = R"(
uniform sampler2D u_image;
uniform sampler2D u_texture;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;

void main() {
    vec4 color = texture2D(u_image, v_texCoord);
    float alpha = texture2D(u_texture, v_texCoord).a;
    gl_FragColor = v_fragmentColor * vec4(color.a > 0.0 ? color.rgb / color.a : vec3(0.0), 1.0) * alpha;
})";

// Each channel becomes plain + mask - 1, but not less than 0, so a white mask changes nothing.
// `v_normal1.z` and the mask's alpha blend the result in: 0.8 under a mask of 0.5 burns to 0.3,
// and at half strength with an opaque mask gives 0.55. Both colours are divided by their alpha
// first, because the sum only holds for colours that are not premultiplied.
constexpr std::string_view kLinearBurnStage = R"(
uniform sampler2D u_image;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
varying vec4 v_normal1;

vec3 straight(vec4 color) {
    return color.a > 0.0 ? color.rgb / color.a : vec3(0.0);
}

void main() {
    vec4 source = texture2D(u_image, v_texCoord);
    vec4 mask = texture2D(u_image, v_normal1.xy);
    vec3 plain = straight(source);
    vec3 burnt = max(plain - (1.0 - straight(mask)), 0.0);
    gl_FragColor = v_fragmentColor * vec4(mix(plain, burnt, mask.a * v_normal1.z), 1.0) * source.a;
})";

// `byColumn` holds the x shift for columns 0 to 7, `byRow` the y shift for rows -2 to 9, so row 0
// is the third entry.
struct ShadowOffsets {
    std::array<int, 8> byColumn;
    std::array<int, 12> byRow;
};

/// The offered shapes reach two rows above and below the board.
constexpr int kFirstShadowRow = -2;
constexpr ShadowOffsets kLargeOffsets{{-16, -11, -6, -2, 2, 7, 11, 15},
                                      {22, 18, 13, 9, 5, 2, -2, -5, -9, -13, -18, -22}};
constexpr ShadowOffsets kNormalOffsets{{-8, -5, -1, 2, -2, 1, 5, 8}, {16, 12, 8, 4, 1, -2, 2, -3, -6, -10, -14, -18}};
/// The last column of the board's left half, and the last row of its upper half.
constexpr int kLastOfFirstHalf = 3;

// The index loses its fraction and is then clamped, so 3.7 reads entry 3, and 14 in a table of 12
// reads entry 11.
template <size_t N>
int nearestEntry(const std::array<int, N>& table, float index) {
    return table[static_cast<size_t>(std::clamp(static_cast<int>(index), 0, static_cast<int>(N) - 1))];
}

// A file that cannot be read yields an empty stage.
std::string readStage(const char* file) {
    return files().readRequired(file).value_or("");
}

/// Programs are never freed, since the graphics context is gone by the time that statics are destroyed.
Shader* compile(std::string_view vertexStage, std::string_view fragmentStage) {
    return new Shader(vertexStage, fragmentStage);
}

/// Hands the shader `window`, given in pixels of `texture`.
void setWindow(Sprite& sprite, const Texture& texture, Rect window, bool mirrorX, bool mirrorY, float value) {
    // The corners are fractions of the texture: a window from 50 to 150 in a width of 200 runs
    // from 0.25 to 0.75.
    const Size size = texture.size();
    sprite.setCornerValues({window.minX() / size.width, window.minY() / size.height},
                           {window.maxX() / size.width, window.maxY() / size.height}, mirrorX, mirrorY, value);
}

const char* shadowMask(bool horizontal, bool vertical, bool diagonal) {
    // The diagonal neighbour counts only when both sides are joined. With one side joined the
    // names run crosswise: a vertical neighbour alone takes "mask_hor.png", a horizontal one
    // "mask_ver.png".
    if (horizontal && vertical)
        return diagonal ? "mask_all.png" : "mask_ver_hor.png";
    if (vertical)
        return "mask_hor.png";
    return horizontal ? "mask_ver.png" : "mask_white.png";
}

} // namespace

Ref<ShaderState> createGreyGLProgramState() {
    static Shader* const program = compile(Shader::kSpriteVertexStage, kGreyStage);
    return make<ShaderState>(program);
}

Ref<ShaderState> createClipGLProgramState(const std::string& maskImage) {
    static Shader* const program = compile(Shader::kSpriteVertexStage, kClipStage);
    auto state = make<ShaderState>(program);
    // The frame's whole texture is bound, not its rectangle, and the shader reads it at the
    // sprite's own coordinates.
    if (const Ref<SpriteFrame> mask = getSpriteFrameU(maskImage))
        state->setTexture("u_texture", mask->texture());
    return state;
}

Shader* getLinearBurnProgram() {
    static Shader* const program = compile(readStage(kCornerVertexFile), kLinearBurnStage);
    return program;
}

void dealSpriteLinearBurn(Sprite* sprite, const std::string& maskFrame, float strength) {
    const Ref<SpriteFrame> mask = getSpriteFrameU(maskFrame);
    if (!sprite || !mask)
        return;
    // The shader reads the mask from the sprite's own image, so the window is only right when
    // `maskFrame` lies in that texture. The strength goes into the corners, since a value set on
    // the shared state would reach every sprite that uses it.
    sprite->setShaderState(getLinearBurnProgram()->sharedState());
    setWindow(*sprite, *mask->texture(), mask->rect(), false, false, strength);
}

Shader* getSplitShadowProgram(int slot) {
    constexpr std::array kFragmentFiles{"splitShaderNormal.frag", "splitShaderNormal2.frag"};
    static std::array<Shader*, kFragmentFiles.size()> programs{};
    // Any slot other than 0 counts as 1.
    const size_t index = slot == 0 ? 0 : 1;
    if (!programs[index])
        programs[index] = compile(readStage(kCornerVertexFile), readStage(kFragmentFiles[index]));
    return programs[index];
}

Vec2 getSplitShdaowOffset(Vec2 cell, bool large) {
    const ShadowOffsets& offsets = large ? kLargeOffsets : kNormalOffsets;
    // Cell (3, 0) on the normal board reads column entry 3 and row entry 2, which gives (2, 8).
    return {nearestEntry(offsets.byColumn, cell.x), nearestEntry(offsets.byRow, cell.y - kFirstShadowRow)};
}

Vec2 getSplitShdaowOffset_yinfu(Vec2 cell) {
    return getSplitShdaowOffset(cell, true);
}

void dealTileSplitShadow(Sprite* sprite, const std::string& tileFrame, Vec2 cell, const std::string& maskFrame,
                         bool mirrorX, bool mirrorY, int style) {
    const Ref<SpriteFrame> tile = getSpriteFrameU(tileFrame);
    const Ref<SpriteFrame> mask = getSpriteFrameU(maskFrame);
    if (!sprite || !tile || !mask)
        return;

    // Offsets count upwards, and the rows of a texture downwards.
    const Vec2 shift = tile->offset() - mask->offset() - getSplitShdaowOffset(cell, false);
    // At cell (0, 0), with both frame offsets zero, the shadow offset is (-8, 8) and the shift (8,
    // -8). The window then moves 8 pixels right and 8 down in the texture, or left under `mirrorX`
    // and up under `mirrorY`.
    const Vec2 centre = mask->rect().center() + Vec2{mirrorX ? -shift.x : shift.x, mirrorY ? shift.y : -shift.y};
    const Size size = tile->rect().size;
    sprite->setShaderState(getSplitShadowProgram(0)->sharedState());
    setWindow(*sprite, *mask->texture(), {centre - size.center(), size}, mirrorX, mirrorY, static_cast<float>(style));
}

void updateSplitShadow(Sprite* sprite, const std::string& tileFrame, Vec2 cell, const NeighbourTest& isJoined,
                       int style) {
    // Columns 0 to 3 are the left half and rows up to 3 the upper one. The mask is mirrored in the
    // right and lower halves, so one set of masks serves all four quarters.
    const bool rightHalf = cell.x > kLastOfFirstHalf;
    const bool lowerHalf = cell.y > kLastOfFirstHalf;
    // Indexed by lower half, then right half. Cell (5, 1) is upper right, so it asks about its
    // left, lower and lower-left neighbours.
    const eDir towardsMiddle[2][2] = {{kDirDownRight, kDirDownLeft}, {kDirUpRight, kDirUpLeft}};

    const bool horizontal = isJoined(cell, rightHalf ? kDirLeft : kDirRight);
    const bool vertical = isJoined(cell, lowerHalf ? kDirUp : kDirDown);
    const bool diagonal = isJoined(cell, towardsMiddle[lowerHalf][rightHalf]);
    dealTileSplitShadow(sprite, tileFrame, cell, shadowMask(horizontal, vertical, diagonal), rightHalf, lowerHalf,
                        style);
}
