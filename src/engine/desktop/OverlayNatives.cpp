// The native methods of picturewall.host.Overlay, through which the desktop host lays views of its own over the game,
// as a phone's activity would over the drawing surface.

#include "engine/input/Input.h"
#include "engine/java/Java.h"
#include "engine/java/Jni.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"

namespace engine {
namespace {

/// Owns one layout: its members can be changed from Java, and its selectors are reported there by name.
class OverlayView : public Node, public LayoutClient {
public:
    bool bindMember(const std::string& member, Node& node) override {
        _members[member] = &node;
        return true;
    }

    ControlHandler findSelector(const std::string& action) override {
        return [this, action](Node*, ControlEvent) { report(action); };
    }

    /// Keeps all touches and keys from the game. The back key is reported as the action "back".
    void makeModal() {
        listenToTouches({.began = [](const Touch&) { return true; }, .swallows = true});
        const auto onRelease = [this](KeyEvent& event) {
            event.consumed = true;
            if (event.key == Key::Back)
                report("back");
        };
        listenToKeys({.pressed = [](KeyEvent& event) { event.consumed = true; }, .released = onRelease});
    }

    void setText(const std::string& member, std::string text) {
        if (auto* label = dynamic_cast<Label*>(_members[member].get()))
            label->setText(std::move(text));
    }

private:
    void report(const std::string& action) const { java::call("picturewall/host/Overlay", "onAction", name(), action); }

    std::map<std::string, Weak<Node>> _members;
};

OverlayView* findView(const std::string& name) {
    return dynamic_cast<OverlayView*>(director().overlay()->childNamed(name));
}

bool addView(const std::string& name, const std::string& layout, bool modal) {
    const auto view = make<OverlayView>();
    const auto content = loadLayout(layout, *make<NodeLoaderLibrary>(), view);
    if (!content)
        return false;
    view->setName(name);
    view->addChild(content);
    if (modal) {
        view->makeModal();
        input().cancelTouches();
    }
    director().overlay()->addChild(view, modal ? 1 : 0);
    return true;
}

} // namespace
} // namespace engine

using engine::java::toText;

extern "C" {

JNIEXPORT jboolean JNICALL Java_picturewall_host_Overlay_add(JNIEnv* env, jclass, jstring name, jstring layout,
                                                             jboolean modal) {
    return engine::addView(toText(env, name), toText(env, layout), modal);
}

JNIEXPORT void JNICALL Java_picturewall_host_Overlay_remove(JNIEnv* env, jclass, jstring name) {
    if (auto* view = engine::findView(toText(env, name)))
        view->removeFromParent();
}

JNIEXPORT void JNICALL Java_picturewall_host_Overlay_setLabel(JNIEnv* env, jclass, jstring name, jstring member,
                                                              jstring text) {
    if (auto* view = engine::findView(toText(env, name)))
        view->setText(toText(env, member), toText(env, text));
}
}
