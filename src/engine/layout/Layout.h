// Builds node trees from layout files (docs/layout-format.md).
#pragma once

#include "engine/core/Object.h"
#include "engine/widget/ControlEvent.h"

#include <map>
#include <string>

namespace engine {

class ControlButton;
class Node;

/// Implemented by the root or the owner of a layout to receive its members and selectors.
/// None of this is called before the whole file has been read without a mistake.
class LayoutClient {
public:
    virtual ~LayoutClient() = default;

    /// The layout aims the member `name` at this object. False refuses it.
    virtual bool bindMember(const std::string& /*name*/, Node& /*node*/) { return false; }
    /// What a button with the selector `name` calls; empty when there is no such selector.
    /// When the client is an `Object`, the handler is called only while it lives, so it may capture `this`.
    virtual ControlHandler findSelector(const std::string& /*name*/) { return {}; }
    /// Told of each button that took the handler that `findSelector` gave for `name`.
    virtual void onSelectorBound(const std::string& /*name*/, ControlButton& /*button*/) {}
    /// A `$name=value` word on this node's own line. False refuses it.
    virtual bool setCustomProperty(const std::string& /*name*/, const std::string& /*value*/) { return false; }
    /// Called on every node of the layout that is a client, children first, once members, selectors and timelines are
    /// in place.
    virtual void onLayoutLoaded() {}
};

/// Creates the nodes of one class that layouts may name.
class NodeLoader : public Object {
public:
    /// Null fails the load.
    virtual Ref<Node> createNode() const = 0;
};

template <class T>
class LoaderOf : public NodeLoader {
public:
    Ref<Node> createNode() const override { return make<T>(); }
};

/// The classes that a layout may name besides the built-in kinds.
class NodeLoaderLibrary : public Object {
public:
    /// Replaces an earlier loader of that name.
    void add(const std::string& className, Ref<NodeLoader> loader);
    const NodeLoader* find(const std::string& className) const;

private:
    std::map<std::string, Ref<NodeLoader>> _loaders;
};

/// The root of the layout, or null after one log line. `timelinesOf` (Timelines.h) gives its timelines.
/// The file and all that it includes can create no class outside `classes`: give a downloaded layout a library of its
/// own.
Ref<Node> loadLayout(const std::string& file, const NodeLoaderLibrary& classes, LayoutClient* owner = nullptr);

/// Loads a layout that may name only `T`, as `className`. Null also when the root is not a `T`.
template <class T>
Ref<T> loadLayoutAs(const std::string& file, const std::string& className) {
    const auto classes = make<NodeLoaderLibrary>();
    classes->add(className, make<LoaderOf<T>>());
    const Ref<Node> root = loadLayout(file, *classes);
    return Ref<T>(dynamic_cast<T*>(root.get()));
}

} // namespace engine
