/*
 * Runs a one-line field whose typing and erasing happen at the end of the text, where a caret
 * blinks. One weak reference, shared by all boxes, names the box that has the keyboard;
 * beginEditing() and endEditing() hand it over and tell the delegate. type() and
 * eraseLastCharacter() build a new text and go through edit(), which notifies the delegate.
 * refresh() places the label, caret and placeholder after a change of text, font size or box size.
 */
#include "engine/widget/EditBox.h"

#include "engine/action/Actions.h"
#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "engine/scene/Clipping.h"
#include "engine/scene/Layer.h"
#include "engine/scene/NinePatch.h"
#include "engine/text/TextLabel.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kPadding = 10;
constexpr float kCaretWidth = 2;
constexpr float kBlinkSeconds = 0.5f;
constexpr Color kPlaceholderColor = Color::hex(0x999999);

Weak<EditBox>& boxWithKeyboard() {
    static Weak<EditBox> box;
    return box;
}

} // namespace

EditBox::EditBox(Size size, NinePatch* background)
    : _background(background), _field(make<RectClip>()), _label(make<TextLabel>()), _placeholder(make<TextLabel>()),
      _caret(make<ColorLayer>(kWhite)) {
    setAnchor({0.5f, 0.5f});
    if (_background)
        _background->setAnchor({});
    addChild(_background);
    addChild(_field);
    _field->setX(kPadding);
    for (Node* part : std::initializer_list<Node*>{_placeholder, _label, _caret}) {
        part->setPlacedByCorner(false);
        part->setAnchor({0, 0.5f});
        _field->addChild(part);
    }
    _placeholder->setColor(kPlaceholderColor);
    _caret->setVisible(false);
    // Comes after the parts are made, since it sizes the field and places the rest through
    // refresh().
    EditBox::setSize(size);

    listenToTouches({
        .began =
            [this](const Touch& touch) {
                const bool inside = isShown() && containsWorldPoint(touch.position);
                // A touch elsewhere ends the editing but is not claimed.
                if (!inside)
                    endEditing();
                return inside;
            },
        .ended =
            [this](const Touch& touch) {
                if (containsWorldPoint(touch.position))
                    beginEditing();
            },
        .swallows = true,
    });
}

void EditBox::setText(std::string text) {
    _text = std::move(text);
    _label->setText(_text);
    refresh();
}

void EditBox::setPlaceholder(std::string placeholder) {
    _placeholder->setText(std::move(placeholder));
}

void EditBox::setFontSize(float points) {
    _label->setFontSize(points);
    refresh();
}

void EditBox::setFontColor(Color color) {
    _label->setColor(color);
    _caret->setColor(color);
}

void EditBox::setPlaceholderFontSize(float points) {
    _placeholder->setFontSize(points);
}

void EditBox::setPlaceholderColor(Color color) {
    _placeholder->setColor(color);
}

EditBox* EditBox::editing() {
    return boxWithKeyboard();
}

void EditBox::beginEditing() {
    if (editing() == this)
        return;
    // The other box's delegate is told of its end before this box takes over, and may release this
    // box; hence the extra reference.
    const Ref<Node> keepAlive(this);
    if (EditBox* other = editing())
        other->endEditing();
    boxWithKeyboard() = this;
    _caret->run(
        act::forever(act::sequence(act::show(), act::delay(kBlinkSeconds), act::hide(), act::delay(kBlinkSeconds))));
    if (_delegate)
        _delegate->onEditingBegan(*this);
}

void EditBox::endEditing() {
    if (editing() != this)
        return;
    const Ref<Node> keepAlive(this);
    // Cleared before the delegate is called, so an endEditing() from inside the callback returns
    // at once.
    boxWithKeyboard().reset();
    _caret->stopActions();
    _caret->setVisible(false);
    if (_delegate)
        _delegate->onEditingEnded(*this);
}

void EditBox::type(std::string_view utf8) {
    std::u32string typed = decodeUtf8(utf8);
    // Control characters such as tabs and line breaks are dropped: "a" and "b" on two lines are
    // added as "ab".
    std::erase_if(typed, [](char32_t character) { return character < U' '; });
    edit(_text + encodeUtf8(typed));
}

void EditBox::eraseLastCharacter() {
    // Works on code points, not bytes, so a two-byte letter goes whole; a combining accent goes
    // before the letter it follows.
    const std::u32string characters = decodeUtf8(_text);
    if (!characters.empty())
        edit(encodeUtf8(characters.substr(0, characters.size() - 1)));
}

void EditBox::setSize(Size size) {
    Node::setSize(size);
    if (_background)
        _background->setSize(size);
    _field->setSize({std::max(size.width - 2 * kPadding, 0.f), size.height});
    refresh();
}

void EditBox::edit(std::string text) {
    if (text == _text)
        return;
    const Ref<Node> keepAlive(this);
    setText(text);
    if (_delegate)
        _delegate->onTextChanged(*this, text);
}

void EditBox::refresh() {
    const float middle = size().height / 2;
    // A text that is too long slides left, so that its end stays in view.
    const float textEnd = std::min(_label->size().width, _field->size().width - kCaretWidth);
    // With a field of 180 and a text of 250, the end is at 178 and the label at -72; a text of 60
    // starts at 0 with the caret at 60.
    _label->setPosition(textEnd - _label->size().width, middle);
    _caret->setSize({kCaretWidth, _label->fontSize()});
    _caret->setPosition(textEnd, middle);
    _placeholder->setPosition(0, middle);
    _placeholder->setVisible(_text.empty());
}

} // namespace engine
