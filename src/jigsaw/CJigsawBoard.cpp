/*
 * Sets up a jigsaw board for a level and looks after its groups of pieces. The constructor settles
 * mode, dealing and save name, builds the grid and then starts the mode; a normal game either
 * restores its saved state or deals afresh. Groups enter through createPieceContainer, directly or
 * by a short slide, and then get their z-order and a check for merging. The group lists, by
 * stacking and by creation, are changed together, and updateZorderAtTpos keeps the first sorted
 * from the top down.
 */
#include "jigsaw/CJigsawBoard.h"

#include "TorvaneSdk/TorVaneClass/stats/GTUser.h"
#include "board/CellMath.h"
#include "data/CDataCenter.h"
#include "data/CbCfg.h"
#include "data/MapCfg.h"
#include "engine/action/Actions.h"
#include "engine/core/Text.h"
#include "framework/Analytics.h"
#include "framework/BuildSwitches.h"
#include "framework/CGConst.h"
#include "framework/util/Nodes.h"
#include "framework/util/Numbers.h"
#include "framework/util/Sprites.h"
#include "jigsaw/CJigsawGameLayer.h"
#include "jigsaw/CPieceContainer.h"
#include "jigsaw/PieceOrders.h"

#include <algorithm>

using namespace engine;

namespace {

// Room for 100 groups stacked on one cell before their z-orders reach those of the next cell.
constexpr int kZOrdersPerCell = 100;
constexpr int kEffectsZ = 10000;

/// The jigsaw's number among the game modes of the level statistics, where its levels count downward.
constexpr int kStatisticsMode = 10;
/// Counters 151 to 160 say which of the first ten pictures the player has come back to.
constexpr int kRevisitCounterBase = 150;
constexpr int kLastRevisitCounted = 10;

// The editor switch outranks autoplay, and both outrank the mode asked for.
eGameJigsawMode modeUnderSwitches(eGameJigsawMode wanted) {
    if (g_bCfg->jigsawEditor)
        return g_bCfg->sceneTest ? kJigsawSceneView : kJigsawEditor;
    return g_bCfg->autoPlay ? kJigsawAutoplay : wanted;
}

} // namespace

// The appear type is chosen by the final `_mode`, not by the `mode` argument, so `_mode` has to be
// declared before it in the class: members are initialised in the order of declaration.
CJigsawBoard::CJigsawBoard(CJigsawGameLayer* layer, bool restart, int level, eGameJigsawMode mode,
                           jigsawLevelCfg levelCfg, eGameJigsawAppearType appearType)
    : _gameLayer(layer), _boardNode(layer->boardNode()), _level(level), _levelCfg(std::move(levelCfg)),
      _mode(modeUnderSwitches(mode)),
      // Autoplay has no way to take pieces from a tray.
      _appearType(_mode == kJigsawAutoplay ? kAppearWaves : appearType),
      _gameType(level == 1 ? 0 : test_jigsaw_gameType) {
    const DealingPlan& plan = dealingPlan(_levelCfg.sizeType);
    _appearWaves = plan.waves;
    _guideStepLeft = plan.guideSteps;
    _guiding = _mode == kJigsawNormal && level == 1 && !g_bCfg->customEditLvl && !plan.guideOrder.empty();
    // Size type and the tray suffix are part of the name, so the same level cut or dealt
    // differently does not share a save.
    _saveFileName = g_bCfg->gameSaveKey + "_jigsaw_level_" + _levelCfg.name + "_sizeType" +
                    to_string_int(_levelCfg.sizeType) + (usesTray() ? "_classic" : "");

    // Must come before startMode, whose background picture is placed by the grid's map offset.
    setUpGrid();
    _gameLayer->setPzNodeVisible("lbEditorStatus", _mode == kJigsawEditor);
    prepareSpineCfgs();
    checkGameStateSpine({kSpineAmbient, kSpineAmbientWhole});
    once("guideStart", g_const->guideStartDelay, [this] { checkGuideOneStep(); });
    startMode(restart);
}

