// The play field of the jigsaw scene: a grid with a cell for each piece, and the groups of pieces that lie on it.
// It draws into the scene's member "lyBoard"; the scene hands it the touches.
#pragma once

#include "board/CBoard.h"
#include "data/CDataJsonSer.h"
#include "data/JigsawSpines.h"
#include "data/jigsawLevelCfg.h"
#include "engine/core/Json.h"
#include "framework/GameConfig.h"
#include "jigsaw/PieceGrid.h"

#include <optional>

class CJigsawGameLayer;
struct JigsawBoardShape;
class CPieceContainer;

namespace engine {
class Skeleton;
}

enum eGameJigsawMode : int {
    kJigsawNormal = 1,
    kJigsawSceneView = 2,  ///< A finished picture, with every piece at home.
    kJigsawEditor = 3,     ///< For developers: tries out the picture's skeletons.
    kJigsawActionTest = 4, ///< For developers: overlay images to drag about.
    kJigsawAutoplay = 5,
};

enum eGameJigsawAppearType : int {
    kAppearClassic = 1, ///< The pieces wait in the scene's tray.
    kAppearWaves = 2,   ///< The board deals them onto free cells, a few at a time.
};

// How skeletons are placed on a picture. Every new board resets these.
inline engine::Vec2 g_spineSrcPos;
inline float g_spineOffsetScale = 1;
inline float g_SpineEditAniScale = 1;
inline engine::Vec2 g_SpineEditOffset;

/// Of a picture's skeleton, from the picture's bottom-left corner.
engine::Vec2 spinePosition(const sceneSpineCfg& record);

class CJigsawBoard : public CBoard, public CDataJsonSer {
public:
    using Callback = std::function<void()>;
    using Groups = std::vector<CPieceContainer*>;

    /// Stands for "no position" in arguments and in a drag that has not moved yet.
    static constexpr engine::Vec2 kNoPosition{-1, -1};

    /// The picture must have been cut. `restart` ignores the state file.
    CJigsawBoard(CJigsawGameLayer* layer, bool restart, int level, eGameJigsawMode mode, jigsawLevelCfg levelCfg,
                 eGameJigsawAppearType appearType);
    ~CJigsawBoard() override;

    /// The picture's number, from 1.
    int level() const { return _level; }
    const jigsawLevelCfg& levelCfg() const { return _levelCfg; }
    eGameJigsawMode mode() const { return _mode; }
    bool usesTray() const { return _appearType == kAppearClassic; }
    bool isOver() const { return _over; }
    float getBoardScale() const { return _boardScale; }

    // Cells, pieces and their images

    const PieceGrid& pieceGrid() const { return _pieceGrid; }
    const sJigsawPieceCfg& pieceLayout() const { return jigsawCfgArr[_levelCfg.sizeType]; }
    engine::Vec2 getPieceShouldPutVec(int id) const { return _pieceGrid.homeOf(id); }
    int getPieceIdFromVec(engine::Vec2 cell) const { return _pieceGrid.idAt(cell); }
    int getArmPieceIdByDir(int id, eDir dir) const { return _pieceGrid.neighbourOf(id, dir); }
    /// Groups on one cell take consecutive z-orders from here.
    int getBaseZorder(engine::Vec2 cell) const;
    /// Every piece id, by its distance from `cell`; equally distant ones in random order.
    std::vector<int> getLastPutRadiusPieceIds(engine::Vec2 cell) const;

    std::string getPieceName(int id) const;
    std::string getPieceLinearBurnName(int id) const;
    std::string getPieceShadowName(int id) const;
    std::string getPieceLightName(int id) const;
    std::string getPieceLineName(int id) const;
    /// Lays the whole picture over the grid.
    Node* createJigsawBkImg();

    // Groups

    /// Topmost first.
    const Groups& getPieceContainerVec() const { return _pieceContainers; }
    std::vector<int> pieceIdsOnBoard() const;
    /// Puts a piece on `cell` or, with a `dropPos`, lets it snap from there. Gives the seconds until it rests.
    float createPieceContainer(int id, engine::Vec2 cell, engine::Vec2 dropPos = kNoPosition);
    void removePieceContainer(CPieceContainer* group);
    void updateZorderAtTpos(engine::Vec2 cell);

