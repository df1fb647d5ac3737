// The prepared boards of the block game's guide, and the cell on which each expects the drop.
#pragma once

#include "engine/core/Geometry.h"

#include <map>
#include <string>

class CGuide {
public:
    /// After start-up, use `g_guide`.
    static CGuide* instance();

    /// Takes the boards from `g_plist`; one that it lacks is the empty text.
    void init();

    /// Board states as JSON, under "step" + board type + level.
    std::map<std::string, std::string> stepTexts;
    /// Under "stepPt" + board type + level.
    std::map<std::string, engine::Vec2> stepPoints{
        {"stepPt01", {2, 2}}, {"stepPt02", {2, 2}}, {"stepPt11", {2, 2}}, {"stepPt12", {2, 2}},
        {"stepPt21", {1, 2}}, {"stepPt22", {2, 3}}, {"stepPt31", {1, 2}}, {"stepPt32", {0, 1}},
    };

private:
    CGuide() { init(); }
};

inline CGuide* g_guide = nullptr;
