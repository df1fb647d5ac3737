#pragma once

#include "engine/scene/Node.h"

#include <string>

namespace engine {

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

/// A node that shows UTF-8 text, anchored at its centre and tinted by its colour. Its size follows the text at
/// once, except on the sides that its box fixes. See BitmapLabel and TextLabel.
class Label : public Node {
public:
    const std::string& text() const { return _text; }
    void setText(std::string text);

    /// Lines wrap at the box's width. A side of 0, the default, is as long as the text needs.
    Size box() const { return _box; }
    void setBox(Size box);
    /// Left and top by default.
    TextAlign align() const { return _align; }
    VerticalAlign verticalAlign() const { return _verticalAlign; }
    void setAlign(TextAlign align);
    void setVerticalAlign(VerticalAlign align);
    /// Makes the letters smaller until the text fits the box.
    bool shrinksToFit() const { return _shrinksToFit; }
    void setShrinksToFit(bool shrinks);

    const std::string* shownText() const override { return &_text; }
    /// What its letters paint, in its own space; empty when they paint nothing, as a text of blanks does.
    virtual Rect inkedArea() const = 0;

protected:
    Label();

    /// Lays the text out anew and sets the node's size.
    void refresh();
    /// Breaks the text into lines of at most `wrapWidth` (0: no limit), with the letters at `fontScale` times
    /// their size, and returns the room it takes. A word that is wider is broken only when `breakWords` is set.
    virtual Size arrange(float fontScale, float wrapWidth, bool breakWords) = 0;
    /// How much of a line's spare width the alignment puts before it.
    float shareOnTheLeft() const;
    /// Where the bottom-left corner of the arranged text lies in the node.
    Vec2 textOrigin() const { return _textOrigin; }

private:
    float fittingScale();

    std::string _text;
    Size _box{};
    Vec2 _textOrigin{};
    TextAlign _align = TextAlign::Left;
    VerticalAlign _verticalAlign = VerticalAlign::Top;
    bool _shrinksToFit = false;
};

} // namespace engine
