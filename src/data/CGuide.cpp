/*
 * Copies the guide's prepared boards out of `g_plist`, which must be set before the first
 * `instance()` call because the constructor does the copying.
 */
#include "data/CGuide.h"

#include "framework/CDataPlistReader.h"

namespace {

constexpr int kBoardTypeCount = 4;
constexpr int kPreparedLevels = 3;

} // namespace

CGuide* CGuide::instance() {
    static CGuide guide;
    return &guide;
}

void CGuide::init() {
    const json11::Json texts = g_plist ? g_plist->getDic() : json11::Json();
    for (int boardType = 0; boardType < kBoardTypeCount; ++boardType) {
        for (int level = 1; level <= kPreparedLevels; ++level) {
            // Board type 2 at level 1 gives "step21".
            const std::string key = "step" + std::to_string(boardType) + std::to_string(level);
            stepTexts[key] = texts[key].string_value();
        }
    }
}
