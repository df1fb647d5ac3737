/*
 * Brings the game from a bare engine to its first scene. startGame first settles the user group
 * and the switches, because later steps choose by them, then loads sounds, sheets and layout
 * classes, sets up the shapes, wall and block board, and finally creates the wall scene from its
 * layout. Most results are left in globals that the screens read. Heavier images are handed to
 * preloading, so that the first scene need not wait for them.
 */
#include "app/StartGame.h"

#include "TorvaneSdk/TorVaneClass/core/Settings.h"
#include "TorvaneSdk/TorVaneClass/stats/GTUser.h"
#include "app/LayoutClasses.h"
#include "data/Bootstrap.h"
#include "data/CDataCenter.h"
#include "data/CGuide.h"
#include "data/CbCfg.h"
#include "data/MapCfg.h"
#include "data/PictureList.h"
#include "data/Shapes.h"
#include "data/WoodResources.h"
#include "engine/audio/Audio.h"
#include "engine/core/Events.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/file/Files.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/store/Store.h"
#include "framework/BaseSingletons.h"
#include "framework/BuildSwitches.h"
#include "framework/CDataPlistReader.h"
#include "framework/GameConfig.h"
#include "framework/JavaBridge.h"
#include "framework/QCoreLayer.h"
#include "framework/TexturePreload.h"
#include "framework/VelmConfig.h"
#include "jigsaw/wall/CJigsawMapLayer.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr const char* kGroupDrawnKey = "already_open";
constexpr const char* kGroupKey = "user_group";
constexpr int kFirstDrawnGroup = 7;
constexpr int kLastDrawnGroup = 12;

constexpr int kGameType = 31;
constexpr int kDeviceMemoryCounter = 1;

constexpr const char* kStartSounds[] = {"B_01.mp3", "B_02.mp3", "B_03.mp3",       "B_04.mp3", "B_05.mp3",
                                        "B_06.mp3", "B_07.mp3", "libao_open.mp3", "move.mp3", "tuodong.mp3"};

constexpr const char* kSharedSheets[] = {
    "phonograph.plist", "gameWall0.plist", "gameWall1.plist", "gameWallAdornment.plist",
    "new_ui0.plist",    "new_ui1.plist",   "new_ui2.plist",   "game-0.plist",
    "game-1.plist",     "prize_cup.plist",
};

/// What the screens keep once they have been opened, besides the sheets that pictures are cut with: the block
/// screen's sheets and the jigsaw screen's own, and the sliding tiles' number covers.
constexpr const char* kSheetsKeptByScreens[] = {"blockScene.plist", "blockWalls.plist", "jigsawUi.plist"};
constexpr const char* kImagesKeptByScreens[] = {"numberBk.png", "numberBk1.png"};

/// Groups 11 and 12 are told apart in the store only: they play as 1 and 2.
int playedGroup(int stored) {
    // A stored 11 plays as 1 and a stored 12 as 2, while 7 to 10 play as themselves.
    return stored == 11 ? 1 : stored == 12 ? 2 : stored;
}

void setGameType() {
    g_gameType = kGameType;
    logInfo("g_gameType: %d", g_gameType);
    g_scoreAbTest = 3;
    test_firstJigsawDonate = true;
    test_channelJigsawFirst = false;
    test_ad_overInstant = true;
    test_efx_telmMode = false;
}

void readProjectPlist() {
    // Static because g_plist keeps pointing to it after this function has returned.
    static CDataPlistReader reader;
    reader.setDic(files().readPropertyList(test_wood3dMode ? "proj3d.plist" : "proj.plist"));
    g_plist = &reader;
}

void configureWall() {
    g_bCfg->wallCellCcb = "jigsawMapWall_%d.ccbi";
    g_bCfg->wallCellWidths = {3900, 3600, 3924, 3800, 3800};
    g_bCfg->framesPerCell = 6;
    g_bCfg->wallParam = 1;
    g_bCfg->wallCellFlags = {1, 0, 1, 0, 0};
    // Other builds keep whatever value finishOnBack already has.
    if (g_release)
        g_bCfg->finishOnBack = false;
}

