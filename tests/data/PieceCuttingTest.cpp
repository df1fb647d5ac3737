/*
 * Cuts a painted picture into jigsaw pieces and checks the frames and textures that the cut leaves
 * in the shared caches. The fixture completes the layouts and paints the picture; a test then
 * makes a record, cuts it, and looks its pieces up by the record's frame prefix. Laying the pieces
 * back on their grid shows whether the cut is exact. The later tests follow what a release frees,
 * which depends on the other cuts still in use.
 */
#include "data/PieceCutting.h"
#include "data/CbCfg.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "framework/GameConfig.h"
#include "support/Frames.h"
#include "support/Graphics.h"
#include "support/Printers.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr int kWidth = 756;
constexpr int kHeight = 1008;

/// Differs from pixel to pixel, so that a piece which is one pixel off shows.
Color paint(int x, int y) {
    // Red moves by 37 and green by 41 between neighbours, modulo 256, so a shift of one pixel is
    // far above the tolerance of wrongPixels. Red repeats every 256 columns; blue tells those
    // apart. At the last pixel (755, 1007) blue is 15 * 16 + 15 = 255, so it fills its byte
    // without running into green.
    return Color::hex((x * 37 % 256) << 16 | (y * 41 % 256) << 8 | (x / 50 * 16 + y / 64));
}

class PieceCutting : public testing::Test {
protected:
    PieceCutting() {
        test::startGraphics();
        completeJigsawLayouts();
        g_bCfg = CbCfg::instance();
        Image image(kWidth, kHeight);
        for (int index = 0; index < kWidth * kHeight; ++index)
            image.setPixel(index % kWidth, index / kWidth, paint(index % kWidth, index / kWidth));
        image.save(test::writeFile("whole.png", ""));
    }

    static jigsawLevelCfg record(const std::string& name) {
        jigsawLevelCfg picture;
        picture.name = name;
        picture.framePrefix = name + "_";
        picture.picture = "whole.png";
        return picture;
    }

    static SpriteFrame* frame(const std::string& prefix, int id) {
        return spriteFrames().find(prefix + std::to_string(id) + ".png");
    }

    /// Lays every piece on its home cell, and counts the pixels of the grid that differ from the picture.
    static int wrongPixels(const jigsawLevelCfg& picture, const sJigsawPieceCfg& grid) {
        const auto canvas = make<RenderTexture>(kWidth, kHeight);
        // A gap between pieces stays transparent and so shows up in the comparison.
        canvas->begin(ColorF::from(kTransparent));
        for (int index = 0; index < grid.cols * grid.rows; ++index) {
            // Pieces are numbered from 1 and run row by row. With 6 columns, index 7 is piece 8,
            // in column 1 of row 1, placed one and a half cells from the grid's corner each way.
            const auto piece = make<Sprite>(frame(picture.framePrefix, index + 1));
            piece->setPosition(grid.offset + Vec2((index % grid.cols + 0.5) * grid.cellSize.width,
                                                  (index / grid.cols + 0.5) * grid.cellSize.height));
            canvas->drawNode(piece);
        }
        canvas->end();

        const Image image = canvas->image();
        int wrong = 0;
        for (int y = 0; y < kHeight; ++y) {
            // The columns left and right of the grid hold no cells, so they are not compared.
            for (int x = grid.offset.x; x < kWidth - grid.offset.x; ++x) {
                const Color a = image.pixel(x, y), b = paint(x, y);
                wrong += std::max({abs(a.r - b.r), abs(a.g - b.g), abs(a.b - b.b), abs(a.a - b.a)}) > 2;
            }
        }
        return wrong;
    }

    static std::size_t sheetImageBytes(const std::vector<std::string>& sheets) {
        std::size_t bytes = 0;
        for (const std::string& sheet : sheets)
            if (const Texture* image = textures().find(sheet + ".png"))
                bytes += static_cast<std::size_t>(image->width()) * image->height() * 4;
        return bytes;
    }

    static void release(const jigsawLevelCfg& picture) {
        dealRleaseJigsawPieces(picture);
        // Running on for a moment lets anything the release puts off happen before the caller
        // checks the caches.
        test::runFor(0.1);
    }
};

} // namespace