CJigsawBoard::~CJigsawBoard() = default;

void CJigsawBoard::setUpGrid() {
    const sJigsawPieceCfg& layout = pieceLayout();
    _pieceGrid = {layout.cols, layout.rows, layout.cellSize};
    g_jigsawCfg.tileSz = layout.cellSize;
    g_jigsawCfg.mapSz = {layout.cols, layout.rows};
    // The container size goes into the board's own copy; the shared configuration receives just
    // the cell size and the map size.
    _mapCfg = g_jigsawCfg;
    _mapCfg.containerSz = _boardNode->size();
    initWithMapCfg(_mapCfg);
    setGameLayer(_boardNode, g_bCfg->jigsawEditor, true);
    _boardScale = autoScaleGameLayer(kBoardFitWidth, 0);
    _topHeightPos = posAtNode(_gameLayer->member("nTopHeight"), {0.5f, 0.5f}, true);

    const auto effects = make<Node>();
    effects->setPosition(grid().getMapOffset());
    // Uses the offset at which the background picture is placed, so effects and picture count from
    // the same origin.
    _boardNode->addChild(effects, kEffectsZ);
    _effectNode = effects;
}

void CJigsawBoard::startMode(bool restart) {
    switch (_mode) {
    case kJigsawNormal:
        g_data->setJigsawState(_level, 0, false);
        // On a restart the saved state is not even read. Otherwise the dealing below is skipped
        // once restoring succeeds, as the restored board brings its own appear order.
        if (restart || !restoreState()) {
            if (_guiding)
                _appearOrder = dealingPlan(_levelCfg.sizeType).guideOrder;
            else
                initPieceAppearOrder();
            checkAppearPieces();
        }
        onLvlBegin();
        break;
    case kJigsawSceneView:
        showSceneTest();
        if (_level <= kLastRevisitCounted)
            gtuser2::GTUser::getInstance()->updateCustomIntDic(kRevisitCounterBase + _level, 1);
        break;
    case kJigsawEditor:
        editorSceneInit();
        break;
    case kJigsawActionTest:
        startEditorActionTest();
        break;
    case kJigsawAutoplay:
        _touchEnabled = false;
        _bkImg = createJigsawBkImg();
        break;
    }
}

void CJigsawBoard::onLvlBegin() const {
    // Levels are reported negated, so level 5 goes out as -5; onLvlFinish must use the same mode
    // and sign for the two events to match.
    onEvent_startLevel(kStatisticsMode, -_level);
    onEvent(formatText("lvlBegin%d%d", g_gameType, _level));
}

void CJigsawBoard::onLvlFinish() const {
    onEvent_finishLevel(kStatisticsMode, -_level, "", "", static_cast<int>(_pieceContainers.size()), 0, 0, 0, 0);
    onEvent(formatText("lvlFinish%d%d", g_gameType, _level));
    saveWhenAppTerminate();
}

int CJigsawBoard::getBaseZorder(Vec2 cell) const {
    // Rises by column and then by row: with 8 columns, row 2 and column 3 give (16 + 3 + 1) * 100
    // = 2000. The added 1 starts the first cell at 100 instead of 0.
    return (rowOf(cell) * _pieceGrid.cols + columnOf(cell) + 1) * kZOrdersPerCell;
}

std::string CJigsawBoard::getPieceName(int id) const {
    return formatText("%s%d.png", _levelCfg.framePrefix.c_str(), id);
}

std::string CJigsawBoard::getPieceLinearBurnName(int id) const {
    return formatText("%s%s%d.png", _levelCfg.framePrefix.c_str(), "_LinearBurn_", id);
}

