#include "engine/core/Options.h"
#include "engine/file/Files.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "support/ImageFiles.h"
#include "support/LogCapture.h"
#include "support/Pixels.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace test;

namespace {

std::string writeImage(const std::string& name, int side, Color fill = kWhite) {
    // writeFile() makes the file and gives its path; the picture then replaces the empty content.
    const std::string path = writeFile(name, "");
    EXPECT_TRUE(Image(side, side, fill).save(path));
    return path;
}

// Describes a sheet with one rotated frame. The rect gives the unturned size, so {{4,0},{8,4}}
// takes up 4 x 8 pixels and fits a picture of 8 x 8.
std::string sheetWith(const std::string& frameName, const std::string& rect) {
    return "<plist><dict><key>frames</key><dict><key>" + frameName + "</key><dict><key>frame</key><string>" + rect +
           "</string><key>offset</key><string>{-1.5, 2}</string><key>rotated</key><true/>"
           "<key>sourceSize</key><string>{10,12}</string></dict></dict></dict></plist>";
}

void expectOneLineNaming(LogCapture& log, const std::string& name) {
    // A failed assertion leaves this helper, not the calling test, whose loop goes on.
    ASSERT_EQ(log.lines.size(), 1u) << name;
    EXPECT_NE(log.lines[0].find(name), std::string::npos) << log.lines[0];
    log.lines.clear();
}

TEST(Image, FilesHoldStraightAlphaAndMemoryPremultiplied) {
    const Color halfRed{128, 0, 0, 128};
    // The file keeps straight red 255 with alpha 128; decoding multiplies it back to 128.
    const auto image = Image::decode(files().read(writeImage("half.png", 2, halfRed)).value());
    EXPECT_EQ(image.value().pixel(1, 1), halfRed);
    EXPECT_FALSE(image->isOpaque());
}

// As a download that was cut off: PNG's and WebP's decoders fail, but JPEG's would make up the rows that are missing.
TEST(Image, AFileCutShortDecodesToNothing) {
    const Image noise = noiseImage(64, 48);
    ASSERT_TRUE(noise.save(writeFile("noise.png", "")));
    ASSERT_TRUE(noise.save(writeFile("noise.jpg", "")));
    for (const char* name : {"noise.png", "noise.jpg", "fox_lock.webp"}) {
        const std::string bytes = files().read(name).value();
        ASSERT_TRUE(Image::decode(bytes)) << name;
        // Losing 40 bytes at the end counts as much as losing half.
        for (const std::size_t kept : {bytes.size() / 2, bytes.size() - 40})
            EXPECT_FALSE(Image::decode(bytes.substr(0, kept))) << name << " cut to " << kept;
    }
}

// A file of a few kilobytes that would decode to a quarter of a gigabyte.
TEST(TextureCache, ADownloadThatClaimsMorePixelsThanItMayHaveIsNotDecoded) {
    // Reaching the limit is allowed: fits.png has exactly 128 * 128 pixels, while bomb.png claims
    // 4096 times as many.
    options().largestDownloadedImagePixels = 128 * 128;
    writePngOfSize(files().writablePath() + "bomb.png", 8192, 8192);
    writeImage("fits.png", 128);
    files().addSearchPath(files().writablePath(), true);

    LogCapture log;
    EXPECT_EQ(Sprite::fromFile("bomb.png").get(), nullptr);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("bomb.png claims 8192 x 8192 pixels"), std::string::npos) << log.lines[0];
    std::vector<Texture*> loaded;
    // The other ways to load must refuse it too; the callback still comes, once and with null.
    textures().loadAsync("bomb.png", [&](Texture* texture) { loaded.push_back(texture); });
    textures().finishLoads();
    textures().loadTogether({"bomb.png"});
    {
        const TextureCache::Batch batch;
        textures().prefetch({"bomb.png"});
    }
    EXPECT_EQ(loaded, std::vector<Texture*>{nullptr});
    EXPECT_EQ(textures().find("bomb.png"), nullptr);
    EXPECT_EQ(Texture::totalBytes(), 0u);

