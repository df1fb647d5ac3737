// The slots, and the dealing of new shapes into them.
#include "blocks/CVossaBoard3D.h"

#include "TorvaneSdk/TorVaneClass/stats/GTUser.h"
#include "blocks/CVossaGameLayer3D.h"
#include "blocks/GameCount.h"
#include "data/CbCfg.h"
#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "framework/BuildSwitches.h"
#include "framework/GameConfig.h"
#include "framework/PzCoreAudio.h"
#include "framework/util/Nodes.h"
#include "framework/util/Time.h"

#include <algorithm>

using namespace blocks;
using namespace engine;

namespace {

/// So many that a shape which fits is all but sure to turn up. When none does, the game is over.
constexpr int kMostPlainDraws = 500;
constexpr float kCloseGapSeconds = 0.1f;

enum EntryStyle { kFromNearestEdge = 0, kFromRight = 1, kFromBelow = 2, kGrowInPlace = 3 };

bool isEmpty(const CVossaShape3D* slot) {
    return slot == nullptr;
}

} // namespace

Vec2 CVossaBoard3D::slotCentre(int slot) const {
    return posAtNode(_scene.slotNode(slot), {0.5f, 0.5f}, false);
}

// A hexagonal board refills as soon as one slot is free. The others wait until the whole set has
// been used.
bool CVossaBoard3D::shouldRefreshShape() const {
    return isHexagonal() ? std::ranges::any_of(_slots, isEmpty) : std::ranges::all_of(_slots, isEmpty);
}

ShapeSet CVossaBoard3D::getRefreshPatterns() {
    return _source.drawSet();
}

// Deals into the empty slots. Scripted offers come first, and a drawn or given set is used when
// there are none. The result stays at its default when no refill is due.
CVossaBoard3D::Refresh CVossaBoard3D::checkRefreshShapes(bool reborn, const ShapeSet& given) {
    if (!shouldRefreshShape())
        return {};

    // Either condition asks for a set whose shapes can all be placed. Scripted offers are then
    // passed over and stay in the queue for a later deal.
    const bool mustBeSolvable = reborn || g_bCfg->skipSolveCheck;
    std::vector<Offer> offers = mustBeSolvable ? std::vector<Offer>() : takeScriptedOffers();
    const bool scripted = !offers.empty();
    if (!scripted)
        for (PatternId& id : drawShapes(mustBeSolvable, given))
            offers.push_back({std::move(id)});

    // Has to run before the loop, which fills slots by index: closing the gaps first leaves the
    // free slots at the end, where the new shapes come in.
    if (isHexagonal() && g_bCfg->shapeAppearAni == kFromRight)
        shapeFollowMove();
    ShapeSet ids;
    // Stops at the shorter of the two lists, so a last scripted batch smaller than the number of
    // slots leaves the rest empty.
    for (int slot = 0; slot < std::ssize(_slots) && slot < std::ssize(offers); ++slot) {
        Offer offer{offers[slot].id};
        ids.push_back(offer.id);
        if (_slots[slot])
            continue;
        if (!isHexagonal()) {
            considerCoin(offer);
            if (scripted)
                offer.coinCell = offers[slot].coinCell;
        }
        createShape(slot, offer, true);
    }
    g_snd->playEFSound(g_bCfg->sndAppear);
    return {true, _source.beShapePatternsCanSolve(field(), ids)};
}

// Takes at most one offer per slot from the front of the queue. With three slots and five offers,
// successive calls return three, two and none. The offers are copied before the erase, which
// invalidates the range.
std::vector<Offer> CVossaBoard3D::takeScriptedOffers() {
    const auto end = _scripted.begin() + std::min(std::ssize(_slots), std::ssize(_scripted));
    std::vector<Offer> offers(_scripted.begin(), end);
    _scripted.erase(_scripted.begin(), end);
    return offers;
}

