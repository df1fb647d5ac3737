#include "TorvaneSdk/TorVaneClass/TorvaneAd/layer/MoskInterstitialAdLayer.h"

#include "TorvaneSdk/TorVaneClass/Tool/ScreenLayout.h"
#include "TorvaneSdk/TorVaneClass/Tool/TorvaneTool.h"
#include "TorvaneSdk/TorVaneClass/TorvaneAd/HouseAdFolder.h"
#include "TorvaneSdk/TorVaneClass/TorvaneAd/MoskAdLayerController.h"
#include "TorvaneSdk/TorVaneClass/TorvaneAd/layer/TorvaneTableViewLayer.h"
#include "TorvaneSdk/TorVaneClass/ad/AdUtils.h"
#include "TorvaneSdk/TorVaneClass/core/TorvanePlatform.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/text/TextLabel.h"
#include "engine/widget/ControlButton.h"

#include <algorithm>
#include <limits>

using namespace engine;

namespace {

/// However long the layout makes its "close" timeline.
constexpr float kLongestCloseSeconds = 3;

constexpr Size kOwnCloseButtonSize{150, 72};
constexpr float kOwnCloseButtonMargin = 20;
constexpr Color kOwnCloseButtonColor{0, 0, 0, 190};

Weak<MoskInterstitialAdLayer> g_current;

} // namespace

MoskInterstitialAdLayer* MoskInterstitialAdLayer::getInstance() {
    return g_current;
}

void MoskInterstitialAdLayer::Show() {
    if (const auto earlier = std::exchange(g_current, nullptr).lock())
        earlier->removeFromParent();
    const auto screen = Layer();
    g_current = screen;
    if (screen && director().scene())
        director().scene()->addChild(screen, sdk::kAboveEverything);
}

Ref<MoskInterstitialAdLayer> MoskInterstitialAdLayer::Layer() {
    const auto screen = sdk::loadScreen<MoskInterstitialAdLayer, MoskInterstitialAdLayerLoader>(sdk::kHouseAdLayout,
                                                                                                "MoskInterstitialAd");
    if (screen && screen->_isFlat())
        return nullptr;
    if (screen) {
        screen->setAnimationManager(timelinesOf(*screen));
        screen->setContent();
    }
    return screen;
}

// Nothing scales a flat backdrop or wrapper up to the window: the ad would be drawn as a speck over the game.
bool MoskInterstitialAdLayer::_isFlat() const {
    for (const Node* framing : {_ndBg, static_cast<Node*>(_layerWrapper)}) {
        if (framing && framing->size().isEmpty()) {
            logError("the house ad's %s has no size", framing->memberName().c_str());
            return true;
        }
    }
    return false;
}

MoskInterstitialAdLayer::~MoskInterstitialAdLayer() {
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
    if (name == "onCloseClick") {
        _layoutCanClose = true;
        return [this](Node*, ControlEvent) { onCloseClick(); };
    }
    return {};
}

void MoskInterstitialAdLayer::onLayoutLoaded() {
    TorvaneTool::getInstance()->swallowTouches(this);
    listenToKeys({.released = [](KeyEvent& event) { event.consumed = true; }});
    if (_nodeTableView)
        _nodeTableView->addChild(TorvaneTableViewLayer::Layer());
    // A close picture that failed to load could never be hit, and the ad would hold the game for ever.
    if (_closeArt && !_closeArt->size().isEmpty())
        _closeOnTouch(*_closeArt);
    else if (!_layoutCanClose)
        _addCloseButton();
}

// A close picture without a button: a tap that starts and ends on it, while it shows, closes.
void MoskInterstitialAdLayer::_closeOnTouch(Node& art) {
    const auto onArt = [&art](const Touch& touch) { return art.isShown() && art.containsWorldPoint(touch.position); };
    art.listenToTouches({.began = onArt,
                         .ended =
                             [this, onArt](const Touch& touch) {
                                 if (onArt(touch))
                                     onCloseClick();
                             },
                         .swallows = true});
}

void MoskInterstitialAdLayer::_addCloseButton() {
    const auto button = make<ControlButton>();
    button->setName("btnClose");
    button->setSize(kOwnCloseButtonSize);
    button->addChild(make<ColorLayer>(kOwnCloseButtonColor, kOwnCloseButtonSize), -1);
    button->setTitle("Close");
    button->setAnchor({1, 1});
    const Size window = director().windowSize();
    button->setPosition(toLocal({window.width - kOwnCloseButtonMargin, window.height - kOwnCloseButtonMargin}));
    button->addHandler(ControlEvent::TouchUpInside, whileAlive(this, [this](Node*, ControlEvent) { onCloseClick(); }));
    addChild(button, std::numeric_limits<int>::max());
}

void MoskInterstitialAdLayer::onEnterStage() {
    sdk::scaleToWindow(_ndBg, _layerWrapper);
}

// Every way out ends here: the close button, `removeSelf`, and the scene being replaced under the ad.
void MoskInterstitialAdLayer::onLeaveStage() {
    setAnimationManager(nullptr);
    ad::AdUtils::shared()->setAdShowing(false);
    if (g_current == this) {
        g_current.reset();
        MoskAdLayerController::getInstance()->closeInterstitial();
    }
}

void MoskInterstitialAdLayer::onCloseClick() {
    if (std::exchange(_closing, true))
        return;
    if (_btnClose)
        _btnClose->setEnabled(false);
    const bool animated = _timelines && _timelines->has(sdk::kCloseTimeline) && _timelines->play(sdk::kCloseTimeline);
    once("closeAnyway", animated ? kLongestCloseSeconds : 0, [this] { removeFromParent(); });
}

void MoskInterstitialAdLayer::onTimelineCompleted(const std::string& name) {
    if (name == sdk::kCloseTimeline)
        removeFromParent();
}

bool MoskInterstitialAdLayer::coversWindow(const Affine& parentToWorld) const {
    const auto* backdrop = dynamic_cast<const Sprite*>(_ndBg);
    if (_closing || !backdrop || backdrop->parent() != this || !backdrop->isVisible() ||
        backdrop->shownOpacity() < 255 || !backdrop->texture() || !backdrop->texture()->isOpaque() ||
        backdrop->shaderState() || backdrop->blend() != Blend::normal())
        return false;
    const Affine toWorld = parentToWorld * transformToParent() * backdrop->transformToParent();
    if (toWorld.b != 0 || toWorld.c != 0)
        return false;
    const Vec2 corner = toWorld.apply(backdrop->quad().topLeft.position);
    const Vec2 across = toWorld.apply(backdrop->quad().bottomRight.position);
    const Size window = director().windowSize();
    return std::min(corner.x, across.x) <= 0 && std::max(corner.x, across.x) >= window.width &&
           std::min(corner.y, across.y) <= 0 && std::max(corner.y, across.y) >= window.height;
}
