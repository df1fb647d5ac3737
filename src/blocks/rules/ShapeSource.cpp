/*
 * Draws sets of shape ids for a board and answers whether they fit. The constructor picks a
 * pattern list or leaves _list null, and that null switches the other methods to the weighted
 * groups. An id is {kNoGroup, index} for a list and {group, orientation} for the groups, with an
 * optional colour in third place; getPattern turns it into cells. drawUntil repeats a draw until a
 * test of the caller's accepts it.
 */
#include "blocks/rules/ShapeSource.h"

#include "blocks/rules/Solver.h"
#include "data/CDataCenter.h"
#include "data/CbCfg.h"
#include "data/MapCfg.h"
#include "data/Shapes.h"
#include "engine/core/Random.h"
#include "framework/BuildSwitches.h"

#include <algorithm>

namespace blocks {

namespace {

constexpr int kNoGroup = -1;

bool isIndexOf(int index, const auto& list) {
    return index >= 0 && index < std::ssize(list);
}

int sizeOf(const auto& list) {
    return static_cast<int>(list.size());
}

Pattern patternOf(const std::vector<engine::Vec2>& points, int color) {
    Pattern pattern{{}, color};
    for (const engine::Vec2 point : points)
        pattern.cells.push_back({static_cast<int>(point.x), static_cast<int>(point.y)});
    return pattern;
}

PatternId drawByWeight() {
    const int ticket = engine::rng().between(1, g_patterns0.back().weightSum);
    // weightSum is a running total and must not fall from group to group. With sums 3, 5 and 10,
    // tickets 4 and 5 land on the second group, so its chance is 2 in 10.
    const auto group = std::ranges::lower_bound(g_patterns0, ticket, {}, &patternItemWeight::weightSum);
    return {static_cast<int>(group - g_patterns0.begin()), engine::rng().below(sizeOf(group->cells))};
}

} // namespace

bool containsIdxArr(const ShapeSet& ids, const PatternId& id) {
    return std::ranges::find(ids, id) != ids.end();
}

ShapeSource::ShapeSource(int boardType, const MapCfg& config)
    : _slots(config.shapeSlots), _baseSpecies(config.baseSpecies), _unique(config.uniqueShapes) {
    if (boardType != kBoardWeighted10)
        _list = g_bCfg->allShapes ? &g_patterns : boardType == kBoardHexagon ? &g_patterns2 : &g_patterns1;
    createLvlSpecies(1);
}

void ShapeSource::createLvlSpecies(int level) {
    // A base of 4 at level 3 admits the first 7 entries, or the whole list if it is shorter. The 0
    // of the weighted board is not used for drawing.
    _speciesCount = _list ? std::min(_baseSpecies + level, sizeOf(*_list)) : 0;
}

std::optional<Pattern> ShapeSource::getPattern(const PatternId& id) const {
    if (id.size() < 2)
        return std::nullopt;
    // A third number in the id overrides the colour of the catalogue entry.
    const auto colorOr = [&](int own) { return id.size() > 2 ? id[2] : own; };
    if (_list && isIndexOf(id[1], *_list))
        return patternOf((*_list)[id[1]].cells, colorOr((*_list)[id[1]].color));
    if (!_list && isIndexOf(id[0], g_patterns0) && isIndexOf(id[1], g_patterns0[id[0]].cells))
        return patternOf(g_patterns0[id[0]].cells[id[1]], colorOr(g_patterns0[id[0]].color));
    return std::nullopt;
}

PatternId ShapeSource::getPatternIdx() const {
    if (g_bCfg->patternPick)
        return nextInSequence();
    return _list ? PatternId{kNoGroup, engine::rng().below(_speciesCount)} : drawByWeight();
}

// Steps through the whole catalogue in order, whatever the level admits.
PatternId ShapeSource::nextInSequence() const {
    ShapeSet all;
    if (_list) {
        for (int index = 0; index < sizeOf(*_list); ++index)
            all.push_back({kNoGroup, index});
    } else {
        for (int group = 0; group < sizeOf(g_patterns0); ++group)
            for (int orientation = 0; orientation < sizeOf(g_patterns0[group].cells); ++orientation)
                all.push_back({group, orientation});
    }
    if (all.empty())
        return {kNoGroup, -1};
    // The position is shared with boards whose lists are longer.
    const int position = _testIdx3D % sizeOf(all);
    _testIdx3D = (position + 1) % sizeOf(all);
    return all[position];
}

ShapeSet ShapeSource::drawSet() const {
    ShapeSet ids;
    while (sizeOf(ids) < _slots) {
        PatternId id = getPatternIdx();
        // A repeated id is dropped and drawn again, so unique sets need at least _slots different
        // ids to draw from, or the loop does not end.
        if (!_unique || !containsIdxArr(ids, id))
            ids.push_back(std::move(id));
    }
    return ids;
}

bool ShapeSource::anyFits(const Field& field, const ShapeSet& ids) const {
    return std::ranges::any_of(ids, [&](const PatternId& id) {
        const auto pattern = getPattern(id);
        return pattern && field.isCanPutOfPosArr(pattern->cells);
    });
}

bool ShapeSource::beShapePatternsCanSolve(const Field& field, const ShapeSet& ids, int* solutionCount,
                                          int budget) const {
    std::vector<CVossaShape23D> shapes;
    // Ids that name no shape are left out, and the answer is then about the remaining ones. If
    // none remain, the solver finds nothing and the result is false.
    for (const PatternId& id : ids)
        if (const auto pattern = getPattern(id))
            shapes.push_back({id, pattern->cells});
    const int found = sizeOf(getSolves(field, shapes, budget));
    if (solutionCount)
        *solutionCount = found;
    return found > 0;
}

Draw drawUntil(const std::function<ShapeSet()>& draw, const std::function<bool(const ShapeSet&)>& acceptable,
               int mostTries) {
    Draw result;
    do {
        result.ids = draw();
        result.accepted = acceptable(result.ids);
    } while (++result.tries < mostTries && !result.accepted);
    return result;
}

} // namespace blocks
