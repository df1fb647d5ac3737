// The board of one block game: it offers shapes, follows the drag, clears and scores lines and finds the game's end.
// The rules are in rules/; this class applies them to its tiles and animates the outcome.
#pragma once

#include "blocks/CVossaShape3D.h"
#include "blocks/CVossaTile3D.h"
#include "blocks/rules/Coins.h"
#include "board/CBoard.h"
#include "data/CDataCenter.h"
#include "data/MapCfg.h"
#include "engine/core/Color.h"
#include "engine/input/Touch.h"

#include <deque>

class CVossaGameLayer3D;

class CVossaBoard3D : public CBoard, public CDataJsonSer {
public:
    using EraseObj = blocks::EraseObj;

    /// The slot whose shape the guide uses.
    static constexpr int kMiddleSlot = 1;

    /// Resumes the stored game of this board type and mode, unless there is none or `restart` drops it.
    /// `levelCount` is the number of the game, from 1.
    CVossaBoard3D(CVossaGameLayer3D& scene, bool restart, int levelCount, int boardType, eGameMode gameMode);
    ~CVossaBoard3D() override;

    CVossaGameLayer3D& scene() const { return _scene; }
    const MapCfg& config() const { return _config; }
    const blocks::TileImages& images() const { return _images; }
    const blocks::ShapeSource& shapeSource() const { return _source; }
    int boardType() const { return _boardType; }
    int levelCount() const { return _levelCount; }
    int highScore() const { return _best.score; }

    /// A guided game takes one drop, at `guideTarget`, and is then over.
    bool isGuided() const { return _guided; }
    blocks::Cell guideTarget() const;

    // Cells and tiles

    blocks::GridSize gridSize() const;
    /// The cell values as they are now.
    blocks::Field field() const;
    /// Lies over the tile layer, with the same coordinates, but as much larger as the blocks' top faces are.
    engine::Node* boardTop() const { return _top; }
    engine::Vec2 centreOf(blocks::Cell cell) const;
    CVossaTile3D* blockAt(blocks::Cell cell) const;
    /// Row by row.
    std::vector<CVossaTile3D*> allTiles() const;
    CVossaTile3D* createTile(blocks::Cell cell, int value, bool animate, eTileYinfuType coin);
    void removeAllTiles() override;
    /// Does nothing: the board draws no background sprite of its own, only tiles.
    void removeBkSprite() {}
    /// Does nothing: empty cells are left undrawn, so they take no colour from the style.
    void updateBkTilesColor(engine::Color) {}
    bool hasYinfuInBoard() const;
    /// The coins of this game that the player has seen fly off: those of cleared tiles are counted in `progress` as
    /// the tiles leave the board, and shown once they fall.
    int coinsShown() const { return progress.coins + progress.coins2 - _coinsToFall; }
    /// The coin of a cleared tile starts its flight. Gives the coins shown with it.
    int coinFalls();

    // Offered shapes

    struct Refresh {
        bool refreshed = false;
        bool solvable = false;
    };

    struct RefreshStatistics {
        int count = 0;
        int totalTries = 0;
        int largestTries = 0;
        bool lastUnsolvable = false;
    };

    float slotScale() const { return _slotScale; }
    /// Null for a used slot.
    CVossaShape3D* shapeIn(int slot) const { return _slots.at(slot); }
    bool shouldRefreshShape() const;
    /// Offers new shapes when they are due. `reborn` looks for a set that can all be placed; `given` replaces the draw.
    Refresh checkRefreshShapes(bool reborn = false, const blocks::ShapeSet& given = {});
    virtual blocks::ShapeSet getRefreshPatterns();
    const RefreshStatistics& refreshStatistics() const { return _refreshStatistics; }
    /// Whether the shapes now on offer can all be placed.
    bool curBoardCanSolve(int* solutionCount = nullptr, int budget = 1) const;
    void removeAllShapes();
    bool isShapePutting() const;
    void playShapesLeaveAni();
    /// Takes a game over back and deals new shapes. Returns how often that has happened.
    int relives();

    // Dragging

    /// Does nothing: the board keeps no pause of its own; the scene decides whether touches reach it.
    void ctrlShapePause(bool) {}
    /// Does nothing, for the same reason.
    void updateGamePause() {}

    bool onTouchBegan(const engine::Touch& touch);
    void onTouchMoved(const engine::Touch& touch);
    void onTouchEnded(const engine::Touch& touch);
    /// Sends a held shape back to its slot.
    void onTouchCancelled();

    // Hints

    /// The placements of the offered shapes. Without `all`, only as many as tell none from one from several.
    std::vector<blocks::Placement> getPutInfoArr(bool all) const;
    void showTipPoses(const blocks::Placement& placement);

    // The course of the game

