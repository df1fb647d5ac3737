/*
 * Builds a level's tiles and the decorations below them, shuffles them and ends the level once
 * they form the picture. The constructor prepares the empty grid; createBeginTilesEx() or
 * restoreTiles() then fills it through buildTiles(), which also sets the home cells that shuffling
 * and win checks rely on. `_createdTiles` owns the tiles, blockers included, while `tiles` merely
 * points to those of the picture. After a drag, dealCheckPathFinish() compares their cells with
 * the goal and passes a win on to dealGameOver().
 */
#include "pushpPuzzle/ppPuzzleBoard.h"

#include "board/Shuffle.h"
#include "data/CDataCenter.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "framework/Analytics.h"
#include "framework/BuildSwitches.h"
#include "framework/util/Sprites.h"
#include "pushpPuzzle/SavedBoard.h"
#include "pushpPuzzle/ppPuzzleTile.h"
#include "pushpPuzzle/pushpPuzzleMain.h"

#include <algorithm>

using namespace engine;

namespace {

// The tiles' borders start at order 13, so these three stay beneath them, with the covers above
// the picture they overlap.
constexpr int kBottomPictureZOrder = -50;
constexpr int kFrontCoverZOrder = -45;
constexpr int kBackCoverZOrder = -44;
// Above the highest tile order, 80.
constexpr int kOverlayZOrder = 100;
constexpr Vec2 kTopMiddle{0.5f, 1};
/// The picture under the board is drawn for this grid; on the others it keeps its size on the screen.
constexpr int kUnscaledGridWidth = 4;

/// Draws the overlays of the tiles among its siblings one kind after another, at one draw call for each kind.
class TileOverlays : public Node {
protected:
    // The kind is the outer loop on purpose: going tile by tile would alternate between kinds and
    // cost a draw call at each change.
    void draw(Renderer& renderer, const Affine& toWorld) override {
        for (int index = 0; index < ppPuzzleTile::kOverlayCount; ++index)
            for (const Ref<Node>& sibling : parent()->children())
                if (const auto tile = sibling.as<ppPuzzleTile>())
                    tile->drawOverlay(index, renderer, toWorld);
    }
};

} // namespace

ppPuzzleBoard::ppPuzzleBoard(ppPuzzleMain* scene, int pictureNumber) : mainLayer(scene), level(pictureNumber) {
    ppPuzzleConfig& config = *g_pppConfig;
    Node* layer = mainLayer->member("lyBoard");
    config.boardContainerSize = layer->size();
    // Comes before the map fields are read from the config below. A group without a size of its
    // own keeps the one in force.
    if (const auto size = puzzleSizeFor(g_slidingTest, level))
        config.setPuzzleSize(*size);

    pushpMapCfgKernal map;
    map.mapSz = config.mapSize;
    map.tileSz = config.tileSize;
    map.defValue = config.defaultGid;
    map.mapOrientation = config.mapOrientation;
    map.eightDir = config.eightWay;
    map.containerSz = config.boardContainerSize;
    initWithMapCfg(map);
    setGameLayer(layer, false, true);
    boardScale = autoScaleGameLayer(config.fitMode, 0);
    // Has to share its parent with the tiles, because it looks for them among its siblings.
    layer->addChild(make<TileOverlays>(), kOverlayZOrder);
    onLvlBegin();
}

// The board can go away in mid-drag, while its timer and sound are still running.
ppPuzzleBoard::~ppPuzzleBoard() {
    stopDragSound();
}

ppPuzzleTile* ppPuzzleBoard::createTile(int number, Vec2 cell) {
    const auto tile = make<ppPuzzleTile>(this, level, number, cell);
    // Holds a reference, so the plain pointers in `tiles`, `dragTile` and `guideTile` stay valid
    // until this list is cleared.
    _createdTiles.push_back(tile);
    insertTile(tile);
    gameLayer()->addChild(tile);
    return tile;
}

// Blockers go first because buildTiles() sets the draw order of whatever is on the grid by then.
void ppPuzzleBoard::createBeginTilesEx() {
    addBlockers();
    buildTiles(solvedCells(g_slidingTest, g_pppConfig->puzzleSize));
}

void ppPuzzleBoard::restoreTiles(const SavedBoard& saved) {
    if (g_guideOver)
        addBlockers();
    // Must precede the loop: it fills `homeCells`, which isHome() reads.
    buildTiles(saved.cells);
    // On the guide's board, this leaves covers on just the tiles of its steps.
    for (ppPuzzleTile* tile : tiles)
        if (isHome(*tile) || saved.uncovered.contains(tile->tileIndex))
            tile->takeOffNumberCover();
}

