// The colour styles of the block game. The lists are indexed by the saved progress's `colorStyle`.
#pragma once

#include "engine/core/Color.h"

#include <map>
#include <string>
#include <vector>

class CStyle {
public:
    using Palette = std::map<std::string, engine::Color>;

    static constexpr int kStyleCount = 2;

    /// After start-up, use `g_style`.
    static CStyle* instance();

    /// By a tile's colour number; "s" is the colour of a selected tile.
    Palette tileColors;
    /// "g" is the colour of a greyed tile, "back" that of an empty cell.
    std::vector<Palette> styleColors;
    std::vector<std::string> tilePrefixes{"", ""};
    std::vector<std::string> colorBtnImages{"btnSun.png", "btnMoon.png"};
    std::vector<engine::Color> bgColors{engine::kWhite, engine::kWhite};
    std::vector<std::string> bgImages{"bg1.png", "bg2.png"};

private:
    CStyle();
};

inline CStyle* g_style = nullptr;