TEST_F(PieceCutting, ThePiecesPutBackTogetherAreThePicture) {
    // The name becomes part of each frame name, and its ampersand is a character that the XML of a
    // sheet cannot hold unescaped.
    jigsawLevelCfg picture = record("cats & dogs");
    dealSplitJigsawPieces(picture);
    EXPECT_EQ(wrongPixels(picture, jigsawCfgArr[0]), 0);

    jigsawLevelCfg small = record("small");
    small.smallPieces = true;
    dealSplitJigsawPieces(small);
    EXPECT_EQ(wrongPixels(small, jigsawCfgArr[1]), 0);
    EXPECT_EQ(frame("small_", 25), nullptr);
}

TEST_F(PieceCutting, EverySizeFitsTogetherAndHasAllItsLayers) {
    for (int sizeType = 0; sizeType < 4; ++sizeType) {
        const sJigsawPieceCfg& grid = jigsawCfgArr[sizeType];
        jigsawLevelCfg picture = record("size" + std::to_string(sizeType));
        picture.sizeType = sizeType;
        dealSplitJigsawPieces1(picture);
        EXPECT_EQ(wrongPixels(picture, grid), 0) << sizeType;

        for (int id = 1; id <= grid.cols * grid.rows; ++id) {
            // The shading is laid over the piece corner to corner, from the same texture.
            const SpriteFrame* piece = frame(picture.framePrefix, id);
            // The prefix already ends in an underscore, so the shading of piece 1 is
            // "size0__LinearBurn_1.png", with two.
            const SpriteFrame* shading = frame(picture.framePrefix + "_LinearBurn_", id);
            ASSERT_TRUE(piece && shading);
            EXPECT_EQ(shading->texture(), piece->texture());
            EXPECT_EQ(shading->trimmedBounds(), piece->trimmedBounds());
            for (const char* layer : {"light", "light1", "line", "shadow_up", "shadow_down"})
                EXPECT_TRUE(frame(grid.prefix + "piece_" + layer + "_", id)) << layer << id;
        }
    }
}

TEST_F(PieceCutting, AMissingPictureGivesNoPieces) {
    jigsawLevelCfg picture = record("lost");
    picture.picture = "nowhere.png";
    dealSplitJigsawPieces(picture);
    EXPECT_EQ(picture.piecesPlist, "");
    EXPECT_EQ(frame("lost_", 1), nullptr);
}

TEST_F(PieceCutting, AReleaseFreesEverythingThatNoNewerCutNeeds) {
    const std::size_t bytesBefore = Texture::totalBytes();
    // secondAgain is copied before any cut, so it stands for a separate cut of the same picture,
    // with the same frame names.
    jigsawLevelCfg first = record("first"), second = record("second"), secondAgain = second;
    dealSplitJigsawPieces(first);
    dealSplitJigsawPieces(second);
    release(first);
    EXPECT_FALSE(frame("first_", 1));
    EXPECT_TRUE(frame("piece_line_", 1));

    dealSplitJigsawPieces(secondAgain);
    // The older record is released while the newer one still uses the same frame names, which must
    // therefore stay.
    release(second);
    EXPECT_TRUE(frame("second_", 1));

    release(secondAgain);
    EXPECT_FALSE(frame("second_", 1));
    // Only the sheets' images stay, for the next cut. The renderer may keep a plain white pixel.
    EXPECT_LE(Texture::totalBytes(), bytesBefore + sheetImageBytes(jigsawVec) + 64);
}

TEST_F(PieceCutting, TheSheetsOutliveTheirFramesUntilACutOnOtherSheets) {
    jigsawLevelCfg first = record("first");
    dealSplitJigsawPieces(first);
    release(first);
    EXPECT_FALSE(frame("piece_line_", 1));
    const Texture* masks = textures().find("pJigsaw.png");
    ASSERT_TRUE(masks);

    jigsawLevelCfg again = record("again");
    dealSplitJigsawPieces(again);
    // The same pointer means that the masks were reused, not loaded anew.
    EXPECT_EQ(textures().find("pJigsaw.png"), masks);
    EXPECT_EQ(wrongPixels(again, jigsawCfgArr[0]), 0);
    release(again);

    jigsawLevelCfg small = record("small");
    small.smallPieces = true;
    dealSplitJigsawPieces(small);
    release(small);
    EXPECT_FALSE(textures().find("pJigsaw.png"));
    EXPECT_TRUE(textures().find("pJigsawSmall.png"));
}
