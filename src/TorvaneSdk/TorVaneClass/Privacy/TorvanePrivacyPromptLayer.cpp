#include "TorvaneSdk/TorVaneClass/Privacy/TorvanePrivacyPromptLayer.h"

#include "TorvaneSdk/TorVaneClass/Privacy/TorvaneLanguage.h"
#include "TorvaneSdk/TorVaneClass/Privacy/TorvanePrivacy.h"
#include "TorvaneSdk/TorVaneClass/Tool/ScreenLayout.h"
#include "TorvaneSdk/TorVaneClass/Tool/TorvaneTool.h"
#include "engine/core/Platform.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widget/ControlButton.h"

#include <utility>

using namespace engine;

namespace {

Weak<TorvanePrivacyPromptLayer> g_promptOnScreen;

} // namespace

Ref<Node> TorvanePrivacyPromptLayerLoader::createNode() const {
    return make<TorvanePrivacyPromptLayer>();
}

void TorvanePrivacyPromptLayer::Show() {
    if (const auto earlier = std::exchange(g_promptOnScreen, nullptr).lock())
        earlier->removeFromParent();
    const auto prompt = Layer();
    g_promptOnScreen = prompt;
    if (prompt && director().scene())
        director().scene()->addChild(prompt, sdk::kAboveEverything);
}

bool TorvanePrivacyPromptLayer::isOnScreen() {
    const auto prompt = g_promptOnScreen.lock();
    return prompt && prompt->isOnStage();
}

Ref<TorvanePrivacyPromptLayer> TorvanePrivacyPromptLayer::Layer() {
    const auto classes = make<NodeLoaderLibrary>();
    classes->add("TorvanePrivacyPromptLayer", make<TorvanePrivacyPromptLayerLoader>());
    return loadLayout("TorvanePrivacyPromptLayer.ccbi", *classes).as<TorvanePrivacyPromptLayer>();
}

bool TorvanePrivacyPromptLayer::bindMember(const std::string& name, Node& node) {
    if (name == "lbPrivacyContent")
        return sdk::bindAs(_sentence, name, node);
    if (name == "btnPrivacyLink")
        return sdk::bindAs(_link, name, node);
    if (name == "btnPrivacyConfirm")
        return sdk::bindAs(_confirm, name, node);
    if (name == "layerWrapper")
        return sdk::bindAs(_panel, name, node);
    if (name == "ndBg")
        return sdk::bindAs(_backdrop, name, node);
    return false;
}

ControlHandler TorvanePrivacyPromptLayer::findSelector(const std::string& name) {
    if (name == "onLinkClick")
        return [this](Node*, ControlEvent) { onLinkClick(); };
    if (name == "onConfirmClick")
        return [this](Node*, ControlEvent) { onConfirmClick(); };
    return {};
}

void TorvanePrivacyPromptLayer::onLayoutLoaded() {
    TorvaneTool::getInstance()->swallowTouches(this);
    if (_sentence) {
        _sentence->setShrinksToFit(true);
        _sentence->setText(TorvaneLanguage::_privacyDes);
    }
    if (_link)
        _link->setTitle(TorvaneLanguage::_privacyLink);
    if (_confirm)
        _confirm->setTitle(TorvaneLanguage::_privacyButton);
}

void TorvanePrivacyPromptLayer::onEnterStage() {
    sdk::scaleToWindow(_backdrop, _panel);
}

void TorvanePrivacyPromptLayer::onLeaveStage() {
    if (Timelines* timelines = timelinesOf(*this))
        timelines->setListener(nullptr);
    // A prompt that another takes the place of leaves the banner to that one.
    if (g_promptOnScreen == this) {
        g_promptOnScreen.reset();
        TorvanePrivacy::showBanner();
    }
}

void TorvanePrivacyPromptLayer::onLinkClick() {
    platform().openUrl(TorvanePrivacy::getInstance()->getPrivacyURL());
}

void TorvanePrivacyPromptLayer::onConfirmClick() {
    TorvanePrivacy::getInstance()->setPrivacyPromptState(TorvanePrivacy::kConfirmed);
    Timelines* timelines = timelinesOf(*this);
    if (timelines && timelines->runningName() != sdk::kCloseTimeline) {
        timelines->setListener(this);
        timelines->play(sdk::kCloseTimeline);
    }
}

void TorvanePrivacyPromptLayer::onTimelineCompleted(const std::string& name) {
    if (name != sdk::kCloseTimeline)
        return;
    removeFromParent();
    TorvanePrivacy::showBanner();
}
