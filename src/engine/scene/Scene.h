#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The root of one screen, of the window's size. `director().replaceScene` puts it on stage.
class Scene : public Node {
public:
    Scene();
    /// A scene with `content` as its only child.
    explicit Scene(Node* content);

protected:
    /// Starts at the last visible child that covers the window: nothing behind it would show.
    void drawWithChildren(Renderer& renderer, const Affine& toWorld) override;
};

} // namespace engine
