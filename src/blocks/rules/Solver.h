// Searches for a way to place a whole set of shapes, with the lines that clear on the way.
#pragma once

#include "blocks/rules/Field.h"

namespace blocks {

/// The solver's view of a shape.
struct CVossaShape23D {
    PatternId id;
    Cells cells;
};

struct Solution {
    Cells drops; ///< In placing order, like `shapes`.
    int lines = 0;
    std::vector<CVossaShape23D> shapes;
};

/// Every ordering of 0 to `count` - 1, lexicographically; none for 0.
std::vector<std::vector<int>> allCombination3D(int count);

/// More cleared lines first.
bool less_second(const Solution& a, const Solution& b);

/// About `budget` solutions, shared out among the distinct placing orders; at least one whenever one exists.
/// The field may have up to 128 cells.
std::vector<Solution> getSolves(const Field& field, std::span<const CVossaShape23D> shapes, int budget);

} // namespace blocks
