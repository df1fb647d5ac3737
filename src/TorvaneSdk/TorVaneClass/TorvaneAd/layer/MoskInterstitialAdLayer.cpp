/*
 * Loads the full-screen house ad from its layout, refuses one that would draw badly, and keeps a
 * working close on screen for as long as the ad is up. Loading binds the members and the close
 * buttons, `onLayoutLoaded` counts the pictures, and `Layer` judges both before it reports the
 * impression. On the stage the ad is scaled, then its close is checked at each update until the
 * game puts up its own. `g_current` decides whether leaving the stage is reported to the
 * controller as a close.
 */
#include "TorvaneSdk/TorVaneClass/TorvaneAd/layer/MoskInterstitialAdLayer.h"

#include "TorvaneSdk/TorVaneClass/Tool/ScreenLayout.h"
#include "TorvaneSdk/TorVaneClass/Tool/TorvaneTool.h"
#include "TorvaneSdk/TorVaneClass/TorvaneAd/HouseAdFolder.h"
#include "TorvaneSdk/TorVaneClass/TorvaneAd/MoskAdLayerController.h"
#include "TorvaneSdk/TorVaneClass/TorvaneAd/layer/HouseAdClose.h"
#include "TorvaneSdk/TorVaneClass/TorvaneAd/layer/TorvaneTableViewLayer.h"
#include "TorvaneSdk/TorVaneClass/ad/AdUtils.h"
#include "TorvaneSdk/TorVaneClass/core/TorvanePlatform.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

#include <algorithm>

using namespace engine;

namespace {

/// However long the layout makes its "close" timeline.
constexpr float kLongestCloseSeconds = 3;

/// From the window's top right corner to the edges of the game's own close button.
constexpr float kOwnCloseMargin = 16;

// Weak, so it does not keep the screen alive: that is left to the scene that holds it.
Weak<MoskInterstitialAdLayer> g_current;

} // namespace

MoskInterstitialAdLayer* MoskInterstitialAdLayer::getInstance() {
    return g_current;
}

void MoskInterstitialAdLayer::Show() {
    // `g_current` is emptied before the removal, so the earlier screen no longer finds itself
    // there in `onLeaveStage` and skips `closeInterstitial`.
    if (const auto earlier = std::exchange(g_current, nullptr).lock())
        earlier->removeFromParent();
    const auto screen = Layer();
    // Set before the screen is added, so that whatever runs while it enters the stage already
    // finds it through `getInstance`.
    g_current = screen;
    if (screen && director().scene())
        director().scene()->addChild(screen, sdk::kAboveEverything);
}

Ref<MoskInterstitialAdLayer> MoskInterstitialAdLayer::Layer() {
    const auto screen = sdk::loadScreen<MoskInterstitialAdLayer, MoskInterstitialAdLayerLoader>(sdk::kHouseAdLayout,
                                                                                                "MoskInterstitialAd");
    // Both checks read what the loading has just bound and counted. They come before `setContent`,
    // so that a refused ad reports no impression.
    if (screen && (screen->_isFlat() || screen->_missesPictures()))
        return nullptr;
    if (screen) {
        screen->setAnimationManager(timelinesOf(*screen));
        screen->setContent();
    }
    return screen;
}

// Nothing scales a flat backdrop or wrapper up to the window: the ad would be drawn as a speck over the game.
bool MoskInterstitialAdLayer::_isFlat() const {
    // A member that the layout does not have is null and passes; only one that is there with an
    // empty size refuses the ad.
    for (const Node* framing : {_ndBg, static_cast<Node*>(_layerWrapper)}) {
        if (framing && framing->size().isEmpty()) {
            logError("the house ad's %s has no size", framing->memberName().c_str());
            return true;
        }
    }
    return false;
}

// A picture named for another folder, or lost from the archive, leaves a hole through which the game shows.
bool MoskInterstitialAdLayer::_missesPictures() const {
    // With 12 pictures named and 11 found the ad is refused, and the log says 1 of the 12. A
    // layout that names none has 0 of each and passes.
    if (_picturesFound == _picturesNamed)
        return false;
    logError("%d of the %d pictures that the house ad's layout names exist nowhere", _picturesNamed - _picturesFound,
             _picturesNamed);
    return true;
}

MoskInterstitialAdLayer::~MoskInterstitialAdLayer() {
    // A screen that never came onto a stage has not run `onLeaveStage`, so the listener is taken
    // off here too.
    setAnimationManager(nullptr);
    ad::AdUtils::shared()->setAdShowing(false);
}

void MoskInterstitialAdLayer::setContent() {
    MoskAdLayerController::getInstance()->showInterstitial();
}

void MoskInterstitialAdLayer::removeSelf() {
    TorvanePlatform::getInstance()->setCanShowAdXall();
    removeFromParent();
}

