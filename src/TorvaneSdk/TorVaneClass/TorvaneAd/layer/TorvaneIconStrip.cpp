/*
 * Builds a row of icon cells and serves them to a sideways table as its data source. `_fill` makes
 * the cells, creates the table when it is first needed, and starts the slide; the subclass
 * supplies the cell's layout and the duration. The cells are kept in `_cells`, so the table's
 * questions are answered without loading anything.
 */
#include "TorvaneSdk/TorVaneClass/TorvaneAd/layer/TorvaneIconStrip.h"

#include "TorvaneSdk/TorVaneClass/Tool/ScreenLayout.h"
#include "TorvaneSdk/TorVaneClass/TorvaneAd/layer/TorvaneIconLayer.h"
#include "engine/render/SpriteFrameCache.h"

#include <cmath>

using namespace engine;

bool TorvaneIconCell::bindMember(const std::string& name, Node& node) {
    return name == "nodeIconAd" && sdk::bindAs(_nodeIconAd, name, node);
}

bool TorvaneIconCell::_showIcon(const std::string& iconLayoutPath) {
    const auto icon = TorvaneIconLayer::Layer(iconLayoutPath);
    if (icon)
        icon->toParentLayer(_nodeIconAd);
    return icon;
}

bool TorvaneIconStrip::bindMember(const std::string& name, Node& node) {
    return name == "nodeSlide" && sdk::bindAs(_nodeSlide, name, node);
}

Size TorvaneIconStrip::defaultCellSize(TableView&) {
    // The first cell's size stands for them all.
    return _cells.empty() ? Size() : _cells.front()->size();
}

Ref<TableCell> TorvaneIconStrip::cellAt(TableView&, int index) {
    return index < std::ssize(_cells) ? _cells[index] : nullptr;
}

void TorvaneIconStrip::_fill(const std::vector<IconCcbiPathData>& icons) {
    _cells.clear();
    for (const IconCcbiPathData& icon : icons) {
        const auto cell = _makeCell();
        if (!cell)
            continue;
        // The sheet goes in before the icon's layout is read, so that the layout can find its
        // frames there.
        spriteFrames().addSheet(icon.plistPath);
        cell->setContent(icon.ccbiPath);
        _cells.push_back(cell);
    }
    // Made once; later fills only reload it.
    if (!_table && _nodeSlide && !_cells.empty()) {
        _table = make<TableView>(this, _nodeSlide->size());
        _table->setDirection(ScrollView::Direction::Horizontal);
        _table->setDelegate(this);
        _nodeSlide->addChild(_table);
    }
    setVisible(_table && !_cells.empty());
    if (_table)
        _slideIn();
}

void TorvaneIconStrip::_slideIn() {
    _table->reloadData();
    const int count = cellCount(*_table);
    // Five cells 120 wide start at -600 and glide to 0.
    _table->setContentOffset({-std::trunc(static_cast<float>(count) * defaultCellSize(*_table).width), 0});
    _table->animateContentOffset({0, 0}, _slideSeconds(count));
}
