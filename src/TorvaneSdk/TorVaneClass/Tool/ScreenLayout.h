// What the SDK's own screens share in reading their layouts.
#pragma once

#include "engine/core/Log.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Node.h"

#include <string>

namespace sdk {

/// The z-order of a screen that covers the game.
inline constexpr int kAboveEverything = 999999;
inline constexpr const char* kCloseTimeline = "close";

/// Reads a layout that may be a stranger's: it can name one class, once. Null when the file is missing or damaged.
engine::Ref<engine::Node> loadScreenLayout(const std::string& file, const std::string& className,
                                           engine::NodeLoader* loader);

/// Null also when the root is of another class.
template <class Root, class Loader = engine::LoaderOf<Root>>
engine::Ref<Root> loadScreen(const std::string& file, const std::string& className) {
    return loadScreenLayout(file, className, engine::make<Loader>()).template as<Root>();
}

/// For `bindMember`: a node of the wrong kind is logged, and leaves the member empty.
template <class T>
bool bindAs(T*& member, const std::string& name, engine::Node& node) {
    member = dynamic_cast<T*>(&node);
    if (!member)
        engine::logError("the layout's member %s is of the wrong kind", name.c_str());
    return true;
}

/// Scales `backdrop` to cover the window and `content` to fit in it. Either may be null.
void scaleToWindow(engine::Node* backdrop, engine::Node* content);

} // namespace sdk
