/*
 * Makes sprites from parts of a picture and gives them the look of tiles through one shared
 * shader.
 */
#include "pushpPuzzle/PictureCuts.h"

#include "engine/file/Files.h"
#include "engine/render/SpriteFrameCache.h"
#include "framework/util/Sprites.h"

using namespace engine;

Ref<Sprite> cutFromImage(const std::string& image, Rect part) {
    const Ref<SpriteFrame> whole = getSpriteFrameU(image);
    if (!whole)
        return make<Sprite>();
    // Added only when missing, so a frame already cached under this name is not replaced.
    if (!spriteFrames().find(image))
        spriteFrames().add(image, whole);
    return make<Sprite>(whole->texture(), part);
}

void shapeAsTileFace(Sprite& sprite) {
    // Never destroyed: the graphics context is gone by the time that statics are.
    static auto* const program = new Shader(files().readRequired("splitShader.vert").value_or(""),
                                            files().readRequired("tileFace.frag").value_or(""));
    sprite.setShaderState(program->sharedState());
    // The corners run from -1 to 1 on every sprite, whichever part of the picture it shows.
    sprite.setCornerValues({-1, -1}, {1, 1}, false, false, 0);
}
