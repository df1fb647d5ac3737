// The block board as bare cell values, and where shapes fit on it.
#pragma once

#include "blocks/rules/Cell.h"

#include <cstddef>
#include <limits>
#include <span>

namespace blocks {

constexpr int kBlank = -1;
/// Lies outside the playable outline: it takes no shape, and a line through it does not need it.
constexpr int kBlocked = -3;

struct DragFit {
    bool near = false; ///< Close enough to the board for a preview.
    bool fits = false;
};

class Field {
public:
    Field() = default;
    /// A blank field. On a hexagonal one the odd rows sit half a cell to the right.
    Field(GridSize size, GridSize shapeGrid, bool hexagonal);

    GridSize size() const { return _size; }
    bool isHexagonal() const { return _hexagonal; }

    bool contains(Cell cell) const {
        return cell.x >= 0 && cell.x < _size.columns && cell.y >= 0 && cell.y < _size.rows;
    }
    /// The cell must be on the field, as for `at` and `set`.
    int indexOf(Cell cell) const { return cell.y * _size.columns + cell.x; }
    int at(Cell cell) const { return _values[indexOf(cell)]; }
    void set(Cell cell, int value) { _values[indexOf(cell)] = value; }
    bool isBlankAt(Cell cell) const { return contains(cell) && at(cell) == kBlank; }
    /// Every cell, row by row.
    Cells allCells() const;

    /// The board cell that a shape's cell lands on.
    Cell getArmPutPos(Cell drop, Cell offset) const;
    Cells coveredCells(std::span<const Cell> shape, Cell drop) const;

    /// On the field or within a few cells of it.
    bool beValidLoc(Cell cell) const;
    bool isShapeCanPutAt(std::span<const Cell> shape, Cell drop) const;
    DragFit isShapeCanPutAt2(std::span<const Cell> shape, Cell drop) const;
    bool isCanPutOfPosArr(std::span<const Cell> shape) const;

    /// The first `limit` drop cells at which the shape fits, row by row.
    Cells dropCells(std::span<const Cell> shape, std::size_t limit = std::numeric_limits<std::size_t>::max()) const;

private:
    GridSize _size;
    GridSize _shapeGrid;
    bool _hexagonal = false;
    std::vector<int> _values;
};

} // namespace blocks