    // What fits is loaded, and so is every shipped image, whatever its size.
    EXPECT_NE(textures().load("fits.png"), nullptr);
    EXPECT_GT(textures().load("4_6_pJigsaw.png")->width() * textures().load("4_6_pJigsaw.png")->height(), 128 * 128);
}

TEST(TextureCache, SharesATextureUntilNothingUsesIt) {
    constexpr Color kRed{255, 0, 0, 255};
    const std::string path = writeImage("a.png", 4, kRed);
    auto sprite = Sprite::fromFile("a.png");
    // A full path and a plain name lead to the same texture.
    EXPECT_EQ(textures().load(path), sprite->texture());
    EXPECT_EQ(sprite->shownImage(), "a.png");

    writeImage("a.png", 8, kRed);
    // Reloading changes the pixels inside the same object, so the pointer that the sprite holds
    // stays good.
    EXPECT_EQ(textures().reload("a.png"), sprite->texture());
    textures().removeUnused();
    EXPECT_EQ(textures().find("a.png"), sprite->texture());
    EXPECT_EQ(Texture::totalBytes(), 8u * 8 * 4);

    sprite.reset();
    textures().removeUnused();
    EXPECT_EQ(Texture::totalBytes(), 0u);
}

TEST(TextureCache, BadFilesGiveNullAndOneLine) {
    const std::string good = files().read(writeImage("good.png", 4)).value();
    writeFile("empty.png", "");
    writeFile("cut.png", good.substr(0, 40));
    writeFile("cut.jpg", "\xFF\xD8\xFF");
    writeFile("cut.webp", "RIFF");
    writeImage("wide.png", 1);
    // One pixel beyond the largest side. The small picture written before lets fullPath() find the
    // name.
    Image(Image::kMaxSide + 1, 1).save(files().fullPath("wide.png"));

    LogCapture log;
    for (const char* name : {"absent.png", "empty.png", "cut.png", "cut.jpg", "cut.webp", "wide.png"}) {
        EXPECT_EQ(Sprite::fromFile(name).get(), nullptr) << name;
        expectOneLineNaming(log, name);
    }
}

TEST(TextureCache, OptionsFindAStandInForAMissingPicture) {
    writeImage("blank.png", 1);
    writeImage("photo.webp", 2);
    options().emptyPicture = "blank.png";
    EXPECT_EQ(textures().load("photo.png")->name(), "blank.png");
    EXPECT_EQ(textures().load("(null).tiff"), nullptr);

    options().webpFallback = true;
    EXPECT_EQ(textures().load("photo.png")->width(), 2);
}

TEST(TextureCache, BackgroundLoadsCompleteLaterInOrderWithoutAStandIn) {
    writeImage("big.png", 512);
    writeImage("cached.png", 1);
    writeFile("damaged.png", "?");
    options().emptyPicture = "cached.png";
    textures().load("cached.png");

    std::vector<int> widths;
    for (const char* name : {"big.png", "cached.png", "absent.png", "damaged.png", "big.png"})
        textures().loadAsync(name, [&](Texture* texture) { widths.push_back(texture ? texture->width() : 0); });
    // Even the cached picture is not handed over within loadAsync().
    EXPECT_TRUE(widths.empty());
    textures().finishLoads();
    // Callbacks keep the order of the requests, however long a picture takes, and a failed one
    // gives null in spite of emptyPicture.
    EXPECT_EQ(widths, (std::vector{512, 1, 0, 0, 512}));
    EXPECT_NE(textures().find("big.png"), nullptr);
}

TEST(SpriteFrameCache, ASheetComesAndGoesWithoutTouchingAnothersFrames) {
    for (const std::string name : {"own", "guest"}) {
        writeImage(name + ".png", 8);
        writeFile(name + ".plist", sheetWith("star", "{{4,0},{8,4}}"));
        ASSERT_TRUE(spriteFrames().addSheet(name + ".plist"));
    }
    // Both sheets name a frame "star"; removing one must not take the other's.
    spriteFrames().removeSheet("guest.plist");
    const SpriteFrame* star = spriteFrames().find("star");
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->texture()->name(), "own.png");
    EXPECT_TRUE(star->isRotated());
    // The trimmed part is centred in the source size and moved by the offset: x = (10 - 8) / 2 -
    // 1.5 = -0.5, y = (12 - 4) / 2 + 2 = 6.
    EXPECT_TRUE(star->trimmedBounds() == Rect(-0.5f, 6, 8, 4));

    spriteFrames().removeSheet("own.plist");
    textures().removeUnused();
    EXPECT_EQ(spriteFrames().find("star"), nullptr);
    EXPECT_EQ(Texture::totalBytes(), 0u);
}

