/*
 * Fills the row inside the interstitial with the icons of the other house ads and switches ads on
 * a tap. `Layer` loads the row and fills it at once from the controller's list, leaving out the ad
 * on screen. `_entries` keeps the data behind the row for the touch handler.
 */
#include "TorvaneSdk/TorVaneClass/TorvaneAd/layer/TorvaneTableViewLayer.h"

#include "TorvaneSdk/TorVaneClass/Tool/ScreenLayout.h"
#include "TorvaneSdk/TorVaneClass/Tool/TorvaneTool.h"
#include "TorvaneSdk/TorVaneClass/TorvaneAd/MoskAdLayerController.h"

#include <algorithm>

using namespace engine;

namespace {

// The same for any number of cells, so a longer row moves faster.
constexpr float kSlideSeconds = 0.3f;

std::vector<IconCcbiPathData> iconsOfOtherAds(TorvaneAd& list, int indexOnScreen) {
    list.updateIconCcbiPathArray();
    // A copy, so the erasing below leaves the list's own array whole.
    auto icons = list.getIconCcbiPathArray();
    // Counted before the ad on screen is taken out: of three ads with index 1 showing, 0 and 2
    // remain, while a single ad gives an empty row.
    if (icons.size() < 2)
        return {};
    std::erase_if(icons, [indexOnScreen](const IconCcbiPathData& icon) { return icon.adIndex == indexOnScreen; });
    return icons;
}

} // namespace

Ref<TorvaneTableViewCell> TorvaneTableViewCell::Layer() {
    return sdk::loadScreen<TorvaneTableViewCell, TorvaneTableViewCellLoader>("TorvaneTableViewCell.ccbi",
                                                                             "TorvaneTableViewCell");
}

Ref<TorvaneTableViewLayer> TorvaneTableViewLayer::Layer() {
    const auto layer = sdk::loadScreen<TorvaneTableViewLayer, TorvaneTableViewLayerLoader>("TorvaneTableViewLayer.ccbi",
                                                                                           "TorvaneTableViewLayer");
    if (layer)
        layer->setContent();
    return layer;
}

void TorvaneTableViewLayer::setContent() {
    const MoskAdLayerController* controller = MoskAdLayerController::getInstance();
    _entries.clear();
    // Without an ad list the entries stay empty, and `_fill` then hides the row.
    if (TorvaneAd* list = controller->getTorvaneAd())
        _entries = iconsOfOtherAds(*list, controller->getCurAdIndex());
    _fill(_entries);
}

float TorvaneTableViewLayer::_slideSeconds(int) const {
    return kSlideSeconds;
}

Ref<TableCell> TorvaneTableViewLayer::cellAt(TableView& table, int index) {
    TorvaneTool::AdLog("idx:%zd", std::ptrdiff_t{index});
    return TorvaneIconStrip::cellAt(table, index);
}

void TorvaneTableViewLayer::onCellTouched(TableView&, TableCell& cell) {
    TorvaneTool::AdLog("tableCellTouched:%zd", std::ptrdiff_t{cell.index()});
    // The tap hands over the entry's `adIndex`, which counts in the full ad list and not in this
    // row.
    if (cell.index() >= 0 && cell.index() < std::ssize(_entries))
        MoskAdLayerController::getInstance()->changeInterstitialAdIndexLayer(_entries[cell.index()].adIndex);
}
