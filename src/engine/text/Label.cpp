/*
 * Keeps the text and its box, and lays everything out again after a change. `refresh` picks a
 * scale, has the subclass arrange the text, and derives the node's size and the text's offset from
 * the room taken.
 */
#include "engine/text/Label.h"

namespace engine {

namespace {

constexpr float kSmallestFontScale = 0.1f;
constexpr int kFittingSteps = 7;

float shareBelow(VerticalAlign align) {
    return align == VerticalAlign::Bottom ? 0 : align == VerticalAlign::Center ? 0.5f : 1;
}

} // namespace

Label::Label() {
    setAnchor({0.5f, 0.5f});
}

void Label::setText(std::string text) {
    if (text == _text)
        return;
    _text = std::move(text);
    refresh();
}

void Label::setBox(Size box) {
    _box = box;
    refresh();
}

void Label::setAlign(TextAlign align) {
    _align = align;
    refresh();
}

void Label::setVerticalAlign(VerticalAlign align) {
    _verticalAlign = align;
    refresh();
}

void Label::setShrinksToFit(bool shrinks) {
    _shrinksToFit = shrinks;
    refresh();
}

float Label::shareOnTheLeft() const {
    return _align == TextAlign::Left ? 0 : _align == TextAlign::Center ? 0.5f : 1;
}

void Label::refresh() {
    // This call must come after `fittingScale`, whose trials leave the subclass arranged at
    // whichever scale was tried last.
    const Size room = arrange(_shrinksToFit ? fittingScale() : 1, _box.width, true);
    const Size whole{_box.width > 0 ? _box.width : room.width, _box.height > 0 ? _box.height : room.height};
    _textOrigin = {(whole.width - room.width) * shareOnTheLeft(),
                   (whole.height - room.height) * shareBelow(_verticalAlign)};
    setSize(whole);
}

float Label::fittingScale() {
    const auto fits = [this](float fontScale) {
        // Words stay whole during the trials, so an overlong word shrinks the text instead of
        // being split.
        const Size room = arrange(fontScale, _box.width, false);
        return (_box.width <= 0 || room.width <= _box.width) && (_box.height <= 0 || room.height <= _box.height);
    };
    if (fits(1))
        return 1;
    // Seven halvings narrow the range from 0.9 to about 0.007. If no trial fits, the smallest
    // scale is returned untested.
    float fitting = kSmallestFontScale;
    float tooLarge = 1;
    for (int step = 0; step < kFittingSteps; ++step) {
        const float middle = (fitting + tooLarge) / 2;
        (fits(middle) ? fitting : tooLarge) = middle;
    }
    return fitting;
}

} // namespace engine