void MoskInterstitialAdLayer::setAnimationManager(Timelines* timelines) {
    // The earlier timelines must let go of this layer first, or they would go on reporting to it.
    // Null only unhooks, and passing the timelines already held ends with the listener set again.
    if (_timelines)
        _timelines->setListener(nullptr);
    _timelines = timelines;
    if (_timelines)
        _timelines->setListener(this);
}

void MoskInterstitialAdLayer::setAnimationManagers(const std::map<Node*, Timelines*>& timelinesByRoot) {
    if (const auto own = timelinesByRoot.find(this); own != timelinesByRoot.end())
        setAnimationManager(own->second);
}

bool MoskInterstitialAdLayer::bindMember(const std::string& name, Node& node) {
    // The layout may give this name to a picture or to a button. A picture is kept apart, because
    // it has no handler of its own and gets one in `_closeOnTouch`.
    if (name == "btnClose") {
        if (auto* art = dynamic_cast<Sprite*>(&node)) {
            _closeArt = art;
            return true;
        }
        return sdk::bindAs(_btnClose, name, node);
    }
    if (name == "btnDownload")
        return sdk::bindAs(_btnDownload, name, node);
    if (name == "nodeTableView")
        return sdk::bindAs(_nodeTableView, name, node);
    if (name == "layerWrapper")
        return sdk::bindAs(_layerWrapper, name, node);
    if (name == "ndBg")
        return sdk::bindAs(_ndBg, name, node);
    return false;
}

ControlHandler MoskInterstitialAdLayer::findSelector(const std::string& name) {
    if (name == "onDownloadClick")
        return [](Node*, ControlEvent) { MoskAdLayerController::getInstance()->clickInterstitial(); };
    if (name == "onUrlClick")
        return [](Node*, ControlEvent) { TorvaneTool::getInstance()->openTorvaneSiteUrl(); };
    if (name == "onCloseClick")
        return [this](Node*, ControlEvent) { onCloseClick(); };
    return {};
}

void MoskInterstitialAdLayer::onSelectorBound(const std::string& name, ControlButton& button) {
    // Collected by what the button calls and not by its name. The pointers are borrowed from the
    // layout's tree.
    if (name == "onCloseClick")
        _closeButtons.push_back(&button);
}

void MoskInterstitialAdLayer::onLayoutLoaded() {
    TorvaneTool::getInstance()->swallowTouches(this);
    listenToKeys({.released = [](KeyEvent& event) { event.consumed = true; }});
    // The game stands in for a close whose picture is missing; the list of the other ads is not this ad's.
    const sdk::PictureCount pictures = sdk::countPictures(*this, _closeTargets());
    _picturesNamed = pictures.named;
    _picturesFound = pictures.found;
    // Added after the count, so that pictures missing from this list cannot make `_missesPictures`
    // refuse the ad.
    if (_nodeTableView)
        _nodeTableView->addChild(TorvaneTableViewLayer::Layer());
    if (_closeArt)
        _closeOnTouch(*_closeArt);
}

std::vector<const Node*> MoskInterstitialAdLayer::_closeTargets() const {
    std::vector<const Node*> targets(_closeButtons.begin(), _closeButtons.end());
    if (_closeArt)
        targets.push_back(_closeArt);
    return targets;
}

// A `btnClose` that calls nothing is no close, and a button under any other name that calls it is one.
bool MoskInterstitialAdLayer::_canBeClosedByItself() {
    const Size window = director().windowSize();
    const auto usable = [&](const Node* target) {
        return sdk::canBeSeenAndTapped(*target, *this, window, _opaqueParts);
    };
    // A disabled button does not count, however well it can be seen. A close picture has no such
    // state, so only its visibility and reach are asked. Not const, because asking fills
    // `_opaqueParts`, which spares later updates the reading of the picture files.
    return std::ranges::any_of(_closeButtons, [&](const ControlButton* button) {
        return button->isEnabled() && usable(button);
    }) || (_closeArt && usable(_closeArt));
}

// A close picture without a button: a tap that starts and ends on it, while it shows, closes.
void MoskInterstitialAdLayer::_closeOnTouch(Node& art) {
    // Asked at both ends of the touch: a finger that goes down on the picture and lifts beside it
    // closes nothing. `onArt` is copied into the second handler, since the local one ends with
    // this function.
    const auto onArt = [&art](const Touch& touch) { return art.isShown() && art.containsWorldPoint(touch.position); };
    art.listenToTouches({.began = onArt,
                         .ended =
                             [this, onArt](const Touch& touch) {
                                 if (onArt(touch))
                                     onCloseClick();
                             },
                         .swallows = true});
}