    /// The analytics name of this game: plain, "_guide", "_first" or "_normal" by `index`.
    std::string getLvlType(int index) const;
    virtual void openOver(float delay, const std::string& key);
    /// Greys the board row by row, and has the scene follow with its popup.
    void playTilesOver();

    // Storage

    std::string getGameProfileKey() const;
    std::string getHighScoreProfileKey() const;
    std::string getLeaderBoardKey() const;
    json11::Json getStateData();
    /// Guided games are never stored.
    void saveWhenAppTerminate();

    blocks::Progress progress;
    blocks::CoinMarks coinMarks;
    /// Whether `removeAllTiles` is heard.
    bool removalSounds = true;

private:
    /// Where a shape would land.
    struct DropTarget {
        blocks::Cell drop;
        engine::Vec2 snapped; ///< The shape's position once it is there, in the board top.
    };

    struct Drag {
        int slot = 0;
        int finger = 0;
        bool moved = false;
        std::optional<blocks::Cell> previewDrop;
        blocks::EraseResult preview; ///< The lines that a drop at `previewDrop` would complete.
    };

    bool isHexagonal() const { return _boardType == kBoardHexagon; }

    void setUpGrid();
    void startGame(bool restart);
    void createBeginTiles();
    void updateAroundTileSplitShadow(blocks::Cell cell);
    void lightTiles(const blocks::EraseResult& lines);
    void resetBoardTiles2Normal() { lightTiles({}); }

    std::string storageKey(const std::string& base) const;
    std::optional<blocks::SavedGame> preparedGame() const;
    void startFromStateData(const blocks::SavedGame& game);
    void restoreTile(blocks::SavedTile tile);

    engine::Vec2 slotCentre(int slot) const;
    std::vector<blocks::Offer> takeScriptedOffers();
    blocks::ShapeSet drawShapes(bool mustBeSolvable, const blocks::ShapeSet& given);
    void considerCoin(blocks::Offer& offer);
    void createShape(int slot, const blocks::Offer& offer, bool withEntry);
    void playEntry(CVossaShape3D& shape, int slot);
    void shapeFollowMove();
    void removeShapeByIdx(int slot);
    void removeCurShape();
    int rebornCanEraseShapes();
    void loadMannelShapesLvl();
    std::map<int, int> getShapesCanPutInfo() const;
    void checkShapesCanPut();

    CVossaShape3D* heldShape() const;
    DropTarget getPutTposOfShape(const CVossaShape3D& shape) const;
    void pickUp(CVossaShape3D& shape, const engine::Touch& touch);
    void shapePickedUp(CVossaShape3D& shape);
    void updatePreview(CVossaShape3D& shape);
    void _shape2Normal(CVossaShape3D& shape);
    void _shapeMoveBack(CVossaShape3D& shape);
    bool dealPutShape(CVossaShape3D& shape);

    void completePlacement(blocks::Cell drop);
    void checkErases(engine::Vec2 labelPosition, float step);
    float clearLines(const blocks::EraseResult& result, engine::Vec2 labelPosition, float step);
    blocks::ScoreChange addScoreKernal(int points, bool fromLines);
    void updateScoreUI(blocks::ScoreChange change);
    float disappearTileAt(blocks::LineCell member, float baseDelay);
    void countCoin(eTileYinfuType coin);
    void shakeAni(blocks::LineCell member, eDir direction);
    void _addScoreFlowLabel(engine::Vec2 position, int points, int lineCount);

    void initTipLayer();
    void clearTipInfo();
    void ctrlTipLayerVisible(bool visible);
    void startTishi();
    void autoTishi();

    void scheduleGameOverCheck(float delay);
    /// Stores the board of a game that is over, with all that the game won.
    void keepWinnings();
    void checkGameOver();
    void gameOver(int reason);
    void onLvlBegin();
    /// Counts the game as finished, saves, and tells the analytics.
    void onLvlFinish();
    void reportLvlFinish() const;

    CVossaGameLayer3D& _scene;
    engine::Ref<engine::Node> _container;
    engine::Ref<engine::Node> _top;
    engine::Ref<engine::Node> _tipLayer;

    int _boardType;
    eGameMode _gameMode;
    int _levelCount;
    bool _guided = false;
    MapCfg _config;
    blocks::TileImages _images;
    blocks::ShapeSource _source;
    blocks::HighScore _best;
    float _boardScale = 1;
    float _slotScale = 1;

    std::vector<engine::Ref<CVossaShape3D>> _slots;
    std::deque<blocks::Offer> _scripted; ///< The offers of a scripted level that are still to come.
    RefreshStatistics _refreshStatistics;
    int _reliveCount = 0;

    /// Lasts from the pick-up until the shape is back in its slot or has become tiles.
    std::optional<Drag> _drag;
    int _lastTileValue = 1;
    blocks::Cells _lastPlaced;
    /// Counted, and still on their cleared tiles, which have yet to fall.
    int _coinsToFall = 0;
};
