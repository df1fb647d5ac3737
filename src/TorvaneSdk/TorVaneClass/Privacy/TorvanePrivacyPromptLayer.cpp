#include "TorvaneSdk/TorVaneClass/Privacy/TorvanePrivacyPromptLayer.h"

#include "TorvaneSdk/TorVaneClass/Privacy/TorvaneLanguage.h"
#include "TorvaneSdk/TorVaneClass/Privacy/TorvanePrivacy.h"
#include "TorvaneSdk/TorVaneClass/Tool/TorvaneTool.h"
#include "TorvaneSdk/TorVaneClass/ad/AdUtils.h"
#include "TorvaneSdk/TorVaneClass/ad/AdUtilsBanner.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widget/ControlButton.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kAboveEverything = 999999;
constexpr const char* kCloseTimeline = "close";

Weak<TorvanePrivacyPromptLayer> g_promptOnScreen;

template <class T>
bool bindAs(T*& member, const std::string& name, Node& node) {
    member = dynamic_cast<T*>(&node);
    if (!member)
        logError("the consent prompt's member %s is of the wrong kind", name.c_str());
    return true;
}

/// The scales at which `node` is as wide, and as tall, as the window; the smaller one first.
std::pair<float, float> scalesToWindow(const Node& node) {
    const Size window = director().windowSize();
    return std::minmax({window.width / node.size().width, window.height / node.size().height});
}

} // namespace

Ref<Node> TorvanePrivacyPromptLayerLoader::createNode() const {
    return make<TorvanePrivacyPromptLayer>();
}

void TorvanePrivacyPromptLayer::Show() {
    if (const auto earlier = g_promptOnScreen.lock())
        earlier->removeFromParent();
    const auto prompt = Layer();
    g_promptOnScreen = prompt;
    if (prompt && director().scene())
        director().scene()->addChild(prompt, kAboveEverything);
}

Ref<TorvanePrivacyPromptLayer> TorvanePrivacyPromptLayer::Layer() {
    const auto classes = make<NodeLoaderLibrary>();
    classes->add("TorvanePrivacyPromptLayer", make<TorvanePrivacyPromptLayerLoader>());
    return loadLayout("TorvanePrivacyPromptLayer.ccbi", *classes).as<TorvanePrivacyPromptLayer>();
}

bool TorvanePrivacyPromptLayer::bindMember(const std::string& name, Node& node) {
    if (name == "lbPrivacyContent")
        return bindAs(_sentence, name, node);
    if (name == "btnPrivacyLink")
        return bindAs(_link, name, node);
    if (name == "btnPrivacyConfirm")
        return bindAs(_confirm, name, node);
    if (name == "layerWrapper")
        return bindAs(_panel, name, node);
    if (name == "ndBg")
        return bindAs(_backdrop, name, node);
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
    if (_backdrop)
        _backdrop->setScale(scalesToWindow(*_backdrop).second);
    if (_panel)
        _panel->setScale(scalesToWindow(*_panel).first);
}

void TorvanePrivacyPromptLayer::onLeaveStage() {
    if (Timelines* timelines = timelinesOf(*this))
        timelines->setListener(nullptr);
    ad::AdUtils::shared()->banner()->show();
}

void TorvanePrivacyPromptLayer::onLinkClick() {
    platform().openUrl(TorvanePrivacy::getInstance()->getPrivacyURL());
}

void TorvanePrivacyPromptLayer::onConfirmClick() {
    TorvanePrivacy::getInstance()->setPrivacyPromptState(TorvanePrivacy::kConfirmed);
    Timelines* timelines = timelinesOf(*this);
    if (timelines && timelines->runningName() != kCloseTimeline) {
        timelines->setListener(this);
        timelines->play(kCloseTimeline);
    }
}

void TorvanePrivacyPromptLayer::onTimelineCompleted(const std::string& name) {
    if (name != kCloseTimeline)
        return;
    removeFromParent();
    ad::AdUtils::shared()->banner()->show();
}
