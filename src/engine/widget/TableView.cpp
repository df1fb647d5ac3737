/*
 * Keeps in the container just the cells that the window shows. `measure` turns the source's sizes
 * into running edges, and each change of offset leads to `updateCells`, which searches those edges
 * for the indices in view, drops the cells outside them and has `showCell` fetch the missing ones.
 * Edges must be measured before cells are placed or touches looked up. Dropped cells that nothing
 * else holds wait as spares.
 */
#include "engine/widget/TableView.h"

#include <algorithm>

namespace engine {

TableView::TableView(TableDataSource* source, Size viewSize, Node* container)
    : ScrollView(viewSize, container), _source(source) {
    TableView::setDirection(Direction::Vertical);
}

void TableView::setDelegate(TableViewDelegate* delegate) {
    _tableDelegate = delegate;
    ScrollView::setDelegate(delegate);
}

void TableView::setDirection(Direction direction) {
    ScrollView::setDirection(direction);
    const bool hadCells = !_cells.empty();
    // No index lies between 0 and -1, so this drops every cell.
    dropCellsOutside(0, -1);
    measure();
    scrollToStart();
    // `scrollToStart` moves the container without `onOffsetChanged`, so the cells are rebuilt
    // here, though not for a table that had none, as during construction.
    if (hadCells)
        updateCells();
}

void TableView::reloadData() {
    const Ref<Node> keepAlive(this);
    // The distance scrolled from the top outlives a change of length: with a least offset of -300,
    // an offset of -260 gives 40; if the new least is -400, the table lands at -360.
    const float scrolled = contentOffset().y - minOffset().y;
    dropCellsOutside(0, -1);
    measure();
    // A column grows downward from its top, while offsets count from its bottom.
    if (!isHorizontal())
        container()->setY(minOffset().y + scrolled);
    settle(false);
    onOffsetChanged();
}

TableCell* TableView::visibleCell(int index) const {
    const auto found = _cells.find(index);
    return found == _cells.end() ? nullptr : found->second.get();
}

Ref<TableCell> TableView::takeSpareCell() {
    if (_spareCells.empty())
        return nullptr;
    Ref<TableCell> cell = std::move(_spareCells.back());
    _spareCells.pop_back();
    return cell;
}

bool TableView::onTouchBegan(const Touch& touch) {
    if (!ScrollView::onTouchBegan(touch))
        return false;
    // A second finger clears the pressed cell, so a pinch never ends as a tap.
    _pressedCell = touches().size() == 1 ? cellUnder(touch) : nullptr;
    return true;
}

void TableView::onTouchEnded(const Touch& touch) {
    const Ref<Node> keepAlive(this);
    const Ref<TableCell> cell = std::exchange(_pressedCell, nullptr).lock();
    // Decided before the base class ends the gesture, as that may change what is asked here.
    const bool tapped = cell && !hasTouchMoved() && isShown() && cell.get() == cellUnder(touch);
    ScrollView::onTouchEnded(touch);
    if (tapped && _tableDelegate)
        _tableDelegate->onCellTouched(*this, *cell);
}

void TableView::onOffsetChanged() {
    // Cells come first, so that the delegate finds the new ones in place.
    updateCells();
    ScrollView::onOffsetChanged();
}

void TableView::measure() {
    _edges.assign(1, 0);
    const int cells = _source ? _source->cellCount(*this) : 0;
    for (int index = 0; index < cells; ++index) {
        const Size cell = _source->cellSize(*this, index);
        // Negative sizes count as 0, because the binary searches need edges that never descend.
        // Sizes 50, 30 and 20 give 0, 50, 80, 100.
        _edges.push_back(_edges.back() + std::max(isHorizontal() ? cell.width : cell.height, 0.f));
    }
    setContentSize(isHorizontal() ? Size(_edges.back(), size().height) : Size(size().width, _edges.back()));
}

void TableView::scrollToStart() {
    container()->setPosition(0, minOffset().y);
}

float TableView::distanceAlong(Vec2 point) const {
    return isHorizontal() ? point.x : _edges.back() - point.y;
}

void TableView::updateCells() {
    const Rect view = container()->transformToParent().inverted().apply(bounds());
    const float start = distanceAlong({view.minX(), view.maxY()});
    const float end = distanceAlong({view.maxX(), view.minY()});
    // A cell that merely touches the window stays out: with edges 0, 50, 80, 100, a window from 50
    // to 80 gives first = 1 and last = 1.
    const int first = static_cast<int>(std::ranges::upper_bound(_edges, start) - _edges.begin()) - 1;
    const int last = static_cast<int>(std::ranges::lower_bound(_edges, end) - _edges.begin()) - 1;

    dropCellsOutside(first, last);
    for (int index = std::max(first, 0); index <= last && index < count(); ++index)
        if (!_cells.contains(index))
            showCell(index);
}

void TableView::showCell(int index) {
    const Ref<TableCell> cell = _source ? _source->cellAt(*this, index) : nullptr;
    // The source may have reloaded the table meanwhile.
    if (!cell || index >= count() || !_cells.emplace(index, cell).second)
        return;
    const auto place = static_cast<std::size_t>(index);
    cell->_index = index;
    cell->setAnchor({});
    // With those edges, cell 1 of a column sits at y = 100 - 80 = 20, its lower edge.
    cell->setPosition(isHorizontal() ? Vec2(_edges[place], 0) : Vec2(0, _edges.back() - _edges[place + 1]));
    container()->addChild(cell);
}

void TableView::dropCellsOutside(int first, int last) {
    std::vector<Ref<TableCell>> dropped;
    std::erase_if(_cells, [&](const auto& entry) {
        const bool outside = entry.first < first || entry.first > last;
        if (outside)
            dropped.push_back(entry.second);
        return outside;
    });
    // No more spares than were in view, for the sake of sources that never take any.
    const std::size_t mostSpares = _cells.size() + dropped.size();
    for (const Ref<TableCell>& cell : dropped) {
        cell->_index = TableCell::kNoIndex;
        cell->removeFromParent();
        // A count of 1 is the reference in `dropped`, so nobody else can still be using the cell.
        if (cell->referenceCount() == 1 && _spareCells.size() < mostSpares)
            _spareCells.push_back(cell);
    }
}

TableCell* TableView::cellUnder(const Touch& touch) const {
    if (!containsWorldPoint(touch.position))
        return nullptr;
    const float distance = distanceAlong(container()->toLocal(touch.position));
    return visibleCell(static_cast<int>(std::ranges::upper_bound(_edges, distance) - _edges.begin()) - 1);
}

} // namespace engine
