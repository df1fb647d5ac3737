/*
 * Shows a strip of ad icons and opens the ad of the icon that is touched. When the layer enters
 * the stage, it starts listening to its timelines, has the controller's icon list updated and
 * fills the strip from it. The cells come from TorvaneGameOverIconAdCell, loaded from a layout of
 * their own. Layer and cells each remove themselves from their parent when their closing timeline
 * completes, so whoever closes them only has to run that timeline.
 */
#include "psdk/MoskInterstitialAd/TorvaneGameOverIconAdLayer.h"

#include "TorvaneSdk/TorVaneClass/Tool/ScreenLayout.h"
#include "TorvaneSdk/TorVaneClass/Tool/TorvaneTool.h"
#include "TorvaneSdk/TorVaneClass/TorvaneAd/MoskAdLayerController.h"
#include "TorvaneSdk/TorVaneClass/TorvaneAd/TorvaneTableViewAdController.h"
#include "psdk/MoskInterstitialAd/TorvaneGameOverIconAdLoaders.h"

using namespace engine;

namespace {

constexpr float kFirstCellSlideSeconds = 0.3f;

std::vector<IconCcbiPathData> currentIcons(TorvaneAd& list) {
    // Updated before each reading, so that hasContent and setContent do not work from an old list.
    list.updateIconCcbiPathArray();
    return list.getIconCcbiPathArray();
}

} // namespace

Ref<Node> TorvaneGameOverIconAdCellLoader::createNode() const {
    return make<TorvaneGameOverIconAdCell>();
}

Ref<Node> TorvaneGameOverIconAdLayerLoader::createNode() const {
    return make<TorvaneGameOverIconAdLayer>();
}

Ref<TorvaneGameOverIconAdCell> TorvaneGameOverIconAdCell::Layer() {
    return sdk::loadScreen<TorvaneGameOverIconAdCell, TorvaneGameOverIconAdCellLoader>("TorvaneGameOverIconAdCell.ccbi",
                                                                                       "TorvaneGameOverIconAdCell");
}

void TorvaneGameOverIconAdCell::setContent(const std::string& iconLayoutPath) {
    // When the icon cannot be shown, the cell's visibility is left as it was.
    if (_showIcon(iconLayoutPath))
        setVisible(true);
}

void TorvaneGameOverIconAdCell::onLayoutLoaded() {
    if (Timelines* timelines = timelinesOf(*this))
        timelines->setListener(this);
}

void TorvaneGameOverIconAdCell::onTimelineCompleted(const std::string& name) {
    if (name == sdk::kCloseTimeline)
        removeFromParent();
}

Ref<TorvaneGameOverIconAdLayer> TorvaneGameOverIconAdLayer::Layer() {
    return sdk::loadScreen<TorvaneGameOverIconAdLayer, TorvaneGameOverIconAdLayerLoader>(
        "TorvaneGameOverIconAdLayer.ccbi", "TorvaneGameOverIconAdLayer");
}

bool TorvaneGameOverIconAdLayer::hasContent() {
    TorvaneAd* list = TorvaneTableViewAdController::getInstance()->getTorvane();
    // Without a placement the list is null, which counts as having no content.
    return list && !currentIcons(*list).empty();
}

void TorvaneGameOverIconAdLayer::setContent() {
    if (TorvaneAd* list = TorvaneTableViewAdController::getInstance()->getTorvane())
        _fill(currentIcons(*list));
}

void TorvaneGameOverIconAdLayer::onEnterStage() {
    if (Timelines* timelines = timelinesOf(*this))
        timelines->setListener(this);
    setContent();
}

// Each further icon adds less, so that a long strip does not crawl.
float TorvaneGameOverIconAdLayer::_slideSeconds(int cells) const {
    // Adds 0.3 s divided by the cell's number: three cells take 0.3 + 0.15 + 0.1 = 0.55 s, and
    // none take 0.
    float seconds = 0;
    for (int cell = 1; cell <= cells; ++cell)
        seconds += kFirstCellSlideSeconds / static_cast<float>(cell);
    return seconds;
}

ControlHandler TorvaneGameOverIconAdLayer::findSelector(const std::string& name) {
    if (name == "onUrlClick")
        return [](Node*, ControlEvent) { TorvaneTool::getInstance()->openTorvaneSiteUrl(); };
    return {};
}

void TorvaneGameOverIconAdLayer::onTimelineCompleted(const std::string& name) {
    if (name == sdk::kCloseTimeline)
        removeFromParent();
}

void TorvaneGameOverIconAdLayer::onCellTouched(TableView&, TableCell& cell) {
    // The cell's index is all that links it to its ad, so the strip has to keep the order of the
    // controller's list.
    MoskAdLayerController::getInstance()->openTableViewAdLayer(cell.index());
}
