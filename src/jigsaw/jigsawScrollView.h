// The tray: a row of equal cells that scrolls sideways. An upward drag lifts a cell out of it, and a node that is
// dragged in from elsewhere gets the slot under the finger.
//
// A cell's tag is its slot. A lifted cell has the complement of the slot that it left.
#pragma once

#include "engine/input/Fingers.h"
#include "engine/scene/Layer.h"

#include <functional>
#include <vector>

class jigsawScrollView;

class jigsawScrollViewDelegate {
public:
    virtual ~jigsawScrollViewDelegate() = default;
    /// Whenever the content offset is set, and in every frame of an animated scroll.
    virtual void jigsawScrollViewDidScroll(jigsawScrollView* /*tray*/) {}
    virtual void jigsawScrollViewDidZoom(jigsawScrollView* /*tray*/) {}
};

/// A window onto a larger container that one finger drags and flicks and two pinch. Its own size is the view's;
/// the content offset is the container's position, and nodes added to the tray go into the container.
class jigsawScrollView : public engine::Layer {
public:
    enum class Direction { Horizontal = 0, Vertical = 1, Both = 2 };

    /// The flag is false for a cell that was let go above or beside the tray.
    using DragOutCallback = std::function<void(Node* cell, const engine::Touch& touch, bool belowOrSwept)>;
    using LiftCallback = std::function<void(Node* cell, bool lifted)>;

    static constexpr int kNoIndex = -10001;
    static constexpr float kNoLimit = -1;
    /// Of an animated scroll or zoom that is given no duration.
    static constexpr float kAnimationSeconds = 0.15f;

    /// Without a container it makes a plain one.
    explicit jigsawScrollView(engine::Size viewSize = {200, 200}, Node* container = nullptr);
    static engine::Ref<jigsawScrollView> create() { return engine::make<jigsawScrollView>(); }
    static engine::Ref<jigsawScrollView> create(engine::Size viewSize, Node* container) {
        return engine::make<jigsawScrollView>(viewSize, container);
    }
    bool initWithViewSize(engine::Size viewSize, Node* container);

    // The view and its content

    /// Not owned.
    void setDelegate(jigsawScrollViewDelegate* delegate) { _delegate = delegate; }
    jigsawScrollViewDelegate* getDelegate() const { return _delegate; }
    Direction getDirection() const { return _direction; }
    virtual void setDirection(Direction direction) { _direction = direction; }
    /// Whether the content may be pulled past its ends, to spring back.
    bool isBounceable() const { return _bounceable; }
    void setBounceable(bool bounceable) { _bounceable = bounceable; }
    bool isClippingToBounds() const { return _clippingToBounds; }
    void setClippingToBounds(bool clipping) { _clippingToBounds = clipping; }

    engine::Size getViewSize() const { return _viewSize; }
    void setViewSize(engine::Size size);
    Node* getContainer() const { return _container; }
    /// Replaces the container and all that is in it. Null is ignored.
    void setContainer(Node* container);
    engine::Size getContentSize() const { return _container->size(); }
    void setContentSize(engine::Size size);
    /// The view in world points.
    engine::Rect getViewRect() const;
    /// Whether a node of the container shows in the view.
    bool isNodeVisible(const Node* node) const;
    bool hasVisibleParents() const;
    /// Holds or lets go the actions and timers of the container and of the nodes in it.
    void pause(Node* sender);
    void resume(Node* sender);

    void setTouchEnabled(bool enabled);
    void setSwallowTouches(bool swallows) { setSwallowsTouches(swallows); }
    bool isDragging() const { return _dragging; }
    bool isTouchMoved() const { return _touchMoved; }

    // Scrolling and zooming

    engine::Vec2 getContentOffset() const { return _container->position(); }
    /// Without bouncing, the offset is kept between the least and the greatest.
    void setContentOffset(engine::Vec2 offset, bool animated = false);
    void setContentOffsetInDuration(engine::Vec2 offset, float seconds);
    void stopAnimatedContentOffset();
    /// The offsets at which the content's far corner, and its near one, meet those of the view.
    engine::Vec2 minContainerOffset() const;
    engine::Vec2 maxContainerOffset() const;
    void updateInset();
    /// Brings content that lies past its ends back.
    void relocateContainer(bool animated);
    /// A step of gliding on after a flick, at a speed that falls in every frame.
    void deaccelerateScrolling(float seconds);
    /// A step of an animated scroll, and its end.
    void performedAnimatedScroll(float seconds);
    void stoppedAnimatedScroll(Node* node);

    float getZoomScale() const { return _container->scale(); }
    /// About the point between two pinching fingers, else about the middle of the view.
    void setZoomScale(float scale);
    void setZoomScale(float scale, bool animated);
    void setZoomScaleInDuration(float scale, float seconds);
    void updateTweenAction(float value, const std::string& key);

    /// How far bouncing content may be pulled past its start, and past its end.
    void setMapMinOffset(float limit) { _mapMinOffset = limit; }
    void setMapMaxOffset(float limit) { _mapMaxOffset = limit; }
    /// True for an offset beyond those limits.
    bool checkIsCanMove(engine::Vec2 offset) const;

    void removeChild(Node* child, engine::Cleanup cleanup = engine::Cleanup::Yes) override;
    /// Empties the container, and takes all but the container off the tray.
    void removeChildren(engine::Cleanup cleanup = engine::Cleanup::Yes) override;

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

    engine::Vec2 realPosInScroll(engine::Vec2 point) const { return point - getContentOffset(); }
    /// `point` is in the tray's space.
    bool isInScrollView(engine::Vec2 point) const;
    bool isOnScrollViewHorizontalLine(engine::Vec2 point) const;
    bool isInScrollViewZoom(const engine::Touch& touch) const { return isInScrollView(toLocal(touch.position)); }
    /// Whether a drag from this point of the container may lift a cell.
    bool isInDragZoom(engine::Vec2 point) const;
    static bool isWantDragOut(engine::Vec2 start, engine::Vec2 current);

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
    void adoptChild(Node* child) override;
    void drawWithChildren(engine::Renderer& renderer, const engine::Affine& toWorld) override;
    void onLeaveStage() override;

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

    // The scrolling of the row
    bool beginTouch(const engine::Touch& touch);
    void moveTouch(const engine::Touch& touch);
    void endTouch(const engine::Touch& touch);
    void forgetTouch(const engine::Touch& touch);
    void scrollBy(const engine::Touch& touch);
    void startDeaccelerating();
    void stopDeaccelerating();
    void notifyScrolled();

    jigsawScrollViewDelegate* _delegate = nullptr;
    Direction _direction = Direction::Both;
    bool _dragging = false;
    engine::Ref<Node> _container;
    bool _touchMoved = false;
    engine::Vec2 _maxInset;
    engine::Vec2 _minInset;
    bool _bounceable = true;
    bool _clippingToBounds = true;
    /// The last move of the dragging finger, at which the content glides on when it is let go.
    engine::Vec2 _scrollDistance;
    /// In the tray's space: the dragging finger at its last counted move, or the middle between two.
    engine::Vec2 _touchPoint;
    /// In the container's space, as a pinch began; 0 when there is none.
    float _touchLength = 0;
    engine::Fingers _touches;
    engine::Size _viewSize;
    float _minScale = 1;
    float _maxScale = 1;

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