TEST(SpriteFrameCache, SheetsAddedTogetherAreThoseAddedOneByOneAndEachFaultGivesOneLine) {
    for (const std::string name : {"first", "second", "pictureless", "damaged"}) {
        writeFile(name + ".plist", sheetWith(name + "_star", "{{0,0},{4,2}}"));
        if (name == "damaged")
            writeFile(name + ".png", "?");
        else if (name != "pictureless")
            writeImage(name + ".png", name == "first" ? 4 : 8);
    }
    LogCapture log;
    // The repeated first sheet adds no log line, and the widths 4 and 8 show that neither sheet
    // got the other's picture.
    spriteFrames().addSheets({"first.plist", "second.plist", "pictureless.plist", "damaged.plist", "first.plist"});

    EXPECT_EQ(spriteFrames().find("first_star")->texture()->width(), 4);
    EXPECT_EQ(spriteFrames().find("second_star")->texture()->width(), 8);
    EXPECT_EQ(spriteFrames().find("pictureless_star"), nullptr);
    EXPECT_EQ(spriteFrames().find("damaged_star"), nullptr);
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[0].find("pictureless"), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[1].find("damaged"), std::string::npos) << log.lines[1];
}

TEST(SpriteFrameCache, FramesFromTextKeepTheirTextureUntilRemoved) {
    const std::string description = sheetWith("piece", "{{0,0},{1,1}}");
    // Nothing but the frame holds this texture afterwards; the text itself serves as the key for
    // removal.
    ASSERT_TRUE(spriteFrames().addSheetFromText(description, textureOf({"R"})));
    EXPECT_EQ(Sprite::fromFrameName("piece")->texture()->width(), 1);
    spriteFrames().removeSheetFromText(description);
    EXPECT_EQ(Texture::totalBytes(), 0u);
}

TEST(SpriteFrameCache, BadSheetsAddNothingAndGiveOneLine) {
    // One fault apiece: among them a size without a height, a turned frame that ends at x = 5 + 4
    // in a picture 8 wide, and a width that is no number.
    const std::pair<std::string, std::string> sheets[] = {
        {"garbled", "<plist><dict"},
        {"frameless", "<plist><dict/></plist>"},
        {"short", sheetWith("star", "{{0,0},{1}}")},
        {"outside", sheetWith("star", "{{5,0},{8,4}}")},
        {"absurd", sheetWith("star", "{{0,0},{nan,1}}")},
        {"pictureless", sheetWith("star", "{{0,0},{1,1}}")},
    };
    LogCapture log;
    for (const auto& [name, text] : sheets) {
        // The rest get a picture, so that the fault lies in the text alone.
        if (name != "pictureless")
            writeImage(name + ".png", 8);
        writeFile(name + ".plist", text);
        EXPECT_FALSE(spriteFrames().addSheet(name + ".plist"));
        expectOneLineNaming(log, name);
    }
    EXPECT_EQ(spriteFrames().find("star"), nullptr);
}

TEST(SpriteFrameCache, AnImageBecomesACachedFrameOnlyByOption) {
    writeImage("single.png", 3);
    const auto sprite = make<Sprite>();
    // Gives a frame without storing it, so the lookup by name below still fails.
    EXPECT_NE(spriteFrames().frameOrImage("single.png").get(), nullptr);
    EXPECT_FALSE(sprite->setFrameNamed("single.png"));

    options().imagesBecomeFrames = true;
    EXPECT_TRUE(sprite->setFrameNamed("single.png"));
    EXPECT_EQ(spriteFrames().find("single.png"), sprite->frame());
}

} // namespace
