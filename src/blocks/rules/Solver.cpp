/*
 * Finds ways to place a set of shapes by depth-first search over the orders in which they can be
 * placed. getSolves lists the distinct orders, lets Search precompute lines and drops as bit sets,
 * and runs each order against a rising limit on one shared list of solutions. The result is sorted
 * by cleared lines.
 */
#include "blocks/rules/Solver.h"

#include "blocks/rules/Lines.h"

#include <algorithm>
#include <bitset>
#include <numeric>
#include <set>

namespace blocks {

namespace {

// The search runs inside a frame and may try a few hundred thousand drops, so it keeps one bit per cell.
using CellSet = std::bitset<128>;

CellSet setOf(const Field& field, std::span<const Cell> cells) {
    CellSet set;
    for (const Cell cell : cells)
        set.set(field.indexOf(cell));
    return set;
}

struct Move {
    Cell drop;
    CellSet covered;
};

class Search {
public:
    Search(const Field& field, std::span<const CVossaShape23D> shapes) : _shapes(shapes) {
        // A drop that is taken now may open once a line clears, so the drops are worked out on a
        // field emptied of all but its blocked cells. The search tests them against the real
        // occupancy.
        Field cleared = field;
        for (const Cell cell : field.allCells()) {
            // Blocked cells count as occupied too. As no line contains them, clearing a line does
            // not free them.
            _occupied[field.indexOf(cell)] = field.at(cell) != kBlank;
            if (field.at(cell) != kBlocked)
                cleared.set(cell, kBlank);
        }
        for (const Cells& line : allLines(field))
            _lines.push_back(setOf(field, line));
        for (const CVossaShape23D& shape : shapes) {
            std::vector<Move>& moves = _moves.emplace_back();
            for (const Cell drop : cleared.dropCells(shape.cells))
                moves.push_back({drop, setOf(field, field.coveredCells(shape.cells, drop))});
        }
    }

    /// Places the shapes in this order until `limit` solutions are known, counting those of earlier orders.
    void tryOrder(const std::vector<int>& order, std::size_t limit) {
        // The order must not be empty, since the first step reads its first entry.
        _order = order;
        _limit = limit;
        _drops.assign(order.size(), {});
        autoPutOneShapeList(0, _occupied, 0);
    }

    std::vector<Solution> solutions;

private:
    // The occupancy is passed by value, so going back to the next move needs no undoing.
    void autoPutOneShapeList(std::size_t depth, CellSet occupied, int linesSoFar) {
        for (const Move& move : _moves[_order[depth]]) {
            if ((occupied & move.covered).any())
                continue;
            const CellSet filled = occupied | move.covered;
            CellSet left = filled;
            int lines = linesSoFar;
            for (const CellSet& line : _lines) {
                // Tested against filled, not left, so that two crossing lines completed by one
                // move both clear. The second condition counts only lines that this move touches.
                if ((filled & line) == line && (line & move.covered).any()) {
                    left &= ~line;
                    ++lines;
                }
            }
            _drops[depth] = move.drop;
            if (depth + 1 == _order.size())
                record(lines);
            else
                autoPutOneShapeList(depth + 1, left, lines);
            // Checked after a move has been tried, so an order begun at the limit can still add
            // one solution.
            if (solutions.size() >= _limit)
                return;
        }
    }

    void record(int lines) {
        Solution solution{_drops, lines, {}};
        for (const int index : _order)
            solution.shapes.push_back(_shapes[index]);
        solutions.push_back(std::move(solution));
    }

    std::span<const CVossaShape23D> _shapes;
    CellSet _occupied;
    std::vector<CellSet> _lines;
    std::vector<std::vector<Move>> _moves; ///< Per shape, every drop that a cleared field would allow.
    std::vector<int> _order;
    std::size_t _limit = 0;
    Cells _drops;
};

/// The placing orders, without those that only swap identical shapes.
std::vector<std::vector<int>> distinctOrders(std::span<const CVossaShape23D> shapes) {
    std::vector<std::vector<int>> orders;
    std::set<std::vector<int>> seen;
    for (std::vector<int>& order : allCombination3D(static_cast<int>(shapes.size()))) {
        std::vector<int> key;
        // Shapes are identical when the first two numbers of their ids match. Two equal shapes and
        // a third leave 3 of the 6 orders.
        for (const int index : order)
            key.insert(key.end(), {shapes[index].id.at(0), shapes[index].id.at(1)});
        if (seen.insert(std::move(key)).second)
            orders.push_back(std::move(order));
    }
    return orders;
}

} // namespace

std::vector<std::vector<int>> allCombination3D(int count) {
    std::vector<std::vector<int>> orders;
    if (count <= 0)
        return orders;
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    do
        orders.push_back(order);
    while (std::ranges::next_permutation(order).found);
    return orders;
}

bool less_second(const Solution& a, const Solution& b) {
    return a.lines > b.lines;
}

std::vector<Solution> getSolves(const Field& field, std::span<const CVossaShape23D> shapes, int budget) {
    const auto orders = distinctOrders(shapes);
    Search search(field, shapes);
    std::size_t limit = 1;
    for (const auto& order : orders) {
        // With a budget of 60 and 6 orders the limits are 11, 21 and so on to 61; what one order
        // leaves unused passes to the next. The max keeps a negative budget from turning into a
        // huge unsigned number.
        limit += std::max(budget, 0) / orders.size();
        search.tryOrder(order, limit);
    }
    std::ranges::sort(search.solutions, less_second);
    // A member is not moved on return by itself, so without the move the list would be copied.
    return std::move(search.solutions);
}

} // namespace blocks
