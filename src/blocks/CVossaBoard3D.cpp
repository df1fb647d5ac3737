// Building the board, and its tiles.
#include "blocks/CVossaBoard3D.h"

#include "blocks/CVossaGameLayer3D.h"
#include "blocks/Points.h"
#include "data/CGuide.h"
#include "data/CbCfg.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/store/Store.h"
#include "framework/CGConst.h"
#include "framework/PzCoreAudio.h"
#include "framework/util/Nodes.h"

#include <algorithm>

using namespace blocks;
using namespace engine;

// Builds the board on the scene's layers, decides which game it opens with, and creates, looks up,
// lights and removes its tiles. The constructor depends on its order: grid, preset tiles and
// stored best have to be there before startGame restores or deals on top of them. Tiles are kept
// in the inherited grid, and field() copies them into plain values for the rules. The rules answer
// in cells, which blockAt turns back into tiles.
CVossaBoard3D::CVossaBoard3D(CVossaGameLayer3D& scene, bool restart, int levelCount, int boardType, eGameMode gameMode)
    : _scene(scene), _container(scene.member("lyBoard1")), _top(scene.member("lyBoard1Top")), _boardType(boardType),
      _gameMode(gameMode), _levelCount(levelCount), _config(g_mapCfg.at(boardType)),
      _images(_config, [this] { return _drag ? _slots[_drag->slot]->tileValue() : _lastTileValue; }),
      _source(boardType, _config), _slotScale(scene.slotNode(0)->scale()), _slots(_config.shapeSlots) {
    setUpGrid();
    initTipLayer();
    createBeginTiles();
    _best.score = parseHighScore(engine::store().getString(getHighScoreProfileKey()));
    _best.level = getHighLvlFromHighScore(_best.score);
    startGame(restart || g_bCfg->scriptedLevels);
    _scene.updateImgForMusic();
}

CVossaBoard3D::~CVossaBoard3D() {
    _tipLayer->removeFromParent();
    removeAllShapes();
    // Virtual dispatch no longer reaches a derived class from here, and the qualified call says
    // so. The removal is heard unless `removalSounds` was turned off before.
    CVossaBoard3D::removeAllTiles();
}

void CVossaBoard3D::setUpGrid() {
    // The size has to be in the config before the grid is set up from it.
    _config.containerSz = _container->size();
    initWithMapCfg(_config);
    setGameLayer(_container, false, false);
    _boardScale = autoScaleGameLayer(kBoardFitWidth, 0);
    // The top faces are drawn larger than the tile layer by the zoom: a board scale of 0.5 and a
    // zoom of 1.1 give 0.55.
    _top->setScale(_boardScale * g_bCfg->boardZoom);
}

// Picks one of three beginnings: the stored game, a prepared one, or just the preset tiles. A
// restart rules out the first two, and a stored game that is already over counts as none.
void CVossaBoard3D::startGame(bool restart) {
    std::optional<SavedGame> stored = parseSavedGame(engine::store().getString(getGameProfileKey()));
    if (stored && (restart || stored->progress.over))
        stored.reset();
    const std::optional<SavedGame> prepared = restart ? std::nullopt : preparedGame();
    const bool teaches = prepared && _gameMode == kModeNormal && _levelCount < g_bCfg->guideLevels;
    // Teaching wins over a stored game, which is then wiped below like any other that isn't
    // resumed.
    const bool resumed = stored && !teaches;

    if (!resumed)
        engine::store().setString(getGameProfileKey(), "");
    _guided = teaches;
    if (const auto& game = resumed ? stored : prepared)
        startFromStateData(*game);
    // A game saved after beating the best can outlive the process before its game over stores the best.
    keepBest(progress, _best);
    // A guide needs a shape in the middle slot. If the prepared game put none there, the game goes
    // on as an ordinary one and gets its shapes dealt below.
    _guided = teaches && _slots[kMiddleSlot];
    // Has to follow the restoring, which may have changed the level in `progress`.
    _source.createLvlSpecies(progress.lvl);
    loadMannelShapesLvl();

    if (_guided) {
        once("guideStart", g_const->guideStartDelay, [this] {
            logInfo("onGuideStart lvl : %d", _levelCount);
            _scene.onGuideStart();
        });
    } else {
        checkRefreshShapes();
        checkShapesCanPut();
        startTishi();
        // A restored board may have no room for its shapes. No drop would then come to trigger the
        // check, so it is scheduled here.
        if (getPutInfoArr(false).empty())
            scheduleGameOverCheck(0);
    }
    if (!resumed)
        onLvlBegin();
}

