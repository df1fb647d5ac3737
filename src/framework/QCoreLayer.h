// The base of every screen and popup that is loaded from a layout: it keeps the layout's named nodes, binds its
// buttons, plays its timelines and holds the scene's argument.
#pragma once

#include "engine/core/Json.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Timelines.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <string>

class QCoreLayer : public engine::Layer, public engine::LayoutClient, public engine::TimelineListener {
public:
    using Callback = std::function<void()>;

    /// Runs once a scene's root layer has been read and has its `params`, before it enters the stage. A screen builds
    /// itself by overriding this or `_initUI`. Neither runs for a layer that comes from `loadFromCCB`.
    virtual void onLayerDidLoad() { _initUI(); }
    virtual void _initUI() {}

    // Members

    /// Null when the layout has no such member, or it is not a `T`, or it has been destroyed.
    template <class T = engine::Node>
    T* member(const std::string& name) const {
        return dynamic_cast<T*>(findMember(name));
    }

    /// These change nothing when the member is missing or of another kind.
    virtual void setPzSpriteFrame(const std::string& name, const std::string& frameName);
    virtual void setPzNodeVisible(const std::string& name, bool visible);
    virtual void setPzLableStr(const std::string& name, const std::string& text);

    // Timelines

    /// `onEnd` runs when the timeline completes, which a replaced one never does. With `lockInput` this layer takes no
    /// touches while the timeline runs. An unknown timeline does nothing at all.
    void playAnimation(const std::string& name, Callback onEnd = {}, bool lockInput = false);
    /// The same for a timeline of `target`. It is still this layer that is locked, and that must live for `onEnd` to
    /// run.
    void playAnimationOther(QCoreLayer* target, const std::string& name, Callback onEnd = {}, bool lockInput = false);

    /// Adds `popup` in the middle of the window, where it swallows every touch that its own buttons do not take.
    void addModalPopup(engine::Node* popup);

    // Buttons

    /// For a layer that is itself a button, bound with `track=`: plays "down" and "up", and reports to `onClick`.
    virtual void OnClickCCBButton(engine::Node* sender, engine::ControlEvent event);
    /// Passes the event on to the three `onButton` callbacks.
    virtual void OnClickButton(engine::Node* sender, engine::ControlEvent event);
    virtual void clickBtnSechel(float delay);

    // The layout reader's side

    bool bindMember(const std::string& name, engine::Node& node) override;
    engine::ControlHandler findSelector(const std::string& name) override;
    void setAttachment(engine::Object* attachment) override;
    void onTimelineCompleted(const std::string& name) override;

    std::map<std::string, engine::Weak<engine::Node>> memberNodes;
    std::map<std::string, Callback> endCallbacks;

    std::function<void(QCoreLayer* layer, engine::Node* sender, engine::ControlEvent event)> onButtonEvent;
    engine::ControlHandler onButtonSender;
    std::function<void(int tag)> onButtonTag;

    /// The sender's tag at the last reported click.
    int clickTag = 0;
    /// Cleared by each reported click; its receiver sets it again when ready for the next.
    bool clickArmed = true;
    /// The last of `TouchDown`, `TouchUpInside` and, for any other release, `TouchCancel`.
    engine::ControlEvent lastButtonEvent{};
    bool pressed = false;

    /// Null for a layer that is not the root of a layout.
    engine::Timelines* animManager = nullptr;
    /// Gets the layer's own tag.
    std::function<void(QCoreLayer* layer, int tag)> onClick;
    /// The scene's argument.
    json11::Json params;

protected:
    template <class Self>
    struct Selector {
        const char* name;
        void (Self::*handler)(engine::Node* sender, engine::ControlEvent event);
    };

    /// For `findSelector`: the handler of that name in `table`, bound to this layer; empty when there is none.
    template <class Self>
    engine::ControlHandler selectorFrom(const std::string& name, std::initializer_list<Selector<Self>> table) {
        for (const Selector<Self>& selector : table)
            if (name == selector.name)
                return std::bind_front(selector.handler, static_cast<Self*>(this));
        return {};
    }

private:
    engine::Node* findMember(const std::string& name) const;
    void playIfPresent(const std::string& timeline);
    void releaseButton();
    void releaseTimelineLock();

    /// The layer whose input is locked while this one's timeline runs.
    engine::Weak<QCoreLayer> _lockedByTimeline;
};

using QCoreLayerLoader = engine::LoaderOf<QCoreLayer>;

/// `loadFromCCB` for a layout whose root is a `QCoreLayer`; null, with a log line, for any other.
engine::Ref<QCoreLayer> loadLayerFromCCB(const std::string& file, engine::LayoutClient* owner = nullptr);

/// A scene of the layout's root layer, which has been given `argument` and has run `onLayerDidLoad`.
/// Null, with a log line, when the layout is missing or its root is no `QCoreLayer`.
engine::Ref<engine::Scene> createQcoreLayerSceneFromCCb(const std::string& file, const json11::Json& argument = {});

/// Builds that scene and has it replace the running one at the end of the frame. On failure the running one stays.
bool goToScene(const std::string& file, const json11::Json& argument = {});
