#include "data/PieceCutting.h"

#include "data/CbCfg.h"
#include "engine/core/Text.h"
#include "engine/file/Files.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "framework/BuildSwitches.h"
#include "framework/GameConfig.h"
#include "framework/util/Nodes.h"
#include "framework/util/Sprites.h"
#include "framework/util/Text.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kReleaseDelay = 0.05f;

/// A sheet of piece masks, and the grid that they form on the picture.
struct MaskSheet {
    sJigsawPieceCfg grid;
    std::string name; ///< Without extension.
    std::string maskPrefix;
    std::string shadingPrefix;
    float pictureScale = 1;

    int pieceCount() const { return grid.cols * grid.rows; }
};

/// The picture that was cut last. A scene is built before the one that it replaces goes, and releases are delayed, so
/// the release of one picture may well come after the cut of the next.
struct LatestCut {
    std::string picture;
    std::vector<std::string> sheets;
    int users = 0;
} latestCut;

/// The images of the sheets that the latest cut used. Decoding them is most of what a cut costs, and every way into a
/// puzzle cuts again, so they outlive the release of their frames; a cut on other sheets lets them go.
std::vector<Ref<Texture>> keptSheetImages;

void keepSheetImages(const std::vector<std::string>& sheets) {
    std::vector<Ref<Texture>> images;
    for (const std::string& sheet : sheets)
        if (Texture* image = textures().find(sheet + ".png"))
            images.emplace_back(image);
    keptSheetImages = std::move(images);
}

const sJigsawPieceCfg& layoutOf(const jigsawLevelCfg& picture) {
    const bool known = picture.sizeType >= 0 && picture.sizeType < std::ssize(jigsawCfgArr);
    return jigsawCfgArr[known ? picture.sizeType : 0];
}

MaskSheet standardSheet(bool smallPieces) {
    const float scale = g_isUsePaintResource ? 0.5f : 1.0f;
    if (smallPieces) {
        return {{.prefix = "", .rows = 6, .cols = 4, .cellSize = {188, 168}, .offset = {2, 0}, .files = jigsawSmallVec},
                "pJigsawSmall",
                "_jigsaw_piece_small_",
                "_jigsaw_piece_LinearBurn_small_",
                scale};
    }
    return {{.prefix = "", .rows = 8, .cols = 6, .cellSize = {126, 126}, .offset = {}, .files = jigsawVec},
            "pJigsaw",
            "_jigsaw_piece_",
            "_jigsaw_piece_LinearBurn_",
            scale};
}

MaskSheet sheetOfLayout(const sJigsawPieceCfg& layout) {
    return {layout, layout.prefix + "pJigsaw", layout.prefix + "_jigsaw_piece_",
            layout.prefix + "_jigsaw_piece_LinearBurn_", g_bCfg->pictureScale};
}

SpriteFrame* findFrame(const std::string& prefix, int id) {
    return spriteFrames().find(prefix + std::to_string(id) + ".png");
}

/// A sprite that, drawn into a canvas, takes the same place in the canvas's texture as the frame has in its sheet.
Ref<Sprite> stampOf(const SpriteFrame& frame) {
    const auto stamp = make<Sprite>(frame.texture(), frame.rect());
    stamp->setBlend(Blend::off());
    stamp->setColor(frame.geometry().tint);
    // Sheets count their rows from the top, a canvas from the bottom.
    stamp->setPosition(frame.rect().center());
    stamp->setFlippedY(true);
    return stamp;
}

/// The part of the picture that lies under the mask of piece `id`, from the picture's bottom left.
Rect areaUnderMask(const sJigsawPieceCfg& grid, int id, const SpriteFrame& mask) {
    const int column = (id - 1) % grid.cols;
    const int rowFromBottom = (id - 1) / grid.cols;
    const Vec2 cellCenter{grid.cellSize.width * (column + 0.5f), grid.cellSize.height * (rowFromBottom + 0.5f)};
    const Size size = mask.rect().size;
    return {grid.offset + cellCenter + mask.offset() - size.center(), size};
}

