#pragma once

#include "engine/render/Blend.h"
#include "engine/render/Vertex.h"
#include "engine/text/Label.h"

namespace engine {

class BitmapFont;

/// A label drawn from the glyph pictures of a bitmap font (a ".fnt" file in the BMFont text format, one page).
class BitmapLabel : public Label {
public:
    /// Without a readable font the label keeps its text and shows nothing.
    explicit BitmapLabel(const std::string& fontFile = {}, std::string text = {});
    ~BitmapLabel() override;

    /// False when the font is missing or damaged; the label then keeps the font it has.
    bool setFont(const std::string& fontFile);
    bool hasFont() const;

    Blend blend() const { return _blend; }
    void setBlend(Blend blend) { _blend = blend; }

    Rect inkedArea() const override;

protected:
    Size arrange(float fontScale, float wrapWidth, bool breakWords) override;
    void draw(Renderer& renderer, const Affine& toWorld) override;
    void onShownColorChanged() override;

private:
    Ref<BitmapFont> _font;
    std::vector<Quad> _glyphs;
    Blend _blend = Blend::normal();
};

} // namespace engine
