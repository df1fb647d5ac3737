#include "engine/scene/RenderTexture.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/TextLabel.h"
#include "support/Graphics.h"
#include "support/LogCapture.h"
#include "support/Pixels.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace test;

namespace {

/// Letters of one pixel: "r" is red, "g" green, and "b" blue and a row lower. "gr" is kerned apart.
void writeTinyFont() {
    imageOf({"RGB"}).save(writeFile("tiny.png", ""));
    writeFile("tiny.fnt", "common lineHeight=2 base=1\r\npage id=0 file=\"tiny.png\"\r\n"
                          "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=1\r\n"
                          "char id=114 x=0 y=0 width=1 height=1 xoffset=0 yoffset=0 xadvance=1\r\n"
                          "char id=103 x=1 y=0 width=1 height=1 xoffset=0 yoffset=0 xadvance=1\r\n"
                          "char id=98 x=2 y=0 width=1 height=1 xoffset=0 yoffset=1 xadvance=1\r\n"
                          "kerning first=103 second=114 amount=1\r\n");
}

Image pictureOf(Label* label) {
    startGraphics();
    label->setAnchor({0, 0});
    const auto canvas =
        make<RenderTexture>(static_cast<int>(label->size().width), static_cast<int>(label->size().height));
    canvas->begin();
    canvas->drawNode(label);
    canvas->end();
    return canvas->image();
}

int countNear(const Image& image, Color color, int fromX, int toX) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = fromX; x < toX; ++x)
            count += isNear(image.pixel(x, y), color, 40);
    }
    return count;
}

TEST(BitmapLabel, PlacesKernsWrapsAndAligns) {
    const struct {
        const char* text;
        Size box;
        TextAlign align;
        Sketch expected;
    } cases[] = {
        {"rgrb", {}, TextAlign::Left, {"RG.R.", "....B"}},
        {"r\xC3\xA9g", {}, TextAlign::Left, {"RG", ".."}},
        {"rrr\ng", {}, TextAlign::Center, {"RRR", "...", ".G.", "..."}},
        {"rr ggg", {4, 0}, TextAlign::Right, {"..RR", "....", ".GGG", "...."}},
        {"rrg", {2, 5}, TextAlign::Left, {"RR", "..", "G.", "..", ".."}},
    };
    writeTinyFont();
    for (const auto& [text, box, align, expected] : cases) {
        const auto label = make<BitmapLabel>("tiny.fnt", text);
        label->setBox(box);
        label->setAlign(align);
        EXPECT_EQ(sketchOf(pictureOf(label)), expected) << text;
    }
}

TEST(BitmapLabel, ABadFontIsLoggedAndLeavesTheLabelAsItWas) {
    writeTinyFont();
    writeFile("damaged.fnt", "page id=0 file=\"tiny.png\nchar id=");
    const auto label = make<BitmapLabel>("tiny.fnt", "rr");
    const LogCapture log;
    EXPECT_FALSE(label->setFont("absent.fnt"));
    EXPECT_FALSE(label->setFont("damaged.fnt"));
    EXPECT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(label->size().width, 2);
}

TEST(Label, TellsWhatItsLettersPaint) {
    writeTinyFont();
    const auto tiny = make<BitmapLabel>("tiny.fnt", "rr\nb");
    tiny->setBox({4, 0});
    tiny->setAlign(TextAlign::Right);
    EXPECT_EQ(tiny->inkedArea(), Rect(2, 0, 2, 4));
    const auto large = make<TextLabel>("Close", 30);
    EXPECT_GT(large->inkedArea().size.height, 15);
    EXPECT_TRUE(Rect({0, 0}, large->size()).contains(large->inkedArea().center()));
    EXPECT_TRUE(make<BitmapLabel>("tiny.fnt", "  ")->inkedArea().size.isEmpty());
    EXPECT_TRUE(make<TextLabel>(" \n ")->inkedArea().size.isEmpty());
}

TEST(TextLabel, SizeFollowsTheTextAndWrapsAtTheBox) {
    const auto label = make<TextLabel>("several short words", 20.f);
    const Size line = label->size();
    label->setFontSize(40);
    EXPECT_NEAR(label->size().width, 2 * line.width, 0.1);

    label->setBox({1.5f * line.width, 0});
    EXPECT_NEAR(label->size().height, 4 * line.height, 1);
    label->setBox({});
    label->setText("");
    EXPECT_TRUE(label->size().isEmpty());
}

TEST(TextLabel, ShrinksALongWordInsteadOfBreakingIt) {
    const auto label = make<TextLabel>("Datenschutzbestimmungen", 40.f);
    const Size natural = label->size();
    label->setBox({natural.width / 2, 0});
    EXPECT_GT(label->size().height, natural.height);
    label->setShrinksToFit(true);
    EXPECT_NEAR(label->size().height, natural.height / 2, natural.height * 0.02);
}

TEST(TextLabel, PaintsLettersAndOutlineWhereItIsAligned) {
    const auto label = make<TextLabel>("H", 60.f);
    label->setBox({200, 0});
    label->setAlign(TextAlign::Right);
    label->setTextColor(colorOf('R'));
    label->setOutline(colorOf('B'), 3);
    const Image picture = pictureOf(label);
    EXPECT_GT(countNear(picture, colorOf('R'), 140, 200), 200);
    EXPECT_GT(countNear(picture, colorOf('B'), 140, 200), 200);
    EXPECT_EQ(countNear(picture, kTransparent, 0, 140), 140 * picture.height());
}

TEST(TextLabel, UsesAFontFileAndFallsBackForWhatItLacks) {
    const auto widthOf = [](const char* text, const char* font) {
        return make<TextLabel>(text, 50.f, font)->size().width;
    };
    const float inNoto = widthOf("Picture", "Noto Sans");
    EXPECT_NE(widthOf("Picture", "ui.ttf"), inNoto);
    EXPECT_NEAR(widthOf("拼图", "ui.ttf"), 100, 1);

    writeFile("damaged.ttf", "no font");
    const LogCapture log;
    EXPECT_EQ(widthOf("Picture", "damaged.ttf"), inNoto);
    EXPECT_GT(widthOf("not UTF-8: \xFF", "damaged.ttf"), 0);
    EXPECT_EQ(log.lines.size(), 1u);
}

} // namespace