ShapeSet CVossaBoard3D::drawShapes(bool mustBeSolvable, const ShapeSet& given) {
    const Field now = field();
    // A given set comes back the same on each try, so repeating the draw cannot improve it.
    const auto draw = [&] { return given.empty() ? getRefreshPatterns() : given; };
    const auto anyFits = [&](const ShapeSet& ids) { return _source.anyFits(now, ids); };
    const auto allFit = [&](const ShapeSet& ids) { return _source.beShapePatternsCanSolve(now, ids); };
    // An ordinary deal asks only that at least one of the shapes fits. Requiring all of them is
    // left to the branch below.
    if (!mustBeSolvable)
        return drawUntil(draw, anyFits, kMostPlainDraws).ids;

    opTimeUsedLog("");
    const Draw result = drawUntil(draw, allFit, g_bCfg->solveTries);
    RefreshStatistics& statistics = _refreshStatistics;
    ++statistics.count;
    statistics.totalTries += result.tries;
    statistics.largestTries = std::max(statistics.largestTries, result.tries);
    statistics.lastUnsolvable = !result.accepted;
    opTimeUsedLog(formatText("checkRefreshShapes [died time: %d tryed max:%d canSolve:%d]", statistics.count,
                             statistics.largestTries, result.accepted));
    // The last draw is returned even when the tries ran out without a solvable set. lastUnsolvable
    // records that case.
    return result.ids;
}

void CVossaBoard3D::considerCoin(Offer& offer) {
    if (_levelCount < g_bCfg->coinStartLevel || g_data->_openedJigsawCnt >= g_bCfg->jigsawCnt)
        return;
    const int secondsPlayed = gtuser2::GTUser::getInstance()->getTodayPlaySeconds();
    // Asked before the pattern and the mode are looked at, so takeDueCoin runs even for an offer
    // that then gets no coin.
    const bool due = takeDueCoin(coinMarks, g_scoreAbTestArr.at(g_scoreAbTest), progress, secondsPlayed);
    const auto pattern = _source.getPattern(offer.id);
    if (!due || !pattern || playsOnlyBlocks())
        return;
    offer.coin = kCoinNormal;
    // An index into the cells of the pattern, counted from 0: a shape of four cells gets 0 to 3.
    offer.coinCell = rng().below(static_cast<int>(pattern->cells.size()));
}

// Only shapes still in their slots count, so the answer concerns what the player holds now and not
// a full set.
bool CVossaBoard3D::curBoardCanSolve(int* solutionCount, int budget) const {
    ShapeSet ids;
    for (const CVossaShape3D* shape : _slots)
        if (shape)
            ids.push_back(shape->offer().id);
    return _source.beShapePatternsCanSolve(field(), ids, solutionCount, budget);
}

// An unknown or empty pattern leaves the slot as it was. Otherwise the shape is held twice, by the
// slot and by the scene's shape area, and removeShapeByIdx has to undo both.
void CVossaBoard3D::createShape(int slot, const Offer& offer, bool withEntry) {
    const auto pattern = _source.getPattern(offer.id);
    if (!pattern || pattern->cells.empty())
        return;
    _slots[slot] = make<CVossaShape3D>(*this, offer, *pattern, slotCentre(slot), slot);
    _scene.shapeArea()->addChild(_slots[slot]);
    if (withEntry)
        playEntry(*_slots[slot], slot);
}

// Each style sets a starting position or scale and then runs the shape to its home or to the slot
// scale. A value outside the enum starts no movement.
void CVossaBoard3D::playEntry(CVossaShape3D& shape, int slot) {
    const float seconds = g_bCfg->shapeMoveTime;
    const float sceneWidth = _scene.size().width;
    const Vec2 home = shape.home();
    const Vec2 below{home.x, -shape.size().height};
    switch (g_bCfg->shapeAppearAni) {
    case kFromNearestEdge:
        // The middle slot rises from below, slot 0 comes from the left and the others from the
        // right. In a scene 720 wide, a shape 100 wide starts at x -100 on the left or 820 on the
        // right.
        shape.setPosition(slot == kMiddleSlot
                              ? below
                              : Vec2(slot == 0 ? -shape.size().width : sceneWidth + shape.size().width, home.y));
        shape.run(act::easeBackOut(act::moveTo(seconds, home)));
        break;
    case kFromRight:
        // Each shape starts exactly one scene width from its home, so a row dealt together keeps
        // its spacing while it slides in.
        shape.setX(home.x + sceneWidth);
        shape.run(act::moveTo(seconds, home));
        break;
    case kFromBelow:
        shape.setPosition(below);
        shape.setScale(0.1f);
        shape.run(act::together(act::moveTo(seconds, home), act::scaleTo(seconds, _slotScale)));
        break;
    case kGrowInPlace:
        shape.setScale(0.01f);
        shape.run(act::easeBackOut(act::scaleTo(seconds, _slotScale)));
        break;
    }
}