void ppPuzzleBoard::addBlockers() {
    if (g_slidingTest != kGroupWalled)
        return;
    // Numbers 21 to 23 follow the 20 tiles of a 4 × 5 picture. The blockers occupy grid cells but
    // are not in `tiles`, so the win checks pass over them.
    int number = kFirstBlockerNumber;
    for (const Vec2 cell : kBlockerCells)
        createTile(number++, cell)->setVisible(false);
}

// Appends to `tiles`, which should therefore be empty, and needs at least one cell, since it takes
// the first tile. The map runs by rising number, so that is the lowest one.
void ppPuzzleBoard::buildTiles(const TileCells& cells) {
    homeCells = solvedCells(g_slidingTest, g_pppConfig->puzzleSize);
    for (const auto& [number, cell] : cells)
        tiles.push_back(createTile(number, cell));
    firstTile = tiles.front();

    const int width = g_pppConfig->gridWidth();
    for (pushpEntity* entity : tilesArr()) {
        entity->setZOrder(tileZOrderAt(width, entity->getTpos()));
        puzzleTileAt(entity->getTpos())->borderSprite->setZOrder(borderZOrderAt(width, entity->getTpos()));
    }
    addBottomPicture();
    // Needs the tiles in place, as each column's covers depend on whether its last cell is
    // occupied.
    for (int column = 0; column < width; ++column)
        addBottomCovers(column);
}

Ref<Sprite> ppPuzzleBoard::addDecoration(const std::string& image, int zOrder) {
    const auto sprite = make<Sprite>();
    setSpriteU(sprite, image);
    gameLayer()->addChild(sprite, zOrder);
    return sprite;
}

void ppPuzzleBoard::addBottomPicture() {
    const int width = g_pppConfig->gridWidth();
    bottomPicture =
        addDecoration(to_string_pushp(g_pppConfig->bottomPictureIndex) + "a_pian.png", kBottomPictureZOrder);
    bottomPicture->setAnchor(kTopMiddle);
    // The anchor is the middle of the top edge, so y is where the picture begins and it hangs down
    // from there.
    bottomPicture->setPosition(gameLayer()->size().width / 2, bottomPictureY(width));
    if (width != kUnscaledGridWidth)
        bottomPicture->setScale(1 / gameLayer()->scale());
}

// The back cover takes over the shadow of the tile in the last row, so that tile's own shadow is
// hidden. Over an empty cell the cover is still made, but hidden, so that later code finds one in
// each column.
void ppPuzzleBoard::addBottomCovers(int column) {
    const int width = g_pppConfig->gridWidth();
    const Vec2 cell{column, width - 1};
    const Vec2 center = position(cell, kAnchorCenter);

    const Ref<Sprite> front = addDecoration(frontCoverImage(width, column), kFrontCoverZOrder);
    front->setName(frontCoverName(column));
    front->setAnchor(kTopMiddle);
    front->setPosition(center.x + leanAt(width, cell).x, frontCoverY(width));
    front->setVisible(false);

    ppPuzzleTile* tile = puzzleTileAt(cell);
    const Ref<Sprite> back =
        addDecoration(backCoverImage(width, column, tile && tile->castsVariantShadow()), kBackCoverZOrder);
    back->setName(backCoverName(column));
    back->setPosition(center);
    back->setVisible(tile != nullptr);
    if (tile)
        tile->shadowSprite->setVisible(false);
}

Sprite* ppPuzzleBoard::backCover(int column) const {
    return dynamic_cast<Sprite*>(gameLayer()->childNamed(backCoverName(column)));
}

Sprite* ppPuzzleBoard::frontCover(int column) const {
    return dynamic_cast<Sprite*>(gameLayer()->childNamed(frontCoverName(column)));
}