// The player must always have a way out, since the ad swallows the back key; ours closes as the ad's own would.
void MoskInterstitialAdLayer::_addCloseButton() {
    // The button becomes a sibling of the ad, so there must be a parent to hold it. At most one is
    // up at a time.
    Node* holder = parent();
    if (_ownClose || !holder)
        return;
    logInfo("the house ad's own close cannot be seen and tapped: the game puts up its own");
    // As a sibling the button is not tied to the life of this layer, so its handler is guarded by
    // `whileAlive`.
    _ownClose = sdk::makeCloseButton(whileAlive(this, [this] { onCloseClick(); }));
    _ownClose->setName(kOwnCloseName);
    _ownClose->setAnchor({1, 1});
    const Size window = director().windowSize();
    // The anchor is the button's top right corner. In a window of 1136 by 640 that corner lands at
    // 1120, 624, turned into the holder's own coordinates in case the holder is moved or scaled.
    _ownClose->setPosition(holder->toLocal({window.width - kOwnCloseMargin, window.height - kOwnCloseMargin}));
    holder->addChild(_ownClose, zOrder() + 1);
}

void MoskInterstitialAdLayer::onEnterStage() {
    // Scaling comes first, since the check below depends on where the close ends up in the window.
    sdk::scaleToWindow(_ndBg, _layerWrapper);
    if (!_closing && !_canBeClosedByItself())
        _addCloseButton();
    // Once the game's own button is up there is nothing left to watch.
    setUpdating(!_ownClose);
}

void MoskInterstitialAdLayer::update(float /*seconds*/) {
    // `onCloseClick` disables the ad's close buttons, so without this test the check below would
    // fail and put up a new button during the closing timeline.
    if (_closing || _ownClose)
        return setUpdating(false);
    if (!_canBeClosedByItself()) {
        _addCloseButton();
        setUpdating(false);
    }
}

// Every way out ends here: the close button, `removeSelf`, and the scene being replaced under the ad.
void MoskInterstitialAdLayer::onLeaveStage() {
    // The button hangs on the parent and would stay behind when this layer goes.
    if (const auto own = std::exchange(_ownClose, nullptr))
        own->removeFromParent();
    setAnimationManager(nullptr);
    ad::AdUtils::shared()->setAdShowing(false);
    // False for a screen that `Show` has replaced. The pointer is cleared before the controller is
    // told, so that `getInstance` finds no closed screen meanwhile.
    if (g_current == this) {
        g_current.reset();
        MoskAdLayerController::getInstance()->closeInterstitial();
    }
}

void MoskInterstitialAdLayer::onCloseClick() {
    // The first call sets the flag and goes on; a second tap finds it set and stops here.
    if (std::exchange(_closing, true))
        return;
    // Disabled apart from the list, since a `btnClose` that calls another selector is not in it.
    if (_btnClose)
        _btnClose->setEnabled(false);
    for (ControlButton* button : _closeButtons)
        button->setEnabled(false);
    if (_ownClose)
        _ownClose->setVisible(false);
    // True only if the layout has the timeline and it did start.
    const bool animated = _timelines && _timelines->has(sdk::kCloseTimeline) && _timelines->play(sdk::kCloseTimeline);
    // A timeline that never completes cannot hold the ad up for more than 3 seconds. Without one
    // the wait is 0, but the removal still goes through the timer and not straight out of the tap.
    once("closeAnyway", animated ? kLongestCloseSeconds : 0, [this] { removeFromParent(); });
}

void MoskInterstitialAdLayer::onTimelineCompleted(const std::string& name) {
    // Other timelines of the layout end here as well and must not close the ad.
    if (name == sdk::kCloseTimeline)
        removeFromParent();
}

bool MoskInterstitialAdLayer::coversWindow(const Affine& parentToWorld) const {
    const auto* backdrop = dynamic_cast<const Sprite*>(_ndBg);
    // The backdrop must be a direct child, because the matrix below joins only its own transform
    // and this layer's.
    if (_closing || !backdrop || backdrop->parent() != this || !backdrop->isVisible() ||
        backdrop->shownOpacity() < 255 || !backdrop->texture() || !backdrop->texture()->isOpaque() ||
        backdrop->shaderState() || backdrop->blend() != Blend::normal())
        return false;
    const Affine toWorld = parentToWorld * transformToParent() * backdrop->transformToParent();
    // These two terms are zero when nothing is turned askew or skewed; only then do two opposite
    // corners describe the whole picture.
    if (toWorld.b != 0 || toWorld.c != 0)
        return false;
    const Vec2 corner = toWorld.apply(backdrop->quad().topLeft.position);
    const Vec2 across = toWorld.apply(backdrop->quad().bottomRight.position);
    const Size window = director().windowSize();
    // The corners are sorted, so a mirrored picture counts too. In a window 1136 wide, corners at
    // -20 and 1150 cover it, while -20 and 1130 leave 6 points bare.
    return std::min(corner.x, across.x) <= 0 && std::max(corner.x, across.x) >= window.width &&
           std::min(corner.y, across.y) <= 0 && std::max(corner.y, across.y) >= window.height;
}
