/*
 * Drives each frame: update steps the listed nodes and then swaps in a waiting scene, and draw
 * paints the scene with the overlay above it. The swap comes after the stepping loop, so a node
 * may request a scene from its own step and still finish that step on the old one. The step list
 * refers to nodes weakly and keeps none alive. Drawing and capturing share drawStage and differ in
 * the surface they pass.
 */
#include "engine/scene/Director.h"

#include "engine/render/Framebuffer.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"

#include <filesystem>
#include <utility>

namespace engine {

namespace {

constexpr ColorF kBackdrop{0, 0, 0, 1};

} // namespace

Director& director() {
    // Never destroyed: at exit the graphics context is gone before any static would be.
    static auto* const instance = new Director;
    return *instance;
}

void Director::setScreenSize(Size pixels) {
    _screenSize = pixels;
    _viewport = {Vec2{}, pixels};
    setDesignSize(pixels, Fit::FixedHeight);
}

void Director::setDesignSize(Size points, Fit fit) {
    // On a screen of 1000 by 2000, a design size of 500 by 800 becomes 400 by 800 with the height
    // kept, and 500 by 1000 with the width kept.
    if (fit == Fit::FixedHeight)
        _windowSize = {_screenSize.width * points.height / _screenSize.height, points.height};
    else
        _windowSize = {points.width, _screenSize.height * points.width / _screenSize.width};
    if (_overlay)
        _overlay->setSize(_windowSize);
}

void Director::replaceScene(Scene* scene) {
    // Asking for the running scene withdraws a swap that is still waiting.
    _nextScene = scene == _scene.get() ? nullptr : scene;
}

Node* Director::overlay() {
    if (!_overlay) {
        _overlay = make<Node>();
        _overlay->setSize(_windowSize);
        _overlay->enterStage();
    }
    return _overlay;
}

void Director::update(float seconds) {
    stepNodes(seconds);
    swapScene();
}

void Director::stepNodes(float seconds) {
    // Nodes that ask for steps meanwhile are appended, and get their first in the next frame.
    const std::size_t count = _steppedNodes.size();
    // An index stays valid when a step appends to the list and makes it reallocate; an iterator
    // would not.
    for (std::size_t index = 0; index < count; ++index) {
        // The lock holds the node through its step, which may drop the last other reference.
        if (const auto node = _steppedNodes[index].lock())
            node->step(seconds);
    }
    std::erase_if(_steppedNodes, [](const Weak<Node>& entry) {
        Node* node = entry.get();
        if (node && !node->needsSteps())
            node->_stepsRequested = false;
        return !node || !node->_stepsRequested;
    });
}

void Director::swapScene() {
    if (!_nextScene)
        return;
    // The slot is emptied first, so a scene requested while the old one leaves or the new one
    // enters waits for the next update.
    const Ref<Scene> next = std::exchange(_nextScene, nullptr);
    dropScene();
    _scene = next;
    next->enterStage();
}

void Director::dropScene() {
    if (!_scene)
        return;
    _scene->leaveStage();
    _scene->cleanUp();
    _scene.reset();
}

void Director::clearStage() {
    _nextScene.reset();
    dropScene();
    // The overlay itself stays on stage, ready for new children.
    if (_overlay)
        _overlay->removeChildren();
}

void Director::draw() {
    if (!hasGraphicsContext())
        return;
    const long callsBefore = renderer().drawCalls();
    drawStage({Framebuffer::bound(), _viewport, _windowSize});
    _drawCalls = static_cast<int>(renderer().drawCalls() - callsBefore);
}

void Director::drawStage(const Surface& surface) {
    Renderer& target = renderer();
    target.beginSurface(surface);
    target.clear(kBackdrop);
    if (_scene)
        _scene->drawTree(target, {});
    if (_overlay)
        _overlay->drawTree(target, {});
    target.endSurface();
}

Image Director::capture() {
    if (!hasGraphicsContext())
        return {};
    Framebuffer canvas(make<Texture>(static_cast<int>(_screenSize.width), static_cast<int>(_screenSize.height)));
    drawStage({canvas.handle(), {Vec2{}, _screenSize}, _windowSize});

    // A screen has no alpha, whatever the blending left in that channel.
    Image picture = canvas.read();
    // Alpha is the last of four bytes per pixel: bytes 3, 7, 11 and so on.
    for (std::size_t alpha = 3; alpha < picture.bytes().size(); alpha += 4)
        picture.bytes()[alpha] = 255;
    return picture;
}

bool Director::saveScreenshot(const std::string& path) {
    std::error_code ignored;
    return capture().save(std::filesystem::absolute(path, ignored));
}

} // namespace engine
