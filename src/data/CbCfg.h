// The game's tunable constants, and the score table of the block game. Times are in seconds.
#pragma once

#include <map>
#include <string>
#include <vector>

class CbCfg {
public:
    /// After start-up, use `g_bCfg`.
    static CbCfg* instance();

    // Sounds
    std::string sndBtn = "btn.mp3";
    std::string sndAppear = "appear.mp3"; ///< New shapes are offered.
    std::string sndPut = "put1.mp3";      ///< A shape is placed.
    std::string sndWood = "wood.mp3";     ///< Tiles are removed.
    std::string sndScore = "score.mp3";   ///< The final score counts up.
    std::string sndOver = "over.mp3";
    std::string sndNewRecord = "newRecord.mp3";
    std::string sndSelect = "select.mp3"; ///< A shape is picked up.
    std::string sndMerge = "123.mp3";     ///< Two groups of jigsaw pieces join.
    std::string sndJigsawOver = "jigsawOver.mp3";

    // Bases of storage keys, and addresses from the deployment's settings
    std::string gameSaveKey = "block_gamesave";
    std::string highScoreKey = "block_gamehighscore";
    std::string privacyUrl;
    std::string termsUrl;
    std::string feedbackMail;
    /// By app identifier, then game mode, then board type.
    std::map<std::string, std::vector<std::vector<std::string>>> leaderboardIds;
    std::string dataCenterKey = "block_gameCfg";

    // The block game
    bool skipSolveCheck = false; ///< The switch of the test that a new set of shapes can be placed.
    int solveTries = 3;          ///< Draws tried for such a set.
    int guideLevels = 3;         ///< The guide is over from this level on.
    int adFreeLevels = 4;        ///< Interstitials come only above this level.
    int tileColorCnt = 1;
    float waveStepDelay = 0; ///< Between tiles that shake or vanish one after another.
    float tileAppearTime = 0.1f;
    float eraseTime = 1.0f;      ///< Of clearing a line, and of the shake.
    float shapeMoveTime = 0.3f;  ///< Of a shape's move in or out.
    float shapeScaleTime = 0.1f; ///< Of its scaling when picked up or returned.
    float moveBackSpeed = 2000;  ///< Pixels per second of a shape, or a group of pieces, flying back.
    float liftTime = 0.03f;      ///< Of lifting a shape above the finger.
    float followTime = 0.1f;     ///< Of each move after the finger, and of the drop.
    float tileScale = 1.0f;
    float shapeScaleFactor = 2.0f;
    float boardZoom = 1.04f; ///< Of the board's enlarged state.
    int allShapes = 0;       ///< Draw from the whole square catalogue.
    int patternPick = 0;     ///< 0 draws patterns at random.
    int scriptedLevels = 0;  ///< Set at start-up when the build has scripted first levels.
    int fingerGuide = 1;     ///< Show a finger with scripted levels.
    int guideOn = 1;
    int guideKind = 1; ///< 1 is the overlay with fingers, 2 marks the target cells only.
    int tipOn = 1;     ///< Show where an offered shape fits.
    int idleTipOn = 0; ///< Show that after `idleTipDelay` without a move.
    int shapeParam1 = 1;
    int shapeTileStyle = 1; ///< 1 is a hint sprite per cell, 2 small blocks.
    int shapeParam2 = 1;
    int shapeOwnPos = 1; ///< 0 leaves a new shape at the position that it is given.
    int tileFlashOn = 0;
    int shakeOn = 0;
    int eraseHighlightOn = 1; ///< Lines that a hovering shape would clear change their picture.
    int selectColorOn = 0;
    int scoreMode = 0; ///< Also the index into `scoreFactors`.
    int tileStyle = 0;
    int scoreLabelStyle = 4;
    int grayBlockedShapes = 1; ///< Grey out the offered shapes that fit nowhere.
    int tileEraseAni = 1;
    int shapeAppearAni = 1;
    int tileRemoveMode = 0;
    int overAniKind = 5;
    int overAniParam = -1;
    int overShowAll = 0;
    int todayRankOn = 0;
    int pauseKind = 0;        ///< 0 is the pause layer, 1 the pause popup.
    int onlineJigsawList = 1; ///< Read and refresh the online picture list.
    int bottomBarOn = 1;
    int scoreLabelOn = 1;
    int bottomBkOn = 0;
    std::vector<int> scoreFactors{1, 10};
    int idleTipDelay = 180;
    int blockedShapeOpacity = 128;
    int giftShapes = 3;
    /// Added to a tile's image name, by the tile's state.
    std::map<std::string, std::string> tileSuffixes{{"none", ""}, {"select", "s"}, {"gray", "g"}, {"bomb", "b"}};
    int coinStartLevel = 3; ///< The first level on which shapes carry coins.
    int coinDropCap = 7;

    // The picture wall. Start-up completes the count, the costs and the wall's cells.
    int jigsawCnt = 8;
    /// The pieces that open each picture, by index.
    std::vector<int> jigsawCosts{5, 5, 10, 10, 10, 10, 15, 15, 15, 15, 15, 15, 15};
    float frameScale = 1.0f;
    float pictureScale = 1.0f;
    std::string wallCellCcb; ///< The format of a wall cell's layout name.
    std::vector<int> wallCellWidths;
    int framesPerCell = 1;
    int wallParam = 1;
    std::vector<int> wallCellFlags;
    bool finishOnBack = false; ///< Leaving the jigsaw scene finishes its picture.
    bool unlockAll = false;
    int wallLookahead = 6; ///< Pictures shown beyond the opened ones.

    // The jigsaw board
    bool customEditLvl = false; ///< Play `g_customEditLvlCfg`.
    bool jigsawEditor = false;
    bool editorSpineA = true;
    bool editorFrameClip = true;
    bool sceneTest = true; ///< With `jigsawEditor`: the scene test in place of the editor.
    bool autoPlay = false;
    bool appearOrderOff = false;
    int appearAll = 0;
    float armMoveFactor = 1.0f; ///< Speed factor of a group's move to its place.
    std::string jigsawOrderEvent = "jigsawOrderChged";

private:
    CbCfg();
};

inline CbCfg* g_bCfg = nullptr;

/// The total score that completes a level.
int getLevelScore(int level);

/// The score of each line, when that many are cleared at once.
int getPerLineAddScoreByCnt(int lines);