Ref<Texture> drawPieces(const MaskSheet& sheet, const Texture& masks, Texture* picture) {
    const auto clip = make<ShaderState>(getJigsawClipProgram());
    clip->setTexture("u_texture", picture);
    const Size pictureSize = picture->size() * sheet.pictureScale;
    const auto uvOf = [&](float x, float y) { return Vec2{x / pictureSize.width, 1 - y / pictureSize.height}; };

    // Pieces are stamped side by side and nothing clips them, so the canvas needs no stencil.
    const auto canvas = make<RenderTexture>(masks.width(), masks.height(), false);
    // A new canvas is transparent black. Colours are premultiplied, so any other would shine through at the frames'
    // edges.
    canvas->begin();
    for (int id = 1; id <= sheet.pieceCount(); ++id) {
        if (const SpriteFrame* mask = findFrame(sheet.maskPrefix, id)) {
            const Rect area = areaUnderMask(sheet.grid, id, *mask);
            const Ref<Sprite> piece = stampOf(*mask);
            piece->setShaderState(clip);
            piece->setCornerValues(uvOf(area.minX(), area.maxY()), uvOf(area.maxX(), area.minY()), false, true, 0);
            canvas->drawNode(piece);
        }
    }
    for (int id = 1; id <= sheet.pieceCount(); ++id) {
        if (const SpriteFrame* shading = findFrame(sheet.shadingPrefix, id))
            canvas->drawNode(stampOf(*shading));
    }
    canvas->end();
    return canvas->texture();
}

std::string escapedForXml(std::string text) {
    string_replace_all(text, "&", "&amp;");
    string_replace_all(text, "<", "&lt;");
    return text;
}

/// The sheet's own description, with its frames renamed after the picture.
std::string describePieces(const MaskSheet& sheet, const std::string& framePrefix) {
    const auto key = [](const std::string& prefix, int id) {
        return formatText("<key>%s%d.png</key>", prefix.c_str(), id);
    };
    const std::string prefix = escapedForXml(framePrefix);
    std::string description = files().read(sheet.name + ".plist").value_or("");
    for (int id = 1; id <= sheet.pieceCount(); ++id) {
        string_replace_all(description, key(sheet.maskPrefix, id), key(prefix, id));
        string_replace_all(description, key(sheet.shadingPrefix, id), key(prefix + "_LinearBurn_", id));
    }
    return description;
}

void cut(jigsawLevelCfg& picture, const MaskSheet& sheet) {
    cachePlists(sheet.grid.files, false, "dealSplitJigsawPieces");
    keepSheetImages(sheet.grid.files);
    const Ref<Sprite> whole = getSpriteU(picture.picture);
    const Texture* masks = textures().load(sheet.name + ".png");
    picture.piecesPlist = whole && masks ? describePieces(sheet, picture.framePrefix) : "";
    if (picture.piecesPlist.empty())
        return;
    spriteFrames().addSheetFromText(picture.piecesPlist, drawPieces(sheet, *masks, whole->texture()));

    const int earlierUsers = latestCut.picture == picture.name ? latestCut.users : 0;
    latestCut = {picture.name, sheet.grid.files, earlierUsers + 1};
}

void release(const jigsawLevelCfg& picture) {
    const bool isLatest = latestCut.picture == picture.name && latestCut.users > 0;
    if (isLatest && --latestCut.users > 0)
        return;

    std::vector<std::string> sheets = layoutOf(picture).files;
    if (latestCut.users > 0)
        std::erase_if(sheets, [](const std::string& sheet) { return std::ranges::count(latestCut.sheets, sheet); });
    unCachePlists(sheets, false, "dealRleaseJigsawPieces");
    if (!picture.piecesPlist.empty())
        spriteFrames().removeSheetFromText(picture.piecesPlist);
    textures().remove(picture.picture);
    dumpTextureInfo(true);
}

} // namespace

Shader* getJigsawClipProgram() {
    // Never destroyed: the graphics context is gone by the time that statics are.
    static auto* const program = new Shader(files().readRequired("splitShader.vert").value_or(""),
                                            files().readRequired("splitShader.frag").value_or(""));
    return program;
}

void dealSplitJigsawPieces(jigsawLevelCfg& picture, Node*) {
    cut(picture, standardSheet(picture.smallPieces));
}

void dealSplitJigsawPieces1(jigsawLevelCfg& picture, Node*) {
    cut(picture, sheetOfLayout(layoutOf(picture)));
}

void dealRleaseJigsawPieces(jigsawLevelCfg picture) {
    scheduleOnce([picture = std::move(picture)] { release(picture); }, kReleaseDelay, "dealRleaseJigsawPieces");
}