    /// Joins `group` with all that fits it, which may destroy it.
    void checkPCMerge(CPieceContainer* group);
    void mergeTwoPieceContainer(CPieceContainer* base, CPieceContainer* merged);
    void checkPCLock(CPieceContainer* group);

    // Dragging

    /// Where a group that is let go comes to rest.
    struct Snap {
        engine::Vec2 cell;
        engine::Vec2 offset;
        engine::Vec2 center;
    };

    bool onTouchBegan(const engine::Touch& touch);
    void onTouchMoved(const engine::Touch& touch);
    void onTouchEnded(const engine::Touch& touch);
    void onTouchCancelled(const engine::Touch& touch);

    /// The group that is being dragged, or is still on its way down; else null.
    CPieceContainer* getCurDragContainer() const;
    void removeCurDragContainer();
    /// Returns the dragged group to where its drag began.
    void _pieceMoveBack();
    Snap gameLayerPos2TposAndOffset(engine::Vec2 point) const;
    /// Moves a group without the player's help; `done` runs after a moment's pause.
    void movePCToArmTpos(CPieceContainer* group, engine::Vec2 cell, Callback done);

    // Waves

    void initPieceAppearOrder();
    /// Deals the next waves while few enough groups are left.
    void checkAppearPieces();

    // Guide, hints and autoplay

    bool isGuiding() const { return _guiding && _guideStepLeft != 0; }
    /// Whether the guide or a hint allows just one move.
    bool isMoveDirected() const { return isGuiding() || _hintMoving; }
    int hintsTaken() const { return _videoLooked; }
    /// False while a group is in the air.
    bool isAtRest() const;
    void checkGuideOneStep();
    void onHitOneStep();
    void hitOneStepKernal();
    /// The cells that the move on show involves, in world points. The first two are its start and its end.
    std::vector<engine::Rect> getGuideRects2World() const;
    void autoplayStart();
    void checkAutoPlayOneStep();

    // The state file

    json11::Json getStateData() const;
    /// Saves in normal play only, and not during the guide.
    void saveWhenAppTerminate() const;
    /// The tray's order as the state file had it.
    const std::vector<int>& getPidsInBottom() const { return _pidsInBottom; }

    // The picture's skeletons

    std::vector<sceneSpineCfg>& spineCfgs() { return _spineCfgs; }
    /// An empty record when there is none.
    sceneSpineCfg getSpineCfgBySid(int sid) const;
    int spineZOrder(const sceneSpineCfg& record) const;
    /// Starts, above all pieces, the skeletons that have one of these play modes.
    void checkGameStateSpine(const std::vector<spineAniType>& modes);

    // Sharing. The Java side gets the result, to `share` or else to save.

    void genShareImg(bool share);
    /// Draws a frame per tick: the pieces in the order of their joining, the living picture, then a cover.
    void genShareVideo(bool share);
    /// Whether the frames are with the Java side, which has not reported the end yet.
    bool isEncodingVideo() const { return _shareVideoMaking && _shareCaptureDone; }
    void genShareVideoComplete();

    // Views for developers

    void showSceneTest();
    void editorSceneInit();
    /// Adds the picture's next skeleton; false when none is left.
    bool editorSceneSpinePlus();
    void startEditorActionTest();

private:
    /// A piece of `group` lies on `from`, and would join `target` on `to`.
    struct Match {
        CPieceContainer* group;
        CPieceContainer* target;
        engine::Vec2 from;
        engine::Vec2 to;

        /// Where the move takes the group's first piece.
        engine::Vec2 destination() const;
    };
    enum class ShareStep { Pieces = 1, Animation = 2 };

    static constexpr float kSnapSeconds = 0.1f;

    void setUpGrid();
    void prepareSpineCfgs();
    void startMode(bool restart);
    void onLvlBegin() const;
    void onLvlFinish() const;
    void finishPicture(CPieceContainer* whole, engine::Vec2 lastHome);

