// The wall as a table of sections, each with its frames and perhaps a clock.
#include "jigsaw/wall/CJigsawMapLayer.h"

#include "data/CDataCenter.h"
#include "data/CbCfg.h"
#include "framework/OrvTableView.h"
#include "framework/util/Sprites.h"
#include "framework/util/Text.h"
#include "framework/util/Time.h"
#include "jigsaw/wall/CJigsawFrame.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kSectionTag = 5;
constexpr float kScrollSeconds = 0.05f;

/// `place` counts from 0.
Node* framePlace(const QCoreLayer& section, int place) {
    // The layouts number their places from 1, so place 0 is "lnFrame1".
    return section.member(formatNumber("lnFrame%d", place + 1));
}

/// Hides the end of a wall that has more pictures to come.
void addCloud(Node& section, float width) {
    const Ref<Sprite> cloud = getSpriteU("lock_cloud.png");
    // Anchored at the middle of its right edge, so that it ends flush with the section.
    cloud->setAnchor({1, 0.5f});
    cloud->setPosition(width, wall::kSectionHeight / 2);
    section.addChild(cloud);
}

} // namespace

void CJigsawMapLayer::createTable() {
    // The data source methods read these four fields, so they must be set before the table is
    // created and loaded.
    _framesPerCell = g_bCfg->framesPerCell;
    _cellWidths = g_bCfg->wallCellWidths;
    _clockCells = g_bCfg->wallCellFlags;
    _shownFrameCount =
        wall::shownFrameCount(g_data->_openedJigsawCnt, g_bCfg->jigsawCnt, _framesPerCell, g_bCfg->wallLookahead);

    Node* holder = member("lnWallTableView");
    const Ref<OrvTableView> table = OrvTableView::create(this, holder->size());
    _tableView = table;
    table->setAnchor({});
    table->setDelegate(this);
    table->setBounces(false);
    table->setDirection(ScrollView::Direction::Horizontal);
    holder->addChild(table);
    table->reloadData();
}

void CJigsawMapLayer::reloadKeepingOffset() {
    // Read before the reload and put back after it, so that the player stays at the same spot on
    // the wall.
    const Vec2 offset = _tableView->contentOffset();
    _tableView->reloadData();
    _tableView->setContentOffset(offset);
}

int CJigsawMapLayer::cellCount(TableView& /*table*/) {
    return wall::sectionCount(_shownFrameCount, _framesPerCell);
}

Size CJigsawMapLayer::cellSize(TableView& /*table*/, int index) {
    return {static_cast<float>(_cellWidths[layoutOf(index)]), wall::kSectionHeight};
}

Ref<TableCell> CJigsawMapLayer::cellAt(TableView& /*table*/, int index) {
    // A reference into the map, so building the cell also stores it. Sections are never recycled:
    // a later request gets the same cell with the same frames, which the bare pointers in _frames
    // depend on.
    Ref<TableCell>& cell = _cells[index];
    if (!cell)
        cell = buildCell(index);
    // Leaving the view has stopped the clock of a section that was built earlier.
    startClock(index, *cell);
    return cell;
}

std::size_t CJigsawMapLayer::layoutOf(int section) const {
    // With three layouts, section 4 has layout 1. The widths must not be empty, as their number is
    // the divisor.
    return section % _cellWidths.size();
}

Ref<QCoreLayer> CJigsawMapLayer::loadSection(int section) const {
    // The files are numbered from 1, the layouts from 0.
    return loadLayerFromCCB(formatNumber(g_bCfg->wallCellCcb, static_cast<int>(layoutOf(section)) + 1));
}

