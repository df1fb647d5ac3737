#pragma once

#include "engine/scene/Scene.h"

#include <string>
#include <vector>

namespace engine {

class Image;
struct Surface;

/// Which side of the design size is kept; the other follows from the screen's proportions.
enum class Fit { FixedHeight, FixedWidth };

/// Runs the stage: fits design points to the screen, steps and draws the scene, and swaps scenes between frames.
class Director {
public:
    /// The logical screen in pixels, fixed at launch. It resets the design size and the viewport to the whole of it.
    void setScreenSize(Size pixels);
    Size screenSize() const { return _screenSize; }
    /// Where the screen is drawn in the bound framebuffer, in pixels from its bottom left.
    void setViewport(Rect pixels) { _viewport = pixels; }
    Rect viewport() const { return _viewport; }

    void setDesignSize(Size points, Fit fit);
    /// The whole screen in design points; its origin is the bottom-left corner.
    Size windowSize() const { return _windowSize; }
    /// Logical screen pixels per design point.
    float pixelsPerPoint() const { return _screenSize.height / _windowSize.height; }
    /// Of the logical screen, for gestures that are measured in inches.
    int dotsPerInch() const { return _dotsPerInch; }
    void setDotsPerInch(int dots) { _dotsPerInch = dots; }

    /// The running scene; null before the first swap.
    Scene* scene() const { return _scene; }
    /// Takes effect at the end of the frame, also for the first scene. The last call of a frame wins.
    void replaceScene(Scene* scene);
    /// The scene that waits for the end of the frame, if any.
    Scene* nextScene() const { return _nextScene; }
    /// Always on stage, drawn above the scene and touched before it.
    Node* overlay();

    /// Steps the actions and updates of the nodes on stage, then swaps the scene.
    void update(float seconds);
    /// Clears the bound framebuffer and draws the scene and the overlay into the viewport.
    void draw();
    /// The draw calls of the last `draw`.
    int drawCalls() const { return _drawCalls; }
    /// Draws the stage anew, off screen, at the logical screen's size.
    Image capture();
    /// Writes `capture()` to a file.
    bool saveScreenshot(const std::string& path);

    /// Takes the scenes and the overlay's children off the stage and releases them.
    void clearStage();

private:
    friend class Node;

    void stepNodes(float seconds);
    void swapScene();
    void dropScene();
    void drawStage(const Surface& surface);

    Size _screenSize{640, 1136};
    Size _windowSize{640, 1136};
    Rect _viewport{0, 0, 640, 1136};
    int _dotsPerInch = 326;
    int _drawCalls = 0;
    Ref<Scene> _scene;
    Ref<Scene> _nextScene;
    Ref<Node> _overlay;
    std::vector<Weak<Node>> _steppedNodes;
};

Director& director();

} // namespace engine
