#pragma once

#include "engine/text/Label.h"
#include "engine/text/ShapedText.h"

namespace engine {

class Texture;

/// A label in a scalable font, shaped for any script. Letters that the font lacks come from the Noto fonts.
class TextLabel : public Label {
public:
    static constexpr float kDefaultFontSize = 24;

    explicit TextLabel(std::string text = {}, float fontSize = kDefaultFontSize, std::string font = {});
    ~TextLabel() override;

    /// A font file among the assets (".ttf", ".otf"), or a family with an optional style ("Noto Sans Bold").
    /// Empty is the asset "ui.ttf" where there is one, else Noto Sans.
    const std::string& font() const { return _font; }
    void setFont(std::string font);
    /// The height of the em square in points, before any shrinking.
    float fontSize() const { return _fontSize; }
    void setFontSize(float points);

    /// The colour of the letters alone, white by default; the node's colour also tints the outline and the shadow.
    Color textColor() const { return _ink.fill; }
    void setTextColor(Color color);
    /// Neither adds to the label's size. A width of 0, or a transparent colour, switches them off.
    void setOutline(Color color, float width);
    void setShadow(Color color, Vec2 offset);

    Rect inkedArea() const override;

protected:
    Size arrange(float fontScale, float wrapWidth, bool breakWords) override;
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    std::string _font;
    float _fontSize;
    TextInk _ink;
    ShapedText _shaped;
    Ref<Texture> _picture;
};

} // namespace engine