Ref<TableCell> CJigsawMapLayer::buildCell(int section) {
    const auto cell = make<TableCell>();
    const Ref<QCoreLayer> layout = loadSection(section);
    cell->addChild(layout, 0, kSectionTag);
    cell->setZOrder(section);

    for (int number = 0; number < _framesPerCell; ++number) {
        Node* place = framePlace(*layout, number);
        place->removeChildren();
        // Pictures run on from section to section: with 6 to a section, place 3 of section 2 holds
        // picture 15. Places beyond the last shown picture are cleared but stay empty.
        const int index = section * _framesPerCell + number;
        if (index < _shownFrameCount)
            hangFrame(index, *place, *cell);
        // True for one picture at most, so a single section gets the cloud, and none does once the
        // wall reaches the last picture.
        if (index == _shownFrameCount - 1 && _shownFrameCount < g_bCfg->jigsawCnt)
            addCloud(*layout, cellSize(*_tableView, section).width);
    }
    return cell;
}

void CJigsawMapLayer::hangFrame(int index, Node& place, TableCell& cell) {
    const auto frame = make<CJigsawFrame>();
    frame->init(index, this);
    // The frame's x is measured along the whole wall, not within its cell: sections of 700 and 800
    // before it and a place at 100 give 1600. The window test needs it in this form.
    frame->setPlace(_tableView, &cell, wall::widthOfSections(_cellWidths, index / _framesPerCell) + place.x());
    place.addChild(frame);
    _frames[index] = frame;
    if (frame->isInSkeletonWindow())
        frame->checkCreateOverSpineASync();
}

CJigsawFrame* CJigsawMapLayer::frameAt(int index) const {
    const auto entry = _frames.find(index);
    return entry == _frames.end() ? nullptr : entry->second;
}

void CJigsawMapLayer::startClock(int section, TableCell& cell) const {
    // A layout beyond the end of the flags counts as one without a clock.
    if (layoutOf(section) >= _clockCells.size() || _clockCells[layoutOf(section)] == 0)
        return;
    auto* layout = static_cast<QCoreLayer*>(cell.childTagged(kSectionTag));
    // Sets the hands at once instead of leaving them wrong until the first tick.
    updateClock(layout);
    layout->every("clockUpdate", 1, [layout] { updateClock(layout); });
}

void CJigsawMapLayer::updateClock(QCoreLayer* section) {
    const std::vector<int> now = getCurrentDateTime();
    // Entries 3, 4 and 5 are the hour, minute and second.
    const wall::ClockHands hands = wall::clockHands(now[3], now[4], now[5]);
    section->member("spClockHour")->setRotation(hands.hour);
    section->member("spClockMinute")->setRotation(hands.minute);
    section->member("spClockSecond")->setRotation(hands.second);
}

// Goes through every frame built so far, not just those in view, because sections that have left
// the view keep their frames.
void CJigsawMapLayer::onScrolled(ScrollView& /*view*/) {
    // Giving back comes first, so that the pool finds nodes to evict.
    for (const auto& [index, frame] : _frames)
        if (!frame->isInSkeletonWindow())
            frame->dropOverSpine();
    for (const auto& [index, frame] : _frames)
        if (frame->isInSkeletonWindow())
            frame->checkCreateOverSpineASync();
}

void CJigsawMapLayer::scrollToFrame(int index, bool animated) {
    // The lower bound is applied last, so a wall without pictures gives 0 rather than -1.
    index = std::max(std::min(index, _shownFrameCount - 1), 0);
    const int section = index / _framesPerCell;
    // The target section may not have been built yet, so its layout is loaded just to read where
    // the place stands. That copy lives only until the end of this statement, so x has to be read
    // within it.
    const float x =
        wall::widthOfSections(_cellWidths, section) + framePlace(*loadSection(section), index % _framesPerCell)->x();
    const float wallWidth = wall::widthOfSections(_cellWidths, cellCount(*_tableView));
    const Vec2 offset{wall::offsetToCenter(x, size().width, wallWidth), 0};
    if (animated)
        _tableView->animateContentOffset(offset, kScrollSeconds);
    else
        _tableView->setContentOffset(offset);
}