void configureBlockBoard() {
    if (test_wood3dMode) {
        g_bCfg->blockedShapeOpacity = 200;
        g_guide->stepPoints["stepPt31"] = g_guide->stepPoints["stepPt32"] = {1, 1};
    } else {
        g_mapCfg[kBoardListed8].tileSz = {72, 72};
    }
    // Without the text of the scripted levels this is 0, so the setting follows from whether that
    // data is there.
    g_bCfg->scriptedLevels = ten_levelJson.empty() ? 0 : 1;
}

bool wallIsShowing() {
    // There may be no scene yet, which counts as not showing. Only direct children of the scene
    // are examined, so a wall layer nested deeper would not be found.
    const Scene* scene = director().scene();
    return scene && std::ranges::any_of(scene->children(), [](const Ref<Node>& child) {
               return dynamic_cast<const CJigsawMapLayer*>(child.get()) != nullptr;
           });
}

/// While the wall rests, so that their first opens cost what later ones do; in the order in which the wall most often
/// leads to them: the cutting sheets (sliding and jigsaw), the number covers, the block screen, the jigsaw screen.
/// Group 1 goes to the block screen at once.
void preloadScreens() {
    // This includes installs stored as group 11, since g_slidingTest holds the played group.
    if (g_slidingTest == 1)
        return;
    std::vector<std::string> files;
    for (const std::string& sheet : jigsawVec)
        files.push_back(sheet + ".plist");
    files.insert(files.end(), std::begin(kImagesKeptByScreens), std::end(kImagesKeptByScreens));
    files.insert(files.end(), std::begin(kSheetsKeptByScreens), std::end(kSheetsKeptByScreens));
    // The check is passed as a function, not as a result, because the wall does not exist yet when
    // startGame gets here.
    preloadWhileResting(std::move(files), wallIsShowing);
}

void orderPicturesByChannel() {
    dealJigsawOrderFromChannel(getChannel(), false);
    events().listen(&g_levelsCfgArr, "channelCatched", onChannelCaught);
}

} // namespace

// The order matters. The group comes before preloadScreens, which reads it; setGameType comes
// before the effect prefix and the channel test, which read its switches; the layout classes and
// shared sheets come before the scene that is built from a layout at the end.
Ref<Scene> startGame() {
    readUserGroup();
    // The guide counts as over if the store says so or if the test switch skips it.
    g_guideOver = store().getBool(kGuideOverKey) || testMood_guide;
    g_gameCfg.appId = sdk::settings().appId;
    initBaseDefMosk();
    completeJigsawLayouts();
    setGameType();

    for (const char* sound : kStartSounds)
        audio().preload(sound);
    readProjectPlist();
    registerLayoutClasses();
    for (const char* sheet : kSharedSheets)
        spriteFrames().addSheet(sheet);
    VelmConfig::setCcbEfxPrefix(test_efx_telmMode ? "telm_" : "");

    initShapes();
    initStyle();
    configureWall();
    configureBlockBoard();
    if (test_channelJigsawFirst)
        orderPicturesByChannel();

    preloadMultiTexturesAsync(wood3dVec, dealCacheWoodRes, ".png");
    preloadScreens();
    initMannalLvls();
    setDeviceMemInfo();
    return createQcoreLayerSceneFromCCb("jigsawMapLayer.ccbi");
}

void readUserGroup() {
    // The group is drawn once per install and kept. A first launch that draws 11 stores 11 and
    // plays as 1, and later launches read the same 11 again. An install that already has the flag
    // keeps its stored group, even one outside the range drawn now.
    if (!store().getBool(kGroupDrawnKey)) {
        store().setInt(kGroupKey, rng().between(kFirstDrawnGroup, kLastDrawnGroup));
        // Written after the group, so the flag is not set before there is a group to go with it.
        store().setBool(kGroupDrawnKey, true);
    }
    g_slidingTest = playedGroup(store().getInt(kGroupKey));
}

void onChannelCaught(const Payload& event) {
    // An event without a channel, or with one that is not text, leaves the order of the pictures
    // as it was.
    if (const json11::Json channel = event.json()["channel"]; channel.is_string())
        dealJigsawOrderFromChannel(channel.string_value(), true);
}

void setDeviceMemInfo() {
    gtuser2::GTUser::getInstance()->updateCustomIntDic(kDeviceMemoryCounter, getDeviceMemory());
}

void initMannalLvls() {}
