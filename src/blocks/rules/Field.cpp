/*
 * Keeps the board as one row-by-row array and tests a shape by mapping its offsets to board cells.
 * The placement tests share that mapping, so hexagonal boards need no search of their own.
 */
#include "blocks/rules/Field.h"

#include <algorithm>

namespace blocks {

namespace {

constexpr int kNearCells = 4;

bool isOdd(int value) {
    // Compared with 0 because -1 % 2 is -1, and drop rows can be negative.
    return value % 2 != 0;
}

} // namespace

Field::Field(GridSize size, GridSize shapeGrid, bool hexagonal)
    : _size(size), _shapeGrid(shapeGrid), _hexagonal(hexagonal), _values(size.columns * size.rows, kBlank) {}

Cells Field::allCells() const {
    Cells cells;
    cells.reserve(_values.size());
    for (int y = 0; y < _size.rows; ++y)
        for (int x = 0; x < _size.columns; ++x)
            cells.push_back({x, y});
    return cells;
}

// On a hexagonal field, drop (2, 3) with offset (1, 1) lands on (4, 4); from the even row, drop
// (2, 2) lands on (3, 3).
Cell Field::getArmPutPos(Cell drop, Cell offset) const {
    // Two half-cell shifts to the right add up to a whole column.
    const int carry = _hexagonal && isOdd(drop.y) && isOdd(offset.y) ? 1 : 0;
    return {drop.x + offset.x + carry, drop.y + offset.y};
}

Cells Field::coveredCells(std::span<const Cell> shape, Cell drop) const {
    Cells cells;
    cells.reserve(shape.size());
    for (const Cell offset : shape)
        cells.push_back(getArmPutPos(drop, offset));
    return cells;
}

// With 8 columns, x may run from -4 to 11.
bool Field::beValidLoc(Cell cell) const {
    return cell.x >= -kNearCells && cell.x < _size.columns + kNearCells && cell.y >= -kNearCells &&
           cell.y < _size.rows + kNearCells;
}

// Cells off the field count as not blank. An empty shape fits everywhere.
bool Field::isShapeCanPutAt(std::span<const Cell> shape, Cell drop) const {
    return std::ranges::all_of(shape, [&](Cell offset) { return isBlankAt(getArmPutPos(drop, offset)); });
}

DragFit Field::isShapeCanPutAt2(std::span<const Cell> shape, Cell drop) const {
    const bool near = std::ranges::all_of(shape, [&](Cell offset) { return beValidLoc(getArmPutPos(drop, offset)); });
    return {near, near && isShapeCanPutAt(shape, drop)};
}

bool Field::isCanPutOfPosArr(std::span<const Cell> shape) const {
    // One hit is enough, so the search stops testing there.
    return !dropCells(shape, 1).empty();
}

Cells Field::dropCells(std::span<const Cell> shape, std::size_t limit) const {
    Cells drops;
    // A shape's cells may lie anywhere in its grid, so its drop cell can be left of or above the field.
    for (int y = -_shapeGrid.rows; y < _size.rows; ++y)
        for (int x = -_shapeGrid.columns; x < _size.columns && drops.size() < limit; ++x)
            if (isShapeCanPutAt(shape, {x, y}))
                drops.push_back({x, y});
    return drops;
}

} // namespace blocks
