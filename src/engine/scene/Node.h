#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Action;
class ActionList;
class InputListener;
class Renderer;
struct KeyHandlers;
struct TouchHandlers;

/// Whether a node that leaves its parent also loses its actions and timers, and those of its descendants.
enum class Cleanup { No, Yes };

/// An element of the scene graph: a transform, a size, a colour and children. It draws nothing itself.
/// Positions are in points, y grows upward, and a node's own space starts at its bottom-left corner.
class Node : public Object {
public:
    static constexpr int kNoTag = -1;

    Node();
    ~Node() override;

    // Tree

    /// Children are drawn by rising z-order, equal ones in the order of adding, negative ones behind their parent.
    /// A child that has a parent is taken from it, without clean-up. Null is ignored.
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    void addChild(Node* child, int zOrder, int tag);
    virtual void removeChild(Node* child, Cleanup cleanup = Cleanup::Yes);
    virtual void removeChildren(Cleanup cleanup = Cleanup::Yes);
    void removeChildTagged(int tag, Cleanup cleanup = Cleanup::Yes);
    /// Destroys the node at once unless something else holds it.
    void removeFromParent(Cleanup cleanup = Cleanup::Yes);

    Node* parent() const { return _parent; }
    /// In drawing order. Copy the list before a loop that adds, removes or reorders children.
    const std::vector<Ref<Node>>& children() const;
    Node* childTagged(int tag) const;
    Node* childNamed(std::string_view name) const;

    int zOrder() const { return _zOrder; }
    /// A change puts the node in front of the siblings that already have that z-order.
    void setZOrder(int zOrder);
    int tag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }
    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    /// Any object that should live as long as the node, such as a layout's timeline player.
    Object* attachment() const { return _attachment; }
    virtual void setAttachment(Object* attachment);

    // Geometry

    Vec2 position() const { return _position; }
    void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    float x() const { return _position.x; }
    float y() const { return _position.y; }
    void setX(float x) { setPosition(x, _position.y); }
    void setY(float y) { setPosition(_position.x, y); }

    /// The size of the content, before scaling.
    virtual Size size() const { return _size; }
    virtual void setSize(Size size);

    /// The point, in fractions of the size, that lies at the position and about which the node turns and scales.
    Vec2 anchor() const { return _anchor; }
    void setAnchor(Vec2 anchor);
    /// When set, as it is for layers, the position places the bottom-left corner and the anchor is only the pivot.
    bool isPlacedByCorner() const { return _placedByCorner; }
    void setPlacedByCorner(bool byCorner);

    float scale() const { return _scale.x; }
    float scaleX() const { return _scale.x; }
    float scaleY() const { return _scale.y; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y);
    void setScaleX(float x) { setScale(x, _scale.y); }
    void setScaleY(float y) { setScale(_scale.x, y); }

    /// Degrees, clockwise.
    float rotation() const { return _rotation; }
    void setRotation(float degrees);
    /// Degrees along each axis.
    Vec2 skew() const { return _skew; }
    void setSkew(Vec2 degrees);

    const Affine& transformToParent() const;
    Affine transformToWorld() const;
    Vec2 toWorld(Vec2 localPoint) const;
    Vec2 toLocal(Vec2 worldPoint) const;
    /// The content rectangle in the node's own space: (0, 0, width, height).
    Rect bounds() const;
    /// The upright rectangle around the transformed content.
    Rect boxInParent() const;
    Rect boxInWorld() const;
    bool containsWorldPoint(Vec2 worldPoint) const;

    // Appearance

    bool isVisible() const { return _visible; }
    virtual void setVisible(bool visible);
    /// Whether the node and all its ancestors are visible.
    bool isShown() const;

    /// The tint. Its alpha is ignored when set and 255 when read: opacity is a property of its own.
    Color color() const { return _color; }
    void setColor(Color color);
    /// From 0 to 255; other values are clamped.
    int opacity() const { return _opacity; }
    void setOpacity(int opacity);
    /// Cascading: whether the children's opacity, or colour, is multiplied by this node's. Off by default.
    bool fadesChildren() const { return _fadesChildren; }
    void setFadesChildren(bool fades);
    bool tintsChildren() const { return _tintsChildren; }
    void setTintsChildren(bool tints);
    /// Colour and, as alpha, opacity after cascading.
    Color shownColor() const { return _shownColor; }
    int shownOpacity() const { return _shownColor.a; }

    // Actions, timers and updates: all wait while the node is off stage.

    /// Whether the node is part of the running scene or of the overlay.
    bool isOnStage() const { return _onStage; }
    /// Stops the actions and timers of the node and its descendants.
    void cleanUp();

    void run(Action* action);
    void run(Action* action, int tag);
    void stopAction(Action* action);
    void stopActionTagged(int tag);
    void stopActions();
    Action* actionTagged(int tag) const;
    int actionCount() const;

    /// Keyed timers, by the rules of the Scheduler: a live key is re-armed and keeps its first callback.
    void schedule(std::string_view key, Timing timing, TimerCallback callback);
    void once(std::string_view key, float delay, TimerCallback callback);
    void every(std::string_view key, float interval, TimerCallback callback);
    void cancelTimer(std::string_view key);
    void cancelTimers();
    bool hasTimer(std::string_view key) const;

    /// Switches the call of `update` in every frame on or off.
    void setUpdating(bool updating);
    bool isUpdating() const { return _updating; }
    virtual void update(float /*seconds*/) {}

    /// Holds the node's own actions, timers and updates. Entering the stage lifts the hold.
    void setPaused(bool paused);
    bool isPaused() const { return _paused; }

    // Input (see input/Input.h). A listener lives as long as its node and hears only while that is on stage.

    InputListener* listenToTouches(TouchHandlers handlers);
    InputListener* listenToKeys(KeyHandlers handlers);

    // Drawing

    /// Draws the node and its descendants, unless it is invisible.
    void drawTree(Renderer& renderer, const Affine& parentToWorld);
    /// Whether the node, drawn under `parentToWorld`, paints every pixel of the window opaque. A scene skips the
    /// children behind such a child of its own; no other node asks.
    virtual bool coversWindow(const Affine& /*parentToWorld*/) const { return false; }

    // Inspection

    /// The name under which a layout hands the node to its root or owner.
    const std::string& memberName() const { return _memberName; }
    void setMemberName(std::string name) { _memberName = std::move(name); }
    /// The text that the node shows; null for a kind of node that shows none.
    virtual const std::string* shownText() const { return nullptr; }
    /// The name of the frame or file that the node shows; empty when there is none.
    virtual std::string shownImage() const { return {}; }

