/*
 * Turns the words of a layout line into settings on a node. `applyProperties` picks a reader by
 * the node's class and then applies geometry and appearance. The readers take the words they know
 * out of one shared `Properties`, so that what stays behind can be reported as unknown. The order
 * matters: the settings of the kind come before geometry, whose fitting step measures the node.
 * The title of a button goes through the same path again, as a label built from some of the
 * button's words.
 */
#include "engine/layout/LayoutFile.h"

#include "engine/file/Files.h"
#include "engine/file/Path.h"
#include "engine/scene/NinePatch.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/TextLabel.h"
#include "engine/widget/ControlButton.h"

#include <algorithm>

namespace engine {
namespace {

using format::Properties;
using format::Surroundings;
using format::Value;

constexpr const char* kUsualFont = "ui.ttf";
constexpr float kLargestFontSize = 512;
constexpr float kWidestOutline = 64;

// Both ends are allowed. The comparisons would let NaN through, but `number` has already refused
// it.
float readWithin(const Value& value, float least, float greatest) {
    const float number = value.number();
    if (number < least || number > greatest)
        value.fail("out of range");
    return number;
}

// A side that comes out negative becomes 0: "100%-200,50" in a parent 150 wide gives -50 for the
// width, hence 0 by 50.
Size readSize(const Value& value, const Surroundings& around) {
    const Vec2 sides = value.lengths(around);
    return {std::max(sides.x, 0.f), std::max(sides.y, 0.f)};
}

Insets readInsets(const Value& value) {
    // A single number stands for all four sides, so "8" means the same as "8,8,8,8". With a comma
    // there must be exactly four.
    const auto sides = value.text.find(',') == std::string::npos ? std::vector(4, value) : value.items(4);
    return {sides[0].number(), sides[1].number(), sides[2].number(), sides[3].number()};
}

// Without a `font` word the usual font file is used when it exists, else a font by name.
Ref<Label> makeTextLabel(const std::optional<Value>& font, Properties& properties, const LayoutFile& file) {
    std::string fontName = font ? file.locate(*font) : files().exists(kUsualFont) ? kUsualFont : "Noto Sans";
    // The flag is taken before the extension is looked at, so `bold` counts as known even beside a
    // font file, where it changes nothing.
    if (properties.takeFlag("bold") && path::extension(fontName).empty())
        fontName += " Bold";
    const auto size = properties.take("fontSize");
    const auto label =
        make<TextLabel>("", size ? readWithin(*size, 1, kLargestFontSize) : TextLabel::kDefaultFontSize, fontName);

    // `outline` and `shadow` are kept beyond their own blocks because either of them decides who
    // reads `color`. Without both, `color` stays in `properties` and `applyAppearance` makes it
    // the node's tint.
    const auto outline = properties.take("outline");
    if (outline) {
        const auto parts = outline->items(2);
        label->setOutline(parts[0].color(), readWithin(parts[1], 0, kWidestOutline));
    }
    const auto shadow = properties.take("shadow");
    if (shadow) {
        const auto parts = shadow->items(3);
        label->setShadow(parts[0].color(), {readWithin(parts[1], -kWidestOutline, kWidestOutline),
                                            readWithin(parts[2], -kWidestOutline, kWidestOutline)});
    }
    // A tint would colour the outline and the shadow as well.
    if (const auto color = outline || shadow ? properties.take("color") : std::nullopt)
        label->setTextColor(color->color());
    return label;
}

void applyToSprite(Sprite& sprite, Properties& properties) {
    if (const auto flip = properties.take("flip")) {
        const auto [x, y] =
            flip->choice<std::pair<bool, bool>>({{"x", {true, false}}, {"y", {false, true}}, {"xy", {true, true}}});
        sprite.setFlippedX(x);
        sprite.setFlippedY(y);
    }
    if (const auto blend = properties.take("blend"))
        sprite.setBlend(blend->blend());
    // On a sprite that is no `NinePatch`, `insets` is not taken and so remains among the unknown
    // properties.
    if (auto* panel = dynamic_cast<NinePatch*>(&sprite))
        if (const auto insets = properties.take("insets"))
            panel->setInsets(readInsets(*insets));
}

void applyToLabel(Label& label, Properties& properties, const Surroundings& around) {
    if (const auto align = properties.take("align"))
        label.setAlign(align->choice<TextAlign>(
            {{"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}}));
    if (const auto align = properties.take("valign"))
        label.setVerticalAlign(align->choice<VerticalAlign>(
            {{"top", VerticalAlign::Top}, {"center", VerticalAlign::Center}, {"bottom", VerticalAlign::Bottom}}));
    if (const auto box = properties.take("box"))
        label.setBox(readSize(*box, around));
    if (const auto squeeze = properties.take("squeeze"))
        label.setShrinksToFit(squeeze->flag());
}

// Builds a new title label from the button's words and hands it over. The words are collected
// under the keys that `makeLabel` and `applyProperties` expect of a label, so both kinds of text
// share one reading.
void applyTitle(ControlButton& button, Properties& properties, const LayoutFile& file) {
    std::vector<format::Word> look;
    for (const char* key : {"font", "fontSize", "bold", "outline", "shadow"})
        if (const auto value = properties.take(key))
            look.push_back({key, *value});
    // Renamed on the way: the label sees it as `color`, while a `color` on the button itself stays
    // behind and tints the button.
    if (const auto color = properties.take("titleColor"))
        look.push_back({"color", *color});
    const auto title = properties.take("title");
    const auto offset = properties.take("titleOffset");
    // With no word about the title, the button keeps the title label it has.
    if (!title && !offset && look.empty())
        return;

    Properties labelProperties(look);
    const Ref<Label> label = makeLabel(labelProperties, file);
    // Empty surroundings will do, because none of the words collected above is a length with
    // shares of a parent or screen.
    applyProperties(*label, labelProperties, {}, file);
    // Catches words that the chosen kind of label has no use for, such as `outline` next to a
    // ".fnt" font.
    labelProperties.expectAllTaken();
    // Words about the look alone restyle the text that the button already shows.
    label->setText(title ? title->text : button.title());
    button.setTitleLabel(label, offset ? offset->pair() : Vec2());
}

void applyToButton(ControlButton& button, Properties& properties, const LayoutFile& file) {
    if (const auto image = properties.take("pressed"))
        button.setImage(ControlState::Highlighted, file.frame(*image));
    if (const auto image = properties.take("disabled"))
        button.setImage(ControlState::Disabled, file.frame(*image));
    if (const auto insets = properties.take("insets"))
        button.setInsets(readInsets(*insets));
    if (const auto zoom = properties.take("pressZoom"))
        button.setPressZoom(zoom->number());
    if (const auto enabled = properties.take("enabled"))
        button.setEnabled(enabled->flag());
    if (const auto swallow = properties.take("swallow"))
        button.setSwallowsTouches(swallow->flag());
    applyTitle(button, properties, file);
}

void applyToSkeleton(Skeleton& skeleton, Properties& properties) {
    // `play` is queued before `loop` whatever their order on the line, so `loop=idle play=land`
    // queues "land" unlooped and then "idle" looped.
    for (const bool loop : {false, true}) {
        const auto animation = properties.take(loop ? "loop" : "play");
        if (!animation)
            continue;
        if (!skeleton.hasAnimation(animation->text))
            animation->fail("the skeleton has no such animation");
        skeleton.queue(0, animation->text, loop);
    }
}

/// A way to scale a node to a box, from the factors that would make each side match.
struct Fitting {
    std::string_view key;
    Vec2 (*scale)(float x, float y);
};

// For a node of 100 by 50 and a box of 200 by 200 the factors are 2 and 4: "fit" and "cover" scale
// both sides by 2 and by 4, "stretch" takes 2 and 4 as they are. "shrink" is "fit" that never
// enlarges, here 1, and "grow" is "cover" that never reduces, here 4.
constexpr Fitting kFittings[] = {
    {"fit", [](float x, float y) { return Vec2(1, 1) * std::min(x, y); }},
    {"shrink",
     [](float x, float y) {
         return Vec2(1, 1) * std::min({x, y, 1.f});
     }},
    {"cover", [](float x, float y) { return Vec2(1, 1) * std::max(x, y); }},
    {"grow",
     [](float x, float y) {
         return Vec2(1, 1) * std::max({x, y, 1.f});
     }},
    {"stretch", [](float x, float y) { return Vec2(x, y); }},
};

// `size` and `scale` have to be applied before the fittings, which measure the size and multiply
// the scale.
void applyGeometry(Node& node, Properties& properties, const Surroundings& around) {
    if (const auto size = properties.take("size"))
        node.setSize(readSize(*size, around));
    if (const auto anchor = properties.take("anchor")) {
        node.setAnchor(anchor->anchor());
        node.setPlacedByCorner(false);
    }
    if (const auto position = properties.take("at"))
        node.setPosition(position->lengths(around));
    if (const auto degrees = properties.take("rotate"))
        node.setRotation(degrees->number());
    if (const auto scale = properties.take("scale"))
        node.setScale(scale->factors().x, scale->factors().y);

    // Each fitting multiplies the scale reached so far: `scale=0.5` with a factor of 2 ends at 1.
    // Two fittings on one line therefore add up in table order instead of replacing each other.
    for (const Fitting& fitting : kFittings) {
        const auto value = properties.take(fitting.key);
        if (!value || value->text == "no")
            continue;
        // "yes", which is also what a bare `fit` means, takes the parent as the box; other texts
        // are read as a box of their own.
        const Size box = value->text == "yes" ? around.parent : readSize(*value, around);
        // A node without an area would cause a division by zero. Its box has been read by now, so
        // a malformed one is still reported.
        if (node.size().isEmpty())
            continue;
        const Vec2 scale = fitting.scale(box.width / node.size().width, box.height / node.size().height);
        node.setScale(node.scaleX() * scale.x, node.scaleY() * scale.y);
    }
}

void applyAppearance(Node& node, Properties& properties) {
    if (const auto color = properties.take("color"))
        node.setColor(color->color());
    if (const auto opacity = properties.take("opacity"))
        node.setOpacity(toByte(opacity->opacity()));
    if (const auto hidden = properties.take("hidden"))
        node.setVisible(!hidden->flag());
    if (const auto cascade = properties.take("cascade"))
        node.setFadesChildren(cascade->flag());
    if (const auto z = properties.take("z"))
        node.setZOrder(z->integer());
    if (const auto tag = properties.take("tag"))
        node.setTag(tag->integer());
}

} // namespace

Ref<Label> makeLabel(Properties& properties, const LayoutFile& file) {
    const auto font = properties.take("font");
    // A bitmap font uses `font` alone. The other words of a text label stay in `properties`, where
    // the final check for leftovers finds them.
    const bool isBitmap = font && path::extension(font->text) == ".fnt";
    const Ref<Label> label =
        isBitmap ? Ref<Label>(make<BitmapLabel>(file.locate(*font))) : makeTextLabel(font, properties, file);
    // Defaults only. `applyToLabel` runs later and replaces them when the line has `align` or
    // `valign`.
    label->setAlign(TextAlign::Center);
    label->setVerticalAlign(VerticalAlign::Center);
    return label;
}

// The first class that matches decides, and a `NinePatch` is handled as the sprite it is. A node
// of none of these classes gets just geometry and appearance.
void applyProperties(Node& node, Properties& properties, const Surroundings& around, const LayoutFile& file) {
    if (auto* sprite = dynamic_cast<Sprite*>(&node))
        applyToSprite(*sprite, properties);
    else if (auto* label = dynamic_cast<Label*>(&node))
        applyToLabel(*label, properties, around);
    else if (auto* button = dynamic_cast<ControlButton*>(&node))
        applyToButton(*button, properties, file);
    else if (auto* skeleton = dynamic_cast<Skeleton*>(&node))
        applyToSkeleton(*skeleton, properties);
    applyGeometry(node, properties, around);
    applyAppearance(node, properties);
}

} // namespace engine
