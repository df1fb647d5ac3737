// The board of one sliding level: it builds and shuffles the tiles in the scene's "lyBoard" and knows when they form
// the picture. Dragging is in ppPuzzleBoardDrag.cpp, the guide's finger in ppPuzzleBoardGuide.cpp.
#pragma once

#include "board/pushpBoard.h"
#include "engine/audio/Audio.h"
#include "pushpPuzzle/SlidingLook.h"
#include "pushpPuzzle/SlidingRules.h"
#include "pushpPuzzle/ppPuzzleConfig.h"

class ppPuzzleMain;
class ppPuzzleTile;
struct SavedBoard;

/// Wood sliding over wood.
constexpr const char* kSlideSound = "tuodong.mp3";

/// The step that the guide is showing.
inline int g_guideStep = 0;

class ppPuzzleBoard : public pushpBoard {
public:
    /// Sets the puzzle's size and reports the level's start. The board has no tiles yet.
    ppPuzzleBoard(ppPuzzleMain* scene, int level);
    ~ppPuzzleBoard() override;

    // Building

    /// Puts a new tile on the grid and on the board layer, but not into `tiles`.
    ppPuzzleTile* createTile(int number, engine::Vec2 cell);
    /// Builds the solved board.
    void createBeginTilesEx();
    void restoreTiles(const SavedBoard& saved);
    void randomBoardTilesBeginGame();
    /// Lets go of the tiles, which then live only as long as the grid or the board layer holds them.
    void removeAllTilesForNewKeyWord();
    /// The point of the picture at which the cuts start.
    engine::Vec2 getImageStartPosLeftUp() const;
    engine::Sprite* backCover(int column) const;

    // Winning

    /// Whether the tiles form the picture anywhere on the grid.
    bool canGoToDstDirect() const;
    /// Whether every tile is on its home cell.
    bool checkIsWin() const;
    /// Whether no tile is.
    bool checkIsTotalRandom() const;
    void dealCheckPathFinish();
    void dealGameOver(int won);
    void onLvlBegin();
    void onLvlFinish();
    void onLvlFailed() {}

    // Dragging

    bool onTouchBegan(const engine::Touch& touch);
    void onTouchMoved(const engine::Touch& touch);
    void onTouchEnded(const engine::Touch& touch);
    /// Ends the drag without a flick.
    void onTouchCancelled(const engine::Touch& touch);
    /// Where `delta` takes the dragged tile along the axis of `dir`: at most to the centre of a free neighbour.
    float getCanMoveNextTilePos(ppPuzzleConfig::pushpeDir dir, engine::Vec2 cell, engine::Vec2 delta);
    /// From now on the slide sound follows the dragged tile's speed.
    void playMoveingEffectSound();
    void playMoveingToBorderSound(engine::Vec2 distance, bool released);

    // The guide

    void onNextGuide(int step) { fingerStart(step); }
    /// Has the finger show the way from where the step's tile now stands.
    void fingerStart(int step);
    void onGuideOver();

    /// The picture's tiles, by rising number.
    std::vector<ppPuzzleTile*> tiles;
    ppPuzzleTile* firstTile = nullptr;
    TileCells homeCells;
    engine::Ref<engine::Sprite> bottomPicture;
    float boardScale = 1;
    bool levelWon = false;
    /// The level is over.
    bool boardLocked = false;

private:
    static constexpr eDir kNoDir = kDirNone;
    static constexpr int kNoSound = engine::Audio::kFailed;

    void buildTiles(const TileCells& cells);
    void addBlockers();
    void addBottomPicture();
    void addBottomCovers(int column);
    engine::Ref<engine::Sprite> addDecoration(const std::string& image, int zOrder);
    engine::Sprite* frontCover(int column) const;
    ppPuzzleTile* puzzleTileAt(engine::Vec2 cell) const;
    TileCells presentCells() const;
    bool isHome(const ppPuzzleTile& tile) const;
    void uncoverIfHome(ppPuzzleTile& tile);

    bool isFree(engine::Vec2 cell) const;
    void lockAxis(engine::Vec2 delta);
    bool waitsForFarFinger(engine::Vec2 finger);
    bool followFinger(engine::Vec2 delta);
    void enterNeighbour(AxisLock lock);
    void updateFrontCover();
    void endDrag(bool allowFlick);
    bool isFlicked() const;
    void settle();
    void checkDragSound();
    void stopDragSound();

    void addGuideSprites();
    void checkGuideStep();

    ppPuzzleMain* mainLayer;
    const int level;
    std::vector<engine::Ref<ppPuzzleTile>> _createdTiles;

    ppPuzzleTile* dragTile = nullptr;
    engine::Vec2 touchStartLocation;
    engine::Vec2 touchStartCell;
    engine::Vec2 dragStartPosition;
    int moveEventCount = 0;
    AxisLock axisLock;
    eDir dragDir = kNoDir;
    /// The last direction in which a finger far from its tile went, and where it turned that way.
    eDir lastFarDir = kNoDir;
    engine::Vec2 farAnchorPoint;
    bool dragMoved = false;
    /// The tile can go no further in `dragDir`.
    bool atRunEnd = false;
    engine::Ref<engine::Sprite> shownBottomCover;

    int dragSoundId = kNoSound;
    int borderSoundId = kNoSound;
    engine::Vec2 soundCheckPosition;

    engine::Ref<engine::Sprite> guideFinger;
    engine::Ref<engine::Sprite> guideDot;
    ppPuzzleTile* guideTile = nullptr;
    eDir guideDir = kDirUp;
    /// Steps completed.
    int guideStepIndex = 0;
};
