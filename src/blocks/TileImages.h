// Chooses and draws the pictures of a board's blocks, whether they stand on it or belong to an offered shape.
#pragma once

#include "blocks/rules/Perspective.h"
#include "board/GridTypes.h"
#include "engine/core/Color.h"

#include <functional>
#include <string>

struct MapCfg;

namespace engine {
class Sprite;
}

namespace blocks {

/// The looks of the split-shadow shader.
enum class SplitMode { Normal = 0, Grey = 1, Lit = 2 };

/// The current colour style as an index into the lists of `CStyle`, whatever the saved progress holds.
int currentColorStyle();

/// Shows a picture of the blocks' sheet, unshaded but through their shader. A coin or a shadow between two blocks
/// would otherwise cost two more draw calls.
void drawAmongBlocks(engine::Sprite& sprite, const std::string& image, SplitMode mode = SplitMode::Normal);

class TileImages {
public:
    TileImages() = default;
    /// `selectedValue` gives the tile value of the shape in hand, which the "select" name may stand for.
    TileImages(const MapCfg& config, std::function<int()> selectedValue);

    const Perspective& perspective() const { return _perspective; }
    std::string backgroundImage() const { return imageName(_backgroundBase); }
    std::string hintImage() const { return imageName(_hintBase); }
    std::string shadowImage() const { return imageName(_shadowBase); }

    /// `value` is a tile value in decimal, or the "select" or "gray" name.
    std::string getTileImg(Cell cell, const std::string& value, const std::string& suffix = {}) const;
    std::string getTileImgShape(Cell cell, const std::string& value, const std::string& suffix = {}) const;
    /// The tint for a tile value or a colour name; the style's "back" colour for any other text.
    engine::Color getTileColor(const std::string& name) const;

    /// Shows `image` as the block of `cell`, shaded where `isJoined` finds a neighbour.
    void draw(engine::Sprite& sprite, const std::string& image, Cell cell, const std::function<bool(eDir)>& isJoined,
              SplitMode mode) const;
    /// From the middle of the cell to the middle of its block's top face.
    engine::Vec2 topFaceOffset(Cell cell) const;

private:
    static std::string imageName(const std::string& stem);
    std::string resolveSelected(const std::string& name) const;

    Perspective _perspective;
    std::string _backgroundBase, _hintBase, _shadowBase, _tileBase;
    std::function<int()> _selectedValue;
};

/// Which of the five cells beside and below a tile hold one too.
struct LowerNeighbours {
    bool left = false, downLeft = false, down = false, downRight = false, right = false;
};

/// The shadow that a tile casts on the board.
const char* groundShadowImage(Cell cell, GridSize board, LowerNeighbours neighbours);

} // namespace blocks