std::string CJigsawBoard::getPieceShadowName(int id) const {
    // Shadow, light and line take the layout's prefix, not the level's, so levels with the same
    // layout share these pictures.
    return formatText("%spiece_shadow_%d.png", pieceLayout().prefix.c_str(), id);
}

std::string CJigsawBoard::getPieceLightName(int id) const {
    return formatText("%spiece_light_%d.png", pieceLayout().prefix.c_str(), id);
}

std::string CJigsawBoard::getPieceLineName(int id) const {
    return formatText("%spiece_line_%d.png", pieceLayout().prefix.c_str(), id);
}

Node* CJigsawBoard::createJigsawBkImg() {
    const Ref<Sprite> picture = getSpriteU(_levelCfg.picture);
    picture->setAnchor({0, 0});
    picture->setPosition(grid().getMapOffset());
    picture->setScale(g_bCfg->pictureScale * g_SpineEditAniScale);
    _boardNode->addChild(picture);
    return picture;
}

std::vector<int> CJigsawBoard::pieceIdsOnBoard() const {
    std::vector<int> ids;
    for (const CPieceContainer* group : _pieceContainers) {
        for (const auto& [cell, id] : group->piecesByCell())
            ids.push_back(id);
    }
    return ids;
}

// Returns the seconds until the group rests: 0 when it is placed at once, kSnapSeconds when it
// slides from `dropPos`. In the second case it comes to rest on the cell nearest the drop as the
// snap reports it, which need not be `cell`.
float CJigsawBoard::createPieceContainer(int id, Vec2 cell, Vec2 dropPos) {
    const auto group = make<CPieceContainer>(id, cell, this);
    _pieceContainers.push_back(group);
    _containersByCreation.push_back(group);
    _boardNode->addChild(group);
    if (dropPos == kNoPosition) {
        updateZorderAtTpos(cell);
        checkPCMerge(group);
        return 0;
    }

    const Snap snap = gameLayerPos2TposAndOffset(dropPos);
    group->setPosition(dropPos);
    group->lift();
    // The order matters: updateZorderAtTpos passes over lifted groups and those on other cells, so
    // the flag and the cell are set first. The merge check then sees the group at its final place.
    const auto comeToRest = [this, group = group.get(), cell = snap.cell] {
        group->setLifted(false);
        group->setTpos(cell);
        updateZorderAtTpos(cell);
        checkPCMerge(group);
        endHintIfSpent();
    };
    group->run(act::sequence(act::moveBy(kSnapSeconds, snap.offset), act::call(comeToRest)));
    return kSnapSeconds;
}

void CJigsawBoard::removePieceContainer(CPieceContainer* group) {
    // A group that is no longer listed is left alone, so a second removal does nothing.
    if (std::erase(_pieceContainers, group) == 0)
        return;
    std::erase(_containersByCreation, group);
    // A group outlives its removal while one of its own actions is running.
    for (Weak<CPieceContainer>* role : {&_curDragContainer, &_guideContainer, &_guideTargetContainer}) {
        if (role->get() == group)
            role->reset();
    }
    group->removeFromParent();
}

void CJigsawBoard::updateZorderAtTpos(Vec2 cell) {
    // Works on a copy, so picking out and sorting one cell's groups does not disturb the full
    // list.
    Groups stack = _pieceContainers;
    std::erase_if(stack, [&](const CPieceContainer* group) { return group->getTpos() != cell || group->isLifted(); });
    std::ranges::stable_sort(stack, bePCZorderLess);
    // Numbers the stack upward without gaps, keeping its present order: three groups on a cell
    // with base 300 get 300, 301 and 302. Lifted groups keep the z-order they have.
    int zOrder = getBaseZorder(cell);
    for (CPieceContainer* group : stack)
        group->setZOrder(zOrder++);
    // Restores the falling order over all cells, so the first group in the list is the topmost;
    // groups with equal z-order keep their sequence.
    std::ranges::stable_sort(_pieceContainers, std::greater{}, &Node::zOrder);
}