void CVossaBoard3D::shapeFollowMove() {
    // The stable partition keeps the shapes in order: A, empty, C becomes A, C, empty. The loop
    // below can therefore stop at the first empty slot.
    std::ranges::stable_partition(_slots, std::not_fn(isEmpty));
    for (int slot = 0; slot < std::ssize(_slots) && _slots[slot]; ++slot) {
        CVossaShape3D& shape = *_slots[slot];
        shape.assignSlot(slot, slotCentre(slot));
        runActionNew(&shape, act::moveTo(kCloseGapSeconds, shape.home()));
    }
}

void CVossaBoard3D::removeShapeByIdx(int slot) {
    // A drag must not outlive its shape, because isShapePutting looks into the dragged slot
    // without testing it for null.
    if (_drag && _drag->slot == slot)
        _drag.reset();
    // The slot is emptied first, while the local reference keeps the shape alive until its ghost
    // and its own node are detached. An empty slot is left alone.
    if (const Ref<CVossaShape3D> shape = std::exchange(_slots[slot], nullptr)) {
        if (shape->ghost())
            shape->ghost()->removeFromParent();
        shape->removeFromParent();
    }
}

void CVossaBoard3D::removeCurShape() {
    if (_drag)
        removeShapeByIdx(_drag->slot);
}

void CVossaBoard3D::removeAllShapes() {
    for (int slot = 0; slot < std::ssize(_slots); ++slot)
        removeShapeByIdx(slot);
}

bool CVossaBoard3D::isShapePutting() const {
    return _drag && _slots[_drag->slot]->state == CVossaShape3D::State::Putting;
}

// Only the nodes move. The slots keep their shapes until something removes them.
void CVossaBoard3D::playShapesLeaveAni() {
    for (CVossaShape3D* shape : _slots)
        if (shape)
            shape->run(act::moveBy(g_bCfg->shapeMoveTime, {-_scene.size().width, 0}));
}

// Lifts the verdict first, since a game marked as over refuses onRestart and onJumpJigsaw. Returns
// the number of relives, this one included.
int CVossaBoard3D::relives() {
    progress.over = false;
    return rebornCanEraseShapes();
}

int CVossaBoard3D::rebornCanEraseShapes() {
    // The slots must be empty before the deal, or checkRefreshShapes may find no refill due and
    // leave the old shapes in place.
    removeAllShapes();
    checkRefreshShapes(true);
    checkShapesCanPut();
    return ++_reliveCount;
}

void CVossaBoard3D::loadMannelShapesLvl() {
    if (!g_bCfg->scriptedLevels)
        return;
    const sOnlineMannalCfg& level = g_guideCfg;
    // Coin cells count from 1 in the level and from 0 in an offer, with -1 for none. Coin cells
    // {3} for two shapes give 2 and -1.
    for (std::size_t index = 0; index < level.shapeLists.size(); ++index)
        _scripted.push_back(
            {level.shapeLists[index], index < level.coinCells.size() ? level.coinCells[index] - 1 : -1});
    for (const std::vector<int>& tile : level.startTiles) {
        const int value = tile.at(0);
        // The first number is the value and the next two are the cell. A value above the colour
        // count marks a coin, which must be read here because restoreTile replaces such a value by
        // a random colour.
        restoreTile({{tile.at(1), tile.at(2)}, value, value > g_bCfg->tileColorCnt ? kCoinNormal : kCoinNone});
    }
}

// Lists only the slots whose shape fits somewhere, so callers test for the key and not for its
// value.
std::map<int, int> CVossaBoard3D::getShapesCanPutInfo() const {
    const Field now = field();
    std::map<int, int> fitting;
    for (int slot = 0; slot < std::ssize(_slots); ++slot)
        if (_slots[slot] && now.isCanPutOfPosArr(_slots[slot]->cells()))
            fitting[slot] = 1;
    return fitting;
}

void CVossaBoard3D::checkShapesCanPut() {
    if (!g_bCfg->grayBlockedShapes)
        return;
    const std::map<int, int> fitting = getShapesCanPutInfo();
    // Sets the mark both ways, so a shape that fits again after lines were cleared loses it.
    for (int slot = 0; slot < std::ssize(_slots); ++slot)
        if (_slots[slot])
            _slots[slot]->setUnplaceable(!fitting.contains(slot));
}
