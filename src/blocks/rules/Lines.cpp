/*
 * Finds lines by walking both ways along each axis from given start cells. getEraseStatic starts
 * at the placed cells and keeps the lines without a blank; allLines starts at every cell and keeps
 * each line. Both go through walkAxis, which skips a start that an earlier walk of the same axis
 * has covered, so no line comes out twice.
 */
#include "blocks/rules/Lines.h"

#include <algorithm>
#include <array>

namespace blocks {

namespace {

using enum Step;

struct Axis {
    Step forward; ///< Toward the edge along which the axis's lines are numbered.
    Step backward;
    std::array<Step, 2> lowSide; ///< For a line that ends on an even row, and on an odd one.
    std::array<Step, 2> highSide;
};

constexpr Axis kSquareAxes[] = {
    {Left, Right, {Up, Up}, {Down, Down}},
    {Up, Down, {Right, Right}, {Left, Left}},
};

// Rows are staggered, so the side step of a row depends on its parity: UpRight from an even row
// and UpLeft from an odd one both keep x, as from (3, 2) to (3, 1) and on to (3, 0).
constexpr Axis kHexAxes[] = {
    {Left, Right, {UpRight, UpLeft}, {DownRight, DownLeft}},
    {UpLeft, DownRight, {Right, Right}, {Left, Left}},
    {UpRight, DownLeft, {Right, Right}, {Left, Left}},
};

std::span<const Axis> axesOf(const Field& field) {
    return field.isHexagonal() ? std::span<const Axis>(kHexAxes) : kSquareAxes;
}

/// Only hexagonal fields have diagonal lines, so a diagonal step follows their staggered rows.
Cell neighbour(Cell cell, Step step) {
    const int odd = cell.y & 1;
    const std::array<Cell, 8> deltas = {
        {{0, -1}, {1, 0}, {0, 1}, {-1, 0}, {odd - 1, -1}, {odd, -1}, {odd - 1, 1}, {odd, 1}}};
    const Cell delta = deltas[static_cast<int>(step)];
    return {cell.x + delta.x, cell.y + delta.y};
}

/// Lines are numbered counter-clockwise along the edge, or the two edges, that they run into.
int lineNumber(GridSize size, Cell end, Step forward) {
    // On an 8 by 8 field an UpLeft line ending at (5, 0) gets 2 + 0 = 2 and one ending at (0, 3)
    // gets 7 + 3 = 10, so the numbers keep rising round the corner.
    const int fromRight = size.columns - 1 - end.x;
    switch (forward) {
    case Left:
        return end.y;
    case UpRight:
        return size.rows - 1 - end.y + fromRight;
    default:
        return fromRight + end.y;
    }
}

struct Walk {
    std::vector<LineCell> cells;
    Cell end;
    bool full = true;
};

Walk walkLine(const Field& field, Cell start, const Axis& axis, std::span<const Cell> placed) {
    Walk walk;
    const auto follow = [&](Cell cell, Step step, int distance) {
        Cell last = cell;
        for (; field.contains(cell); cell = neighbour(cell, step), ++distance) {
            // Placed cells are tested first, so they count as filled even where the field still
            // holds a blank. With cells placed at x 2 and 5, the walk right from 2 gives 3, 4, 5
            // and 6 the distances 1, 2, 0 and 1.
            if (std::ranges::find(placed, cell) != placed.end())
                distance = 0;
            else if (field.at(cell) == kBlank)
                walk.full = false;
            // A blocked cell is left out of the line but does not end it, and the distance still
            // counts it.
            if (field.at(cell) != kBlocked)
                walk.cells.push_back({cell, distance});
            last = cell;
        }
        return last;
    };
    walk.end = follow(start, axis.forward, 0);
    // Begins one step away, so that the start cell is not listed twice.
    follow(neighbour(start, axis.backward), axis.backward, 1);
    return walk;
}

/// Every line of the axis that passes through one of `starts`, once.
std::vector<Walk> walkAxis(const Field& field, const Axis& axis, std::span<const Cell> starts) {
    std::vector<Walk> walks;
    std::vector<bool> walked(field.size().columns * field.size().rows);
    for (const Cell start : starts) {
        if (!field.contains(start) || field.at(start) == kBlocked || walked[field.indexOf(start)])
            continue;
        walks.push_back(walkLine(field, start, axis, starts));
        for (const LineCell& member : walks.back().cells)
            walked[field.indexOf(member.cell)] = true;
    }
    return walks;
}

/// The axis's full lines, of which the outermost two keep a side direction each.
std::vector<EraseObj> fullLines(const Field& field, int axisIndex, std::span<const Cell> placed) {
    const Axis& axis = axesOf(field)[axisIndex];
    std::vector<EraseObj> lines;
    for (Walk& walk : walkAxis(field, axis, placed)) {
        const int parity = walk.end.y & 1;
        if (walk.full)
            lines.push_back({std::move(walk.cells), axisIndex, lineNumber(field.size(), walk.end, axis.forward),
                             axis.lowSide[parity], axis.highSide[parity]});
    }
    // Of full rows 2, 5 and 6, row 2 keeps its low side, row 6 its high side and row 5 neither. A
    // single line is both extremes and keeps both sides.
    const auto [lowest, highest] = std::ranges::minmax_element(lines, {}, &EraseObj::lineIndex);
    for (auto line = lines.begin(); line != lines.end(); ++line) {
        if (line != lowest)
            line->sideDirLow.reset();
        if (line != highest)
            line->sideDirHigh.reset();
    }
    return lines;
}

} // namespace

EraseResult getEraseStatic(const Field& field, std::span<const Cell> placed) {
    EraseResult result;
    for (int axis = 0; axis < std::ssize(axesOf(field)); ++axis) {
        for (EraseObj& line : fullLines(field, axis, placed)) {
            // The cells must be read before the line is moved into the result.
            for (const LineCell& member : line.cells)
                result.axisOfCell[member.cell] = axis;
            result.lines.push_back(std::move(line));
        }
    }
    return result;
}

bool posInEraseRange(Cell cell, const EraseResult& result) {
    return result.axisOfCell.contains(cell);
}

std::vector<Cells> allLines(const Field& field) {
    const Cells everyCell = field.allCells();
    std::vector<Cells> lines;
    for (const Axis& axis : axesOf(field)) {
        for (const Walk& walk : walkAxis(field, axis, everyCell)) {
            Cells& line = lines.emplace_back();
            for (const LineCell& member : walk.cells)
                line.push_back(member.cell);
        }
    }
    return lines;
}

} // namespace blocks
