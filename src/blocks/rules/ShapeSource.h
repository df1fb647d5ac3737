// Draws the shapes that a board offers from its share of the catalogue.
#pragma once

#include "blocks/rules/Field.h"

#include <functional>
#include <optional>

struct MapCfg;
struct patternItem;

namespace blocks {

struct Pattern {
    Cells cells;
    int color = 1;
};

/// One id for each slot.
using ShapeSet = std::vector<PatternId>;

bool containsIdxArr(const ShapeSet& ids, const PatternId& id);

class ShapeSource {
public:
    ShapeSource() = default;
    ShapeSource(int boardType, const MapCfg& config);

    /// Each level admits one more entry of the pattern list. The weighted board has all its shapes from the start.
    void createLvlSpecies(int level);
    int speciesCount() const { return _speciesCount; }

    /// Nothing when the id names no shape.
    std::optional<Pattern> getPattern(const PatternId& id) const;
    PatternId getPatternIdx() const;
    ShapeSet drawSet() const;

    bool anyFits(const Field& field, const ShapeSet& ids) const;
    /// Whether the field can take all the shapes in some order, counting on the lines that they clear.
    bool beShapePatternsCanSolve(const Field& field, const ShapeSet& ids, int* solutionCount = nullptr,
                                 int budget = 1) const;

private:
    PatternId nextInSequence() const;

    const std::vector<patternItem>* _list = nullptr; ///< Null on the weighted board.
    int _slots = 0;
    int _baseSpecies = 0;
    int _speciesCount = 0;
    bool _unique = false;
};

struct Draw {
    ShapeSet ids;
    int tries = 0;
    bool accepted = false;
};

/// Draws sets until one is acceptable. After `mostTries` it settles for the last.
Draw drawUntil(const std::function<ShapeSet()>& draw, const std::function<bool(const ShapeSet&)>& acceptable,
               int mostTries);

} // namespace blocks