Cell CVossaBoard3D::guideTarget() const {
    // Board type 1 and game 2 look up "stepPt12".
    return toCell(g_guide->stepPoints[formatText("stepPt%d%d", _boardType, _levelCount)]);
}

GridSize CVossaBoard3D::gridSize() const {
    return toGridSize(_config.mapSz);
}

// Builds a new copy on every call, so a field taken before tiles are added or removed doesn't
// follow the change.
Field CVossaBoard3D::field() const {
    Field field(gridSize(), toGridSize(_config.shapeGridSz), isHexagonal());
    for (const CVossaTile3D* tile : allTiles())
        field.set(tile->boardCell(), tile->saved().value);
    return field;
}

Vec2 CVossaBoard3D::centreOf(Cell cell) const {
    return grid().positionAtAnchor(toPoint(cell), kAnchorCenter);
}

CVossaTile3D* CVossaBoard3D::blockAt(Cell cell) const {
    return static_cast<CVossaTile3D*>(tileAt(toPoint(cell)));
}

std::vector<CVossaTile3D*> CVossaBoard3D::allTiles() const {
    std::vector<CVossaTile3D*> tiles;
    const auto [columns, rows] = gridSize();
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x)
            if (CVossaTile3D* tile = blockAt({x, y}))
                tiles.push_back(tile);
    return tiles;
}

void CVossaBoard3D::createBeginTiles() {
    for (const Vec2 cell : _config.presetCells)
        createTile(toCell(cell), kBlocked, false, kCoinNone);
}

CVossaTile3D* CVossaBoard3D::createTile(Cell cell, int value, bool animate, eTileYinfuType coin) {
    const auto tile = make<CVossaTile3D>(*this, cell, value, coin);
    // The tile goes into the grid before its neighbours are updated, as they are looked up there.
    insertTile(tile, kNoCell);
    if (animate) {
        tile->setScale(g_bCfg->tileScale);
        tile->run(act::scaleTo(g_bCfg->tileAppearTime, 1));
    }
    tile->chgStatus(kTileNormal);
    _container->addChild(tile, _images.perspective().getTileZorder(cell));

    // Scaled about the middle of the board, a block seems to rise from it.
    Sprite* sprite = tile->getSprite();
    adjustNodeAnchor(sprite, worldPos2NodeAnchor(sprite, _container->toWorld(_container->size().center())));
    updateAroundTileSplitShadow(cell);
    return tile;
}

void CVossaBoard3D::removeAllTiles() {
    removeBkSprite();
    const std::vector<CVossaTile3D*> tiles = allTiles();
    // The Ref holds on to the tile between leaving the grid and removeWithShadow.
    for (const Ref<CVossaTile3D> tile : tiles) {
        removeTile(tile);
        tile->removeWithShadow();
    }
    // One sound stands for the whole board, and an empty board makes none.
    if (!tiles.empty() && removalSounds)
        g_snd->playEFSound(g_bCfg->sndWood);
}

bool CVossaBoard3D::hasYinfuInBoard() const {
    return std::ranges::any_of(allTiles(), [](const CVossaTile3D* tile) { return tile->coinType() != kCoinNone; });
}

void CVossaBoard3D::updateAroundTileSplitShadow(Cell cell) {
    for (const Vec2 offset : grid().getAroundTposesOffsetArr(toPoint(cell), true))
        if (CVossaTile3D* neighbour = blockAt(toCell(toPoint(cell) + offset)))
            neighbour->chgStatus(kTileNormal);
}

// Tiles outside the lines go back to normal, so an empty result clears all lighting. A status that
// already fits is not set again.
void CVossaBoard3D::lightTiles(const EraseResult& lines) {
    for (CVossaTile3D* tile : allTiles()) {
        const eTileStatus3D status = posInEraseRange(tile->boardCell(), lines) ? kTileLit : kTileNormal;
        if (tile->status() != status)
            tile->chgStatus(status);
    }
}
