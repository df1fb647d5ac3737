// A one-line text field.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class EditBox;
class NinePatch;
class TextLabel;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void onEditingBegan(EditBox& /*box*/) {}
    virtual void onTextChanged(EditBox& /*box*/, const std::string& /*text*/) {}
    virtual void onEditingEnded(EditBox& /*box*/) {}
};

/// Anchored at its centre. A tap gives it the keyboard; a touch elsewhere, or leaving the stage, takes that away.
class EditBox : public Node {
public:
    /// The background, which may be null, is stretched to the size.
    EditBox(Size size, NinePatch* background);

    const std::string& text() const { return _text; }
    /// Does not notify the delegate.
    void setText(std::string text);
    /// Shown while the text is empty.
    void setPlaceholder(std::string placeholder);
    void setFontSize(float points);
    void setFontColor(Color color);
    void setPlaceholderFontSize(float points);
    void setPlaceholderColor(Color color);
    /// Not owned.
    void setDelegate(EditBoxDelegate* delegate) { _delegate = delegate; }

    /// The box that has the keyboard, to which the window sends what is typed; null when there is none.
    static EditBox* editing();
    void beginEditing();
    void endEditing();
    void type(std::string_view utf8);
    void eraseLastCharacter();

    void setSize(Size size) override;
    const std::string* shownText() const override { return &_text; }

protected:
    void onLeaveStage() override { endEditing(); }

private:
    void edit(std::string text);
    void refresh();

    std::string _text;
    EditBoxDelegate* _delegate = nullptr;
    Ref<NinePatch> _background;
    Ref<Node> _field;
    Ref<TextLabel> _label;
    Ref<TextLabel> _placeholder;
    Ref<Node> _caret;
};

} // namespace engine
