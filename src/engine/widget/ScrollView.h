// A window onto a larger container that a finger drags, flicks and pinches.
#pragma once

#include "engine/action/Easing.h"
#include "engine/input/Fingers.h"
#include "engine/scene/Layer.h"

namespace engine {

class ScrollView;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    /// Whenever the content offset is set, and in every frame of an animated scroll.
    virtual void onScrolled(ScrollView& /*view*/) {}
    virtual void onZoomed(ScrollView& /*view*/) {}
};

/// Its own size is that of the window; the content offset is the container's position.
/// Nodes that are added to the view, or removed from it, go to and from the container.
class ScrollView : public Layer {
public:
    enum class Direction { None = -1, Horizontal = 0, Vertical = 1, Both = 2 };

    /// Of an animated scroll or zoom that is given no duration.
    static constexpr float kAnimationSeconds = 0.15f;

    /// Without a container it makes a plain one.
    explicit ScrollView(Size viewSize = {200, 200}, Node* container = nullptr);

    /// Not owned.
    void setDelegate(ScrollViewDelegate* delegate) { _delegate = delegate; }
    Direction direction() const { return _direction; }
    virtual void setDirection(Direction direction) { _direction = direction; }
    /// Whether the content may be pulled past its ends, to spring back. On by default, like clipping.
    bool bounces() const { return _bounces; }
    void setBounces(bool bounces) { _bounces = bounces; }
    bool clips() const { return _clips; }
    void setClips(bool clips) { _clips = clips; }

    Node* container() const { return _container; }
    /// Replaces the container and all that is in it. Null is ignored.
    void setContainer(Node* container);
    Size contentSize() const { return _container->size(); }
    void setContentSize(Size size) { _container->setSize(size); }
    /// The window in world points.
    Rect viewRect() const { return boxInWorld(); }
    /// Whether any of a child of the container lies in the window.
    bool isInView(const Node& child) const;

    Vec2 contentOffset() const { return _container->position(); }
    /// Without bouncing, the offset is kept between the least and the greatest.
    virtual void setContentOffset(Vec2 offset);
    /// Replaces an animated scroll that is running. The offset is not limited.
    void animateContentOffset(Vec2 offset, float seconds = kAnimationSeconds, Easing easing = {});
    void stopAnimatedScroll();
    /// The offsets at which the content's top right, and its bottom left, meet those of the window.
    Vec2 minOffset() const;
    Vec2 maxOffset() const;
    /// Brings content that lies past its ends back.
    void settle(bool animated);

    /// Both limits are 1 until they are set.
    void setZoomLimits(float least, float greatest);
    float zoom() const { return _container->scale(); }
    /// About the point between two pinching fingers, else about the middle of the window.
    void setZoom(float zoom);
    void animateZoom(float zoom, float seconds = kAnimationSeconds);

    bool isDragging() const { return _dragging; }
    /// Whether the finger has passed the distance at which a tap becomes a drag.
    bool hasTouchMoved() const { return _touchMoved; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

    void removeChild(Node* child, Cleanup cleanup = Cleanup::Yes) override;
    /// Empties the container.
    void removeChildren(Cleanup cleanup = Cleanup::Yes) override;

protected:
    /// Each move of a one-finger drag. `move` lies along the direction, is damped while the content is past its ends,
    /// and is zero for the first. By default the content follows it.
    virtual void onDragged(const Touch& touch, Vec2 move);
    /// After every change of the offset. By default tells the delegate.
    virtual void onOffsetChanged();
    /// While bouncing: offsets that are refused are not set, and end the gliding.
    virtual bool allowsOffset(Vec2 /*offset*/) const { return true; }

    /// The fingers that the view has claimed, as last seen.
    const Fingers& touches() const { return _touches; }
    /// Ends a finger's part in the gesture, without any gliding.
    void forgetTouch(const Touch& touch);
    void forgetTouches();
    /// Lets the content glide on at the speed of the last move until it stops, and then settle.
    void startGliding();
    void stopGliding();

    void adoptChild(Node* child) override;
    void drawWithChildren(Renderer& renderer, const Affine& toWorld) override;
    void onLeaveStage() override;

private:
    void drag(const Touch& touch);
    void pinch();
    void glide();
    Vec2 alongDirection(Vec2 vector) const;

    ScrollViewDelegate* _delegate = nullptr;
    Ref<Node> _container;
    Direction _direction = Direction::Both;
    bool _bounces = true;
    bool _clips = true;
    float _minZoom = 1;
    float _maxZoom = 1;

    Fingers _touches;
    /// In the view's space: the dragging finger at its last counted move, or the middle between two.
    Vec2 _touchPoint;
    Vec2 _lastMove;
    /// In the container's space, as the pinch began; 0 when there is none.
    float _pinchDistance = 0;
    bool _dragging = false;
    bool _touchMoved = false;
};

} // namespace engine