    CPieceContainer* groupToLift(const engine::Touch& touch) const;
    void dragBy(Node* node, const engine::Touch& touch);
    void land(CPieceContainer* group, engine::Vec2 cell);
    void finishDrop(CPieceContainer* group, engine::Vec2 cell);
    void abandonDrag();
    engine::Vec2 nearestReachableCell(engine::Vec2 cell) const;

    void setAppearOrder(const std::vector<int>& ids);
    Cells floodFrom(engine::Vec2 cell) const;
    engine::Vec2 randomCell() const;
    Cells cellsForWave(int wave, int pieces) const;
    void dealForAutoplay();

    static std::optional<Match> findMatch(const Groups& groups);
    void showMove(CPieceContainer* group, CPieceContainer* target, engine::Vec2 from, engine::Vec2 to, bool showMask);
    void countDirectedDrop();
    void endHintIfSpent();

    JigsawBoardShape stateShape() const;
    bool restoreState();
    void startFromStateData(const json11::Json& file);
    void bringGroupsIntoReach();

    void captureShareFrame(bool share, float seconds);
    void startShareAnimation(bool share);
    void finishShareFrames(bool share);
    void saveShareFrame(const std::vector<engine::Ref<Node>>& nodes);

    void onEditorTouch(const engine::Touch& touch);
    bool pickActionTestNode(const engine::Touch& touch);
    void addEditorSceneSpine(const sceneSpineCfg& record);
    void addEditorPlainSpine(const std::string& entry, bool first);
    void showEditorStatus(const std::string& text) const;

    CJigsawGameLayer* _gameLayer;
    Node* _boardNode;
    int _level;
    jigsawLevelCfg _levelCfg;
    eGameJigsawMode _mode;
    eGameJigsawAppearType _appearType;
    /// The game variant. All of them play alike.
    int _gameType;
    PieceGrid _pieceGrid;
    MapCfgKernal _mapCfg;
    float _boardScale = 1;
    /// In the world; drops stay below it.
    engine::Vec2 _topHeightPos;
    std::string _saveFileName;
    bool _over = false;
    /// Off while a saved board is rebuilt.
    bool _effectsOn = true;

    // The groups are children of `_boardNode`, and both lists hold all of them.
    Groups _pieceContainers;
    Groups _containersByCreation;
    int _mergedCnt = 0;
    int _movedCnt = 0;

    bool _touchEnabled = true;
    engine::Weak<CPieceContainer> _curDragContainer;
    engine::Vec2 _dragStartPos;
    engine::Vec2 _dragPos = kNoPosition;

    std::vector<int> _appearWaves;
    int _pieceAppearWaveIdx = 0;
    /// The home cells of the pieces, in the order of dealing.
    Cells _appearOrder;
    int _pieceAppearOrderIdx = 0;
    std::vector<int> _pidsInBottom;

    bool _guiding = false;
    /// A guide without its mask and its step home.
    bool _guideSMBP = false;
    int _guideStepLeft = 0;
    bool _hintMoving = false;
    int _videoLooked = 0;
    engine::Weak<CPieceContainer> _guideContainer;
    engine::Weak<CPieceContainer> _guideTargetContainer;
    engine::Vec2 _guideFromTpos;
    engine::Vec2 _guideToTpos;

    std::vector<sceneSpineCfg> _spineCfgs;
    Node* _effectNode = nullptr;
    Node* _bkImg = nullptr;

    /// The piece ids in the order in which they first joined another.
    std::vector<int> _shareOrder;
    bool _shareVideoMaking = false;
    bool _shareCaptureDone = false;
    ShareStep _shareStep = ShareStep::Pieces;
    int _shareFrameCnt = 0;
    int _sharePieceIdx = 0;
    float _shareSpineTime = 0;
    engine::Ref<Node> _shareBg;
    engine::Ref<Node> _shareLogo;
    engine::Ref<engine::Skeleton> _shareSpine;

    bool _editorAddMode = true;
    std::size_t _editorSpineIdx = 0;
    Node* _editorNode = nullptr;
    std::vector<Node*> _actionTestNodes;
    Node* _actionTestNode = nullptr;
};