protected:
    /// Every `addChild` ends here, with the z-order and tag already set. A container may redirect the child.
    virtual void adoptChild(Node* child);

    /// Called once the node and all its descendants have entered, or left, the stage.
    virtual void onEnterStage() {}
    virtual void onLeaveStage() {}
    virtual void onShownColorChanged() {}

    /// Draws the node's own content.
    virtual void draw(Renderer& /*renderer*/, const Affine& /*toWorld*/) {}
    /// Draws the children behind, the node, then the children in front. Clipping nodes wrap this.
    virtual void drawWithChildren(Renderer& renderer, const Affine& toWorld);

    /// For a node that is owned without being a child, such as a stencil, and should animate all the same.
    static void setOnStage(Node& node, bool onStage);

private:
    friend class Director;
    friend class Input;
    friend class InputListener;

    void enterStage();
    void leaveStage();
    void holdTimers();
    void refreshShownColor();
    void refreshChildColors();
    void requestSteps();
    bool needsSteps() const;
    void step(float seconds);
    InputListener* keep(Ref<InputListener> listener);
    Affine computeTransform() const;

    Node* _parent = nullptr;
    mutable std::vector<Ref<Node>> _children;
    int _zOrder = 0;
    unsigned long _arrival = 0;

    Vec2 _position{};
    Vec2 _anchor{};
    Vec2 _scale{1, 1};
    Vec2 _skew{};
    Size _size{};
    float _rotation = 0;
    mutable Affine _transform{};

    Color _color{255, 255, 255, 255};
    Color _shownColor{255, 255, 255, 255};
    int _opacity = 255;

    mutable bool _childrenSorted = true;
    mutable bool _transformValid = false;
    bool _placedByCorner = false;
    bool _visible = true;
    bool _fadesChildren = false;
    bool _tintsChildren = false;
    bool _onStage = false;
    bool _paused = false;
    bool _updating = false;
    bool _stepsRequested = false;

    int _tag = kNoTag;
    std::string _name;
    std::string _memberName;
    Ref<Object> _attachment;
    std::unique_ptr<ActionList> _actions;
    std::vector<Ref<InputListener>> _listeners;
};

} // namespace engine
