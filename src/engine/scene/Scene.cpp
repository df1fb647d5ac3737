/*
 * Sets a scene up at the window's size and draws it, leaving out the children hidden behind one
 * that covers the window.
 */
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

void Scene::drawWithChildren(Renderer& renderer, const Affine& toWorld) {
    const auto& ordered = children();
    // Testing before the decrement lets the unsigned index stop at 0, also without children.
    for (std::size_t index = ordered.size(); index-- > 0;) {
        if (ordered[index]->isVisible() && ordered[index]->coversWindow(toWorld)) {
            for (; index < ordered.size(); ++index)
                ordered[index]->drawTree(renderer, toWorld);
            return;
        }
    }
    Node::drawWithChildren(renderer, toWorld);
}

} // namespace engine
