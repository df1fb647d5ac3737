// The scene of the sliding-tile mode. It plays one picture after another, each on a board of its own.
// Its buttons, saves, finish sequence and guide have a source file each.
#pragma once

#include "data/jigsawLevelCfg.h"
#include "framework/QCoreLayer.h"

#include <optional>
#include <vector>

namespace engine {
class RectClip;
class Skeleton;
class Sprite;
struct Touch;
} // namespace engine

class PzCoreButton;
class ppPuzzleBoard;

class ppPuzzleMain : public QCoreLayer {
public:
    /// The layer with that level started, from its save if it has one. A level is a picture's index + 1.
    static engine::Ref<ppPuzzleMain> Layer(int level);
    /// The layer that was started last, while it lives.
    static ppPuzzleMain* getInstance();

    ppPuzzleMain();
    ~ppPuzzleMain() override;

    /// For a scene that is made straight from the layout: starts the argument's "level".
    void onLayerDidLoad() override;
    bool bindMember(const std::string& name, engine::Node& node) override;
    engine::ControlHandler findSelector(const std::string& name) override;

    /// Wires up touches and buttons.
    void setMainGlobalOption();
    /// Starts a level in place of the present one. Only an entry `fromMap` restores its save.
    void loadCCBFinish(int level, bool fromMap);
    void startGameMain(bool fromMap, const std::string& music);

    bool onTouchBegan(const engine::Touch& touch);
    void onTouchMoved(const engine::Touch& touch);
    void onTouchEnded(const engine::Touch& touch);
    void onTouchCancelled(const engine::Touch& touch);

    // Buttons

    void CoreClickButton1(QCoreLayer* sender, int tag);
    void CoreClickButton2(QCoreLayer*, int) {}
    /// The tip that follows the last opened picture, and leads to the block mode.
    void openNextTipLayer();
    void closeNextTipLayer(Callback then);
    void onNextTipOk(engine::Node* sender, engine::ControlEvent event);
    void onNextTipClose(engine::Node* sender, engine::ControlEvent event);

    // The level's save

    /// Null for a board without tiles.
    json11::Json getStateData() const;
    /// Fills the new, empty board. False, with nothing changed, when `state` is not a whole board.
    bool startFromStateData(const json11::Json& state);
    /// Writes the save if the board has changed.
    void saveWhenAppTerminate();

    // Preview and finish

    engine::Ref<engine::Sprite> getPushPMapImage(const std::string& name, engine::Vec2 origin, engine::Size size) const;
    /// Marks the level as finished and celebrates it.
    void openOverLayer();
    /// Lays the whole picture over the tiles, fading in over `fade` seconds, and then brings it to life.
    void playPreviewCoverBlock(float fade);
    void playSpine(engine::Node* parent);
    void removeSpine();

    // The guide

    /// Fills the step tables of the configuration.
    void fingerBegin();
    /// Builds the guide's board and shows its first step.
    void guideBegin();

    /// Where the part of the picture that is played starts, from its top left.
    engine::Vec2 pictureCutOrigin{150, 150};
    /// Whether touches reach the board.
    bool touchEnabled = false;

private:
    void enterFromWall(int level);
    void releasePicture();
    void discardBoard();
    void fillBoard(bool fromMap);
    void beginPlay();
    void showBackgrounds();
    bool isLevelFinished() const;
    void restartUnfinished();

    void onNextPicture();
    void onReplay();
    void onBackToWall();
    void goToWall(int pictureIndex, bool finished, json11::Json::array boardInfo);
    void leaveFor(const std::string& layout, const json11::Json& argument);
    /// Shows the interstitial at once where the build asks for that; otherwise it stays due.
    void oweAd(const std::string& placement);
    void showDueAd(const std::string& placement, float delay);

    json11::Json::array tileRecords() const;
    json11::Json::object wallArgument(int pictureIndex, json11::Json finish, json11::Json::array boardInfo) const;
    void saveNow();

    void createPreview();
    void showThumbnail();
    void showThumbnailFrame(bool shown);
    void discardPreview();
    void createSpineNode(engine::Node* parent);
    void flashOverPicture();

    void openReplayLayer();
    void endGuide();

    int level = 0;
    /// The level's picture, with the pieces cut from it.
    std::optional<jigsawLevelCfg> _picture;
    engine::Ref<ppPuzzleBoard> board;
    /// The board shows the solved picture for a moment before it is shuffled.
    bool _awaitsShuffle = false;
    /// The board hears of one finger at a time.
    bool _fingerDown = false;

    engine::Weak<PzCoreButton> btnOverJigsawnext;
    engine::Weak<PzCoreButton> btnBackJigsaw;
    engine::Weak<PzCoreButton> btnreplaygame;
    engine::Ref<QCoreLayer> nextTipLayer;
    engine::Ref<QCoreLayer> replayLayer;
    bool buttonsEnabled = true;
    /// From the replay button until the new board has been saved.
    bool replayBusy = false;
    bool leaving = false;
    /// An interstitial is due.
    bool adPending = false;

    std::string saveKey;
    // Part of the save's format; neither ever changes.
    bool hasSaveData = false;
    int evenFinish = 0;

    /// The thumbnail during play, and the cover over the tiles after it.
    engine::Ref<engine::Sprite> previewSprite;
    engine::Ref<engine::RectClip> spineClip;
    engine::Ref<engine::Node> spineNode;
    std::vector<engine::Ref<engine::Skeleton>> spineList;
};

using ppPuzzleMainLoader = engine::LoaderOf<ppPuzzleMain>;

/// A scene of the first level.
engine::Ref<engine::Scene> startppPuzzleGame();
