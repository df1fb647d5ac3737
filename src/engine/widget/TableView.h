// A scroll view with a row or a column of cells, of which only those in view exist in the tree.
#pragma once

#include "engine/widget/ScrollView.h"

#include <map>

namespace engine {

class TableView;

class TableCell : public Node {
public:
    static constexpr int kNoIndex = -1;

    /// Its place in the table while it is in view.
    int index() const { return _index; }

private:
    friend class TableView;
    int _index = kNoIndex;
};

class TableDataSource {
public:
    virtual ~TableDataSource() = default;
    virtual int cellCount(TableView& table) = 0;
    virtual Size defaultCellSize(TableView& /*table*/) { return {}; }
    virtual Size cellSize(TableView& table, int /*index*/) { return defaultCellSize(table); }
    /// Asked when the cell comes into view: a new cell, one that the source has kept, or one of `takeSpareCell`.
    /// Null leaves a gap.
    virtual Ref<TableCell> cellAt(TableView& table, int index) = 0;
};

class TableViewDelegate : public ScrollViewDelegate {
public:
    virtual void onCellTouched(TableView& /*table*/, TableCell& /*cell*/) {}
};

/// Vertical by default, running from the top down; a horizontal one runs from the left. Cells are built the moment
/// that the offset is set, on stage or not. One that leaves the view is removed with clean-up.
class TableView : public ScrollView {
public:
    /// The source, which may be null, is not owned. It is asked for sizes at once, and for cells from `reloadData` on.
    TableView(TableDataSource* source, Size viewSize, Node* container = nullptr);

    void setDataSource(TableDataSource* source) { _source = source; }
    /// Not owned.
    void setDelegate(TableViewDelegate* delegate);
    /// Scrolls to the first cell.
    void setDirection(Direction direction) override;

    /// Asks anew for the count, the sizes and the cells in view.
    void reloadData();
    /// Null unless the cell is in view.
    TableCell* visibleCell(int index) const;
    /// A cell that has left the view and that nothing else holds; null when there is none.
    Ref<TableCell> takeSpareCell();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    void onOffsetChanged() override;

private:
    bool isHorizontal() const { return direction() == Direction::Horizontal; }
    int count() const { return static_cast<int>(_edges.size()) - 1; }
    void measure();
    void scrollToStart();
    void updateCells();
    void showCell(int index);
    void dropCellsOutside(int first, int last);
    /// How far a point of the container lies from the start of the first cell.
    float distanceAlong(Vec2 point) const;
    TableCell* cellUnder(const Touch& touch) const;

    TableDataSource* _source;
    TableViewDelegate* _tableDelegate = nullptr;
    /// Where each cell starts along the table, and where the last one ends.
    std::vector<float> _edges{0};
    std::map<int, Ref<TableCell>> _cells;
    std::vector<Ref<TableCell>> _spareCells;
    Weak<TableCell> _pressedCell;
};

} // namespace engine
