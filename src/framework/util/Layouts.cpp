/*
 * Registration and loading share one library of node loaders, created by whichever comes first;
 * classes must be registered before a layout that names them is loaded.
 */
#include "framework/util/Layouts.h"

using namespace engine;

namespace {

NodeLoaderLibrary& library() {
    if (!g_nodeLoaderLibrary)
        g_nodeLoaderLibrary = make<NodeLoaderLibrary>();
    return *g_nodeLoaderLibrary;
}

} // namespace

void registerNodeLoaderLibrary(const NodeLoaders& loaders) {
    for (const auto& [className, loader] : loaders)
        library().add(className, loader);
}

Ref<Node> loadFromCCB(const std::string& file, LayoutClient* owner) {
    return loadLayout(file, library(), owner);
}