// Needs a built board, covers included. There are at least as many open cells as tiles; those left
// over after the deal become the gaps.
void ppPuzzleBoard::randomBoardTilesBeginGame() {
    const int width = g_pppConfig->gridWidth();
    Cells cells = posInfo().allTposes;
    std::erase_if(cells, [](Vec2 cell) { return isBlockerCell(g_slidingTest, cell); });
    shuffleByClock(cells);

    // The targets are dealt in full before anything moves, because the parity test needs the whole
    // order. Exchanging tiles 1 and 2 leaves the gap where it is and changes the parity of the
    // inversions, which makes an unsolvable order solvable.
    TileCells targets;
    auto next = cells.begin();
    for (const pushpEntity* entity : posInfo().tiles)
        if (!isBlockerCell(g_slidingTest, entity->getTpos()))
            targets[puzzleTileAt(entity->getTpos())->tileIndex] = *next++;
    // With two free cells or more, any order can be solved; with one, only half of them.
    if (g_slidingTest == kGroupFifteen && !isSolvableWithOneGap(targets, width))
        std::swap(targets[1], targets[2]);

    for (ppPuzzleTile* tile : tiles) {
        moveTileInstant(tile, targets[tile->tileIndex]);
        tile->setFrameAndPosOFYinBk({});
        tile->setFrameAndPosOFYinBkFreeze(false, {});
        // The shuffle may leave a tile at home, which then loses its number cover at once.
        uncoverIfHome(*tile);
    }
    // Only after the last tile has moved is it settled which cells of the bottom row are empty.
    for (int column = 0; column < width; ++column)
        backCover(column)->setVisible(tileAt({column, width - 1}) != nullptr);
}

void ppPuzzleBoard::removeAllTilesForNewKeyWord() {
    // The plain pointers are dropped before the references that keep their tiles alive.
    tiles.clear();
    firstTile = dragTile = guideTile = nullptr;
    _createdTiles.clear();
}

Vec2 ppPuzzleBoard::getImageStartPosLeftUp() const {
    return mainLayer->pictureCutOrigin;
}

// The cast relies on createTile() putting nothing but ppPuzzleTile objects on the grid; an empty
// cell gives null.
ppPuzzleTile* ppPuzzleBoard::puzzleTileAt(Vec2 cell) const {
    return static_cast<ppPuzzleTile*>(tileAt(cell));
}

TileCells ppPuzzleBoard::presentCells() const {
    TileCells cells;
    for (const ppPuzzleTile* tile : tiles)
        cells[tile->tileIndex] = tile->getTpos();
    return cells;
}

// Only for tiles of the picture: at() throws for a number without a home, such as a blocker's.
bool ppPuzzleBoard::isHome(const ppPuzzleTile& tile) const {
    return tile.getTpos() == homeCells.at(tile.tileIndex);
}

void ppPuzzleBoard::uncoverIfHome(ppPuzzleTile& tile) {
    if (isHome(tile))
        tile.takeOffNumberCover();
}

bool ppPuzzleBoard::canGoToDstDirect() const {
    return formsPicture(presentCells(), g_pppConfig->puzzleSize);
}

bool ppPuzzleBoard::checkIsWin() const {
    return presentCells() == homeCells;
}

bool ppPuzzleBoard::checkIsTotalRandom() const {
    return std::ranges::none_of(tiles, [this](const ppPuzzleTile* tile) { return isHome(*tile); });
}

void ppPuzzleBoard::dealCheckPathFinish() {
    // A picture shifted on a larger grid wins too. The 15 tiles of kGroupFifteen never pass the
    // first test, which wants all 16, so for them the home cells decide.
    levelWon = canGoToDstDirect() || checkIsWin();
    if (!levelWon)
        return;
    logInfo("Path finished! Level up the ball's speed!");
    mainLayer->touchEnabled = false;
    dealGameOver(1);
}

// Any value but 0 counts as won and is reported, but only 1 opens the closing layer. The lock
// makes onTouchBegan() refuse further drags.
void ppPuzzleBoard::dealGameOver(int won) {
    logInfo("Game over succeed : %d", levelWon);
    boardLocked = true;
    levelWon = won != 0;
    if (levelWon)
        onLvlFinish();
    else
        onLvlFailed();
    if (won == 1) {
        logInfo("ball get to the goal");
        mainLayer->openOverLayer();
    }
}

// Reports tell sliding levels from block levels by their sign.
void ppPuzzleBoard::onLvlBegin() {
    onEvent_startLevel(g_slidingTest, -level, "");
    // Group and level are joined without a separator: group 8, level 12 gives "lvlBegin812".
    onEvent(formatText("lvlBegin%d%d", g_slidingTest, level));
}

void ppPuzzleBoard::onLvlFinish() {
    onEvent_finishLevel(g_slidingTest, -level, "", "", 1, 0, 0, 0, 0);
    onEvent(formatText("lvlFinish%d%d", g_slidingTest, level));
    g_data->saveData();
}
