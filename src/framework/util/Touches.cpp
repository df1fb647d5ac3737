/*
 * Attaches touch and key listeners to nodes and can lock a node against touches. The swallowing
 * variants wrap their condition in a claim and hand it to addSingleTouchListener, which moves the
 * callbacks into the node's listener and does nothing for a null node.
 */
#include "framework/util/Touches.h"

#include "engine/scene/Node.h"

using namespace engine;

bool isTouchedInNode(const Node* node, const Touch& touch) {
    return node && node->containsWorldPoint(touch.position);
}

void addSingleTouchListener(Node* node, TouchClaim began, TouchCallback moved, TouchCallback ended,
                            TouchCallback cancelled, bool swallow) {
    if (node)
        node->listenToTouches({std::move(began), std::move(moved), std::move(ended), std::move(cancelled), swallow});
}

void addSwallowTouchToNode(Node* node, TouchCallback began, TouchCallback ended, bool insideOnly,
                           TouchCallback cancelled) {
    // The claim holds a plain pointer to the node, which stays valid because the listener lives no
    // longer than the node.
    const auto claim = [node, insideOnly, began = std::move(began)](const Touch& touch) {
        if (insideOnly && !isTouchedInNode(node, touch))
            return false;
        if (began)
            began(touch);
        return true;
    };
    addSingleTouchListener(node, claim, {}, std::move(ended), std::move(cancelled), true);
}

void setNodeUserEnable(Node* node, bool enable) {
    if (!node)
        return;
    if (enable) {
        node->removeChildTagged(kTouchBlockerTag);
    } else if (!node->childTagged(kTouchBlockerTag)) {
        // The tag check above keeps repeated disabling from stacking blockers, so one enabling
        // call lifts the lock. The claim tests `node`, not the blocker, which is given no size of
        // its own.
        const auto blocker = make<Node>();
        const auto claim = [node](const Touch& touch) { return isTouchedInNode(node, touch); };
        addSingleTouchListener(blocker, claim, {}, {}, {}, true);
        node->addChild(blocker, 0, kTouchBlockerTag);
    }
}

void addKeyboardListener(Node* node, KeyCallback pressed, KeyCallback released) {
    if (node)
        node->listenToKeys({std::move(pressed), std::move(released)});
}
