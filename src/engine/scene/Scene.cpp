#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace engine {

Scene::Scene() {
    Node::setSize(director().windowSize());
    setAnchor({0.5f, 0.5f});
    setPlacedByCorner(true);
}

Scene::Scene(Node* content) : Scene() {
    addChild(content);
}

} // namespace engine
