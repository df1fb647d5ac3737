// A table view that follows a drag one for one and glides on after a flick, like a phone's own lists.
// It reports no taps on cells: they handle their own, with a LunButton for example.
#pragma once

#include "engine/widget/TableView.h"

#include <cstdint>
#include <vector>

class OrvTableView : public engine::TableView {
public:
    static engine::Ref<OrvTableView> create(engine::TableDataSource* source = nullptr, engine::Size viewSize = {},
                                            engine::Node* container = nullptr);
    using TableView::TableView;

    void update(float seconds) override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

    bool isAutoScrolling() const { return autoScrolling; }
    virtual void stopAutoScroll();
    /// Glides as a flick of that many points per second does.
    void startInertiaScroll(engine::Vec2 velocity);
    virtual void startAttenuatingAutoScroll(engine::Vec2 delta, engine::Vec2 initialVelocity);
    /// Moves the content by `delta`, fast at first and settling slowly.
    void startAutoScroll(engine::Vec2 delta, float seconds, bool attenuated = true);
    void setContentOffsetInDurationEaseInOut(engine::Vec2 offset, float seconds);

    virtual void scrollChildren(engine::Vec2 delta);
    /// Always zero: keeping the content within its ends is left to the scroll view.
    virtual engine::Vec2 getHowMuchOutOfBoundary(engine::Vec2 delta);
    virtual void moveInnerContainer(engine::Vec2 delta, bool atEnd);
    /// The part of `vector` along which the view scrolls.
    engine::Vec2 flattenVectorByDirection(engine::Vec2 vector) const;

    static float calculateAutoScrollTimeByInitialSpeed(float speed);
    static bool fltEqualZero(engine::Vec2 point);

protected:
    void onEnterStage() override;
    void onDragged(const engine::Touch& touch, engine::Vec2 move) override;

    virtual void handlePressLogic(const engine::Touch& touch);
    virtual void handleMoveLogic(const engine::Touch& touch);
    virtual void handleReleaseLogic(const engine::Touch& touch);

private:
    engine::Vec2 lastMoveOf(const engine::Touch& touch) const;
    void gatherTouchMove(engine::Vec2 delta);
    engine::Vec2 calculateTouchMoveVelocity() const;
    void processAutoScrolling(float seconds);

    bool autoScrolling = false;
    float autoScrollTotalTime = 0;
    float autoScrollAccumulatedTime = 0;
    engine::Vec2 autoScrollTargetDelta;
    engine::Vec2 autoScrollStartPosition;

    /// The finger's last few moves and the seconds that each took, oldest first.
    int64_t touchMovePreviousTimestamp = 0;
    std::vector<engine::Vec2> touchMoveDisplacements;
    std::vector<float> touchMoveTimeDeltas;
};
