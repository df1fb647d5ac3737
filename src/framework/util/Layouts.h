// Reads the game's own layouts, with the classes that start-up has registered.
#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Node.h"

#include <string>
#include <utility>
#include <vector>

/// Null until the first registration.
inline engine::Ref<engine::NodeLoaderLibrary> g_nodeLoaderLibrary;

using NodeLoaders = std::vector<std::pair<std::string, engine::Ref<engine::NodeLoader>>>;

/// Lets layouts name these classes.
void registerNodeLoaderLibrary(const NodeLoaders& loaders);

/// The layout's root, not yet attached; null when the file does not load. `owner` gets the members and selectors that
/// the layout aims at its owner.
engine::Ref<engine::Node> loadFromCCB(const std::string& file, engine::LayoutClient* owner = nullptr);
