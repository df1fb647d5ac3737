// The tray: a row of equal cells that scrolls sideways. An upward drag lifts a cell out of it, and a node that is
// dragged in from elsewhere gets the slot under the finger.
//
// A cell's tag is its slot. A lifted cell has the complement of the slot that it left.
#pragma once

#include "engine/widget/ScrollView.h"

#include <functional>

class jigsawScrollView;

class jigsawScrollViewDelegate : public engine::ScrollViewDelegate {
public:
    virtual void jigsawScrollViewDidScroll(jigsawScrollView* /*tray*/) {}
    virtual void jigsawScrollViewDidZoom(jigsawScrollView* /*tray*/) {}

private:
    void onScrolled(engine::ScrollView& view) final;
    void onZoomed(engine::ScrollView& view) final;
};

class jigsawScrollView : public engine::ScrollView {
public:
    /// The flag is false for a cell that was let go above or beside the tray.
    using DragOutCallback = std::function<void(Node* cell, const engine::Touch& touch, bool belowOrSwept)>;
    using LiftCallback = std::function<void(Node* cell, bool lifted)>;

    static constexpr int kNoIndex = -10001;
    static constexpr float kNoLimit = -1;

    using ScrollView::ScrollView;

    /// Called for a cell that leaves the tray, just before it is removed.
    void addDrag2OutCallback(DragOutCallback callback) { _dragOutCallback = std::move(callback); }
    /// Called when a cell is lifted, and when it is put back.
    void setLiftCallback(LiftCallback callback) { _liftCallback = std::move(callback); }

    // Cells

    /// Makes the tray an empty row as wide as the window, with room for `count` cells.
    void setCellSize(engine::Size size, int count);
    /// These append a cell, scaled to the cell size, and give the number of cells. `naturalSize` stands for the
    /// node's own size, and is kept for the nodes that are dragged in later.
    int addCell(Node* node) { return appendCell(node, node->size()); }
    int addCell(Node* node, engine::Size naturalSize);
    /// Takes the cell off the list, but not off the screen, and renumbers no other.
    engine::Ref<Node> removeCell(int tag);
    void clearCells();
    Node* getCell(int tag) const;
    /// `point` is in the container's space.
    Node* getCell(engine::Vec2 point) const;
    /// From left to right, with a lifted cell at the place that it left.
    std::vector<Node*> cellsBySlot() const;

    engine::Vec2 getIdxPostion(int index) const;
    int getPostionIdx(engine::Vec2 point) const;
    float getZoomWidth(int count) const;
    /// Opens a gap at the slot, or closes the one there.
    void updateCellIdx(int index, bool makeRoom);
    /// Brings the cells to their slots, if any may have left it.
    void updateCellPostion(bool animated);
    void refreshCellPostion();

    // Geometry

    engine::Vec2 realPosInScroll(engine::Vec2 point) const { return point - contentOffset(); }
    /// `point` is in the tray's space.
    bool isInScrollView(engine::Vec2 point) const;
    bool isOnScrollViewHorizontalLine(engine::Vec2 point) const;
    bool isInScrollViewZoom(const engine::Touch& touch) const { return isInScrollView(toLocal(touch.position)); }
    /// Whether a drag from this point of the container may lift a cell.
    bool isInDragZoom(engine::Vec2 point) const;
    static bool isWantDragOut(engine::Vec2 start, engine::Vec2 current);

    /// How far bouncing content may be pulled past its start, and past its end.
    void setMapMinOffset(float limit) { _mapMinOffset = limit; }
    void setMapMaxOffset(float limit) { _mapMaxOffset = limit; }
    /// True for an offset beyond those limits.
    bool checkIsCanMove(engine::Vec2 offset) const;

    // Dragging

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

    /// Something is dragged over the tray from outside: the cells make room under the finger.
    void onDragOut2In(const engine::Touch& touch) { onCellMove(touch); }
    /// It is let go there, and `node` becomes its cell.
    void onDragOut2InEnd(const engine::Touch& touch, Node* node);

protected:
    bool allowsOffset(engine::Vec2 offset) const override { return !checkIsCanMove(offset); }

private:
    static constexpr int kCellZ = 1;
    static constexpr int kLiftedCellZ = 100;

    int cellCount() const { return static_cast<int>(_cells.size()); }
    int appendCell(Node* node, engine::Size naturalSize);
    void fitToCell(Node* node, engine::Size naturalSize) const;
    bool sendToSlot(Node* cell, int index, bool animated) const;
    void settleCells(bool animated);
    void fitContentTo(int count);

    bool onDragIn2Out(const engine::Touch& touch);
    void onDragIn2OutEnd(const engine::Touch& touch);
    void onCellMove(const engine::Touch& touch);
    void onCellAdd(const engine::Touch& touch, Node* node);
    void TouchEndCheck(const engine::Touch& touch);
    void armAt(engine::Vec2 point);
    void liftTo(engine::Vec2 point);
    void handOver(Node* cell, const engine::Touch& touch, bool belowOrSwept);

    DragOutCallback _dragOutCallback;
    LiftCallback _liftCallback;
    float _mapMinOffset = kNoLimit;
    float _mapMaxOffset = kNoLimit;

    /// In the order of adding.
    std::vector<engine::Ref<Node>> _cells;
    engine::Size _cellSize;
    engine::Size _naturalCellSize;
    /// The number of cells for which the content has room.
    int _contentCellCount = 0;
    /// Cells may be away from their slots.
    bool _layoutDirty = false;

    /// The slot at which the cells have made room.
    int _hoverIndex = kNoIndex;
    /// The slot whose cell an upward drag would lift, and where in the container that drag began.
    int _armedIndex = kNoIndex;
    engine::Vec2 _dragStartPoint;
    engine::Ref<Node> _liftedCell;
};
