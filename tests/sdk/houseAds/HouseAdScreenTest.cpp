/*
 * Drives the full-screen house ad through a real scene, with ads served by a local gateway and
 * unpacked into the writable folder. The fixture configures one interstitial page backed by one
 * house unit, waits until the downloads are in place and preloads it. A test then usually rewrites
 * the layout in the installed ad's folder, opens the page, taps what it finds by name and counts
 * how often the game's close callback ran. The parameterized suites feed tables of layouts through
 * the same steps, and the shared helpers check that a closed ad leaves no screen, search path,
 * frame or texture behind. Order matters throughout: a changed ad has to be checked again before
 * it is shown, and closing needs time to run before its effects are judged.
 */
#include "TorvaneSdk/TorVaneClass/Privacy/TorvanePrivacy.h"
#include "TorvaneSdk/TorVaneClass/Tool/TorvaneTool.h"
#include "TorvaneSdk/TorVaneClass/TorvaneAd/HouseAdCheck.h"
#include "TorvaneSdk/TorVaneClass/TorvaneAd/MoskAdLayerController.h"
#include "TorvaneSdk/TorVaneClass/TorvaneAd/TorvaneAdController.h"
#include "TorvaneSdk/TorVaneClass/TorvaneAd/TorvaneIconAdController.h"
#include "TorvaneSdk/TorVaneClass/TorvaneAd/TorvaneTableViewAdController.h"
#include "TorvaneSdk/TorVaneClass/TorvaneAd/layer/HouseAdClose.h"
#include "TorvaneSdk/TorVaneClass/TorvaneAd/layer/MoskInterstitialAdLayer.h"
#include "TorvaneSdk/TorVaneClass/TorvaneAd/layer/TorvaneIconLayer.h"
#include "TorvaneSdk/TorVaneClass/TorvaneAd/layer/TorvaneTableViewLayer.h"
#include "TorvaneSdk/TorVaneClass/ad/AdConditionGameResume.h"
#include "engine/audio/Audio.h"
#include "engine/core/Options.h"
#include "engine/file/Files.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/widget/ControlButton.h"
#include "psdk/MoskInterstitialAd/TorvaneGameOverIconAdLayer.h"
#include "psdk/MoskInterstitialAd/TorvaneMapIconAdLayer.h"
#include "sdk/ad/AdFixture.h"
#include "support/Frames.h"
#include "support/Gateway.h"

using namespace engine;
using namespace testing;
using json11::Json;
using test::runFor;

namespace {

// The names used by the tests come from here: page "After" draws on pool "house", whose strategy
// has the single unit "h", and the banner strategy has the single unit "strip". Renaming one means
// changing the tests that preload, show or init by that name.
constexpr const char* kConfig = R"({"global": {"showGap": 0},
  "banners": {"load_strategy": {"root": "strip", "strategy": {"strip": {"platform": "admob"}}}},
  "interstitials": {
  "pools": {"house": {"h": 1}},
  "pools_load_strategy": {"house": {"root": "h", "strategy": {"h": {"platform": "torvane"}}}},
  "pages": {"After": {"pools": ["house"]}}}})";

// Walks the tree depth first, a parent before its children, so the first result is the outermost
// or earliest match. A name may be the member name or the node name, and an empty name accepts
// each node of type T.
template <class T = Node>
std::vector<T*> findAll(Node* root, const std::string& name = {}) {
    std::vector<T*> found;
    // A node of another type gives a null match, but its children are still searched below.
    if (auto* match = dynamic_cast<T*>(root);
        match && (name.empty() || root->memberName() == name || root->name() == name))
        found.push_back(match);
    for (Node* child : root->children())
        std::ranges::copy(findAll<T>(child, name), std::back_inserter(found));
    return found;
}

/// With the two house ads that the build makes, downloaded and ready: cometCourier twice, then pebblePond twice.
class HouseAdScreenTest : public test::AdFixture {
protected:
    // A fatal failure in here makes GoogleTest skip the test body, so the tests can take an
    // unpacked and ready ad for granted.
    void SetUp() override {
        // As the game has it, so that a picture that is not found shows as a speck of nothing.
        options().emptyPicture = "empty_for_crash.png";
        file.setDeviceId("device");
        configure(kConfig);
        test::runFrames(3);
        // Their sounds are judged in processes of their own.
        ASSERT_TRUE(test::runUntil([this] {
            // Both halves are needed: staging can be empty before a download has begun, and the
            // comet's folder can be there while another ad is still in staging.
            return files().isDirectory(comet) && files().list(files().writablePath() + "houseAds/.staging").empty();
        }));
        interstitials.preload("After");
        ASSERT_TRUE(interstitials.isReady("After"));
    }

    // Does not itself require that a screen appears, because some tests open an ad that is
    // refused. A test that goes on to use screen() has to check it for null first.
    void open() {
        checkChangedAd();
        interstitials.show("After", countClose);
        runFor(1);
    }

    // Taps a point and not the node: whatever lies on top at the centre of its box gets the touch.
    // That is how a covered button is found to be out of reach.
    static void tapOn(const Node* node) { tap(node->boxInWorld().center()); }
    // Takes the first match in tree order. If no node has the name, at(0) throws and the test
    // fails there.
    void press(const std::string& name) const { tapOn(findAll(scene, name).at(0)); }
    // The options outlive the fixture, so the picture set in SetUp is cleared for the tests that
    // follow in the same process.
    void TearDown() override {
        AdFixture::TearDown();
        options().emptyPicture.clear();
    }

    static MoskInterstitialAdLayer* screen() { return MoskInterstitialAdLayer::getInstance(); }
    // Searches the whole scene and not just the ad, since the game's own button is added beside
    // the ad's screen, under the same parent.
    std::vector<ControlButton*> ownClose() const {
        return findAll<ControlButton>(scene, MoskInterstitialAdLayer::kOwnCloseName);
    }
    // Counts from zero over the list with its repeats: cometCourier is at 0 and 1, pebblePond at 2
    // and 3.
    static int indexOnScreen() { return MoskAdLayerController::getInstance()->getCurAdIndex(); }
    /// As an ad that an earlier version installed, whose check is still to come: an installed ad whose files
    /// changed since its check is refused.
    void writeInAd(const std::string& name, const std::string& text) const {
        // An ASSERT in a helper leaves only the helper, so a caller that must stop when the write
        // fails wraps the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(files().write(comet + name, text));
        // Without the marker, checkChangedAd checks the folder again. If it stayed, open() would
        // skip the check and the changed ad would be refused for its changed files, whatever its
        // layout.
        files().removeFile(comet + ".checked");
    }
    /// Which runs before it next shows.
    void checkChangedAd() const {
        // Nothing to do when the marker is still there, or when a test has deleted the folder on
        // purpose.
        if (files().exists(comet + ".checked") || !files().isDirectory(comet))
            return;
        bool ended = false;
        // The path is passed without its closing slash. The verdict is ignored, because a layout
        // that should be refused is as valid a test as one that should show; only the end of the
        // check matters.
        sdk::checkUnpackedAd(comet.substr(0, comet.size() - 1), "cometCourier", [&ended](sdk::AdCheck) { ended = true; });
        ASSERT_TRUE(test::runUntil([&ended] { return ended; }));
    }
    // The text becomes the entire layout: the root on the first line, children indented by two
    // spaces, timelines back at the margin. Nodes marked with "@" and with "#" can both be found
    // by findAll.
    void replaceLayout(const std::string& text) const { writeInAd("MoskInterstitialAd.ccbi", text); }

    /// The ad shows, with a close button of the game's own over it in the top right corner, which closes it as the
    /// ad's own close would.
    void expectOwnCloseOver(const std::string& layout) {
        replaceLayout(layout);
        open();
        ASSERT_NE(screen(), nullptr);
        // Taken before the tap, while the button still exists; the search is repeated after the
        // close to see that the button went with the ad.
        const auto own = ownClose();
        ASSERT_EQ(own.size(), 1u);
        const Rect box = own[0]->boxInWorld();
        const Rect window({0, 0}, director().windowSize());
        // The shorter side counts, so a wide but flat button would fail.
        EXPECT_GE(std::min(box.size.width, box.size.height), sdk::kFingertip);
        // Cutting the box to the window changes nothing only if no part of it sticks out.
        EXPECT_EQ(box.intersection(window), box) << "wholly on the window";
        // At most 30 units may lie between the button and the right edge, and likewise the top. On
        // a window 640 wide its right side is at 610 or beyond.
        EXPECT_LE(window.maxX() - box.maxX(), 30);
        EXPECT_LE(window.maxY() - box.maxY(), 30);
        // Z orders compare only between siblings, so the shared parent is what gives the next
        // check its meaning.
        EXPECT_EQ(own[0]->parent(), screen()->parent());
        EXPECT_GT(own[0]->zOrder(), screen()->zOrder()) << "above the ad";
        EXPECT_EQ(gateway.requests("house_ad_report").size(), 1u);
        tapOn(own[0]);
        // Long enough for the closing to finish, after which the cleanup can be judged.
        runFor(4);
        EXPECT_EQ(closes, 1);
        expectNothingLeft();
        EXPECT_THAT(ownClose(), IsEmpty());
    }

    // A sprite, not a button, stands in the close's place; the test chooses its picture. The
    // backdrop is a good one, so the close is the sole thing wrong with the layout.
    void expectOwnCloseButtonOver(const std::string& picture) {
        expectOwnCloseOver("MoskInterstitialAd\n  sprite cometCourier_scene.jpg @ndBg at=50%,50%\n  sprite " + picture +
                           " @btnClose at=100%-60,100%-58");
    }

    // Call it after the close has had time to run. It looks at state shared by the whole process:
    // the current screen, the flag for a showing ad, the condition for resume ads, and the caches.
    void expectNothingLeft() const {
        EXPECT_EQ(screen(), nullptr);
        EXPECT_FALSE(ads.getAdShowing());
        EXPECT_TRUE(ad::AdConditionGameResume::shared()->isResumeCanShow());
        // The exact list is compared, so an ad's folder that stayed on the search path fails here.
        EXPECT_THAT(files().searchPaths(), ElementsAre("assets/"));
        EXPECT_EQ(spriteFrames().find("cometCourier_hero.png"), nullptr);
        EXPECT_EQ(textures().find(comet + "cometCourier_scene.jpg"), nullptr);
        EXPECT_EQ(textures().find(comet + "cometCourier_parts.png"), nullptr);
    }

    test::Gateway gateway;
    // Ends in a slash, so file names are appended to it directly.
    const std::string comet = files().writablePath() + "houseAds/cometCourier/";
};

TEST_F(HouseAdScreenTest, CoversTheGameUntilItIsClosedOnce) {
    // Counts the touches and keys that reach the game node under the ad; one is enough to fail the
    // test.
    int heardBelow = 0;
    const auto game = show(make<Node>());
    game->listenToTouches({.began = [&](const Touch&) { return ++heardBelow; }});
    game->listenToKeys({.released = [&](KeyEvent&) { ++heardBelow; }});
    open();
    EXPECT_THAT(log.lines, IsEmpty());
    EXPECT_THAT(ownClose(), IsEmpty()) << "its own close shows";
    EXPECT_FALSE(ad::AdConditionGameResume::shared()->isResumeCanShow());
    // A spot at the left edge, away from the ad's buttons: the ad has to swallow touches that hit
    // none of its controls too.
    tap({5, 600});
    input().keyUp(Key::Back);
    EXPECT_EQ(heardBelow, 0);

    press("btnClose");
    // The second press comes while the first is still closing the ad, and must not run the
    // callback again.
    press("btnClose");
    runFor(4);
    EXPECT_EQ(closes, 1);
    expectNothingLeft();
}

// The consent check runs a moment after the wall loads, which may be under a house ad that came on the way there.
TEST_F(HouseAdScreenTest, TheBannerStaysHiddenUntilTheAdClosesWhateverTheConsentCheckFinds) {
    // The banner is loaded before the ad opens, so opening has something to hide.
    unit("strip").sdkCallbackOnAdLoaded();
    TorvanePrivacy& consent = *TorvanePrivacy::getInstance();
    for (const bool promptDue : {false, true}) {
        SCOPED_TRACE(promptDue ? "prompt due" : "no prompt due");
        java.answer("getCountryCode", "DE");
        file.setIsEUCountryState(-1);
        consent.setPrivacyPromptState(promptDue ? 1 : 0);
        open();
        EXPECT_THAT(keysOf("hideBanner"), ElementsAre("strip"));
        // Read and thrown away: keysOf forgets the calls it has returned, so the later check for
        // no "showBanner" sees only calls made from here on.
        keysOf("showBanner");
        EXPECT_EQ(consent.showPrivacy(), promptDue);
        runFor(1);
        // The consent is given while the ad is still up. That removes one reason to hide the
        // banner, and the ad must still count as the other.
        if (promptDue) {
            press("btnPrivacyConfirm");
            runFor(2);
            EXPECT_EQ(findAll(scene, "btnPrivacyConfirm").size(), 0u);
        }
        EXPECT_THAT(keysOf("showBanner"), IsEmpty()) << "not over the house ad";
        press("btnClose");
        runFor(4);
        EXPECT_THAT(keysOf("showBanner"), ElementsAre("strip"));
        // The first pass used up the ad, so the second needs a new one loaded.
        interstitials.preload("After");
    }
}

// On the first run the prompt keeps the banner away, and an ad may open and close over it meanwhile.
TEST_F(HouseAdScreenTest, AnAdClosedOverTheConsentPromptLeavesTheBannerHiddenUntilTheConsent) {
    TorvanePrivacy& consent = *TorvanePrivacy::getInstance();
    java.answer("getCountryCode", "DE");
    file.setIsEUCountryState(-1);
    consent.setPrivacyPromptState(1);
    // Hidden before it loads, so the banner has not been on screen when the prompt comes up.
    ads.banner()->hide();
    unit("strip").sdkCallbackOnAdLoaded();
    ASSERT_TRUE(consent.showPrivacy());
    runFor(1);
    open();
    ASSERT_NE(screen(), nullptr);
    press("btnClose");
    runFor(4);
    EXPECT_EQ(closes, 1);
    // The ad's close lifts only its own hold on the banner; the prompt's hold remains until its
    // confirm button is pressed.
    EXPECT_THAT(keysOf("showBanner"), IsEmpty()) << "not over the prompt";
    press("btnPrivacyConfirm");
    runFor(2);
    EXPECT_THAT(keysOf("showBanner"), Contains("strip"));
}

TEST_F(HouseAdScreenTest, PickingAnotherAdReplacesTheScreenWithoutAClose) {
    open();
    const auto cells = findAll<TorvaneTableViewCell>(scene);
    // Four entries leave one cell: the two of the ad on screen are left out and the two of
    // pebblePond appear as one, which opens index 2.
    ASSERT_EQ(cells.size(), 1u);
    tapOn(cells[0]);
    runFor(1);
    EXPECT_EQ(indexOnScreen(), 2);
    EXPECT_EQ(findAll<MoskInterstitialAdLayer>(scene).size(), 1u);
    // Each ad that was shown reports one impression, while the callback waits for the end of the
    // whole visit.
    EXPECT_EQ(gateway.requests("house_ad_report").size(), 2u);
    EXPECT_EQ(closes, 0);

    tapOn(findAll<TorvaneTableViewCell>(scene).at(0));
    // The screen is removed straight after another ad was picked. The pick must not bring up a new
    // screen afterwards, and the callback still runs exactly once.
    screen()->removeSelf();
    runFor(1);
    EXPECT_EQ(closes, 1);
    expectNothingLeft();
}

// A list that no longer names the ad may come while the ad is up; its screen still reads from its folder.
TEST_F(HouseAdScreenTest, AnAdThatIsUpKeepsItsFolderUntilAListAfterItsClose) {
    open();
    ASSERT_NE(screen(), nullptr);
    const Json pebbleAlone = Json::array{
        Json::object{{"productId", "com.torvane.pebblepond"}, {"Path", gateway.url() + "/houseAds/pebblePond.zip"}}};
    // Shaped like a reply of the list service: the list is dumped to text, encrypted, and put as a
    // string into an outer object with its status.
    const std::string reply =
        Json(Json::object{{"status", 1}, {"data", TorvaneTool::getInstance()->encrypt(pebbleAlone.dump())}}).dump();
    TorvaneAd& list = *MoskAdLayerController::getInstance()->getTorvaneAd();
    list.takeListReply(reply);
    EXPECT_TRUE(files().isDirectory(comet));
    press("btnClose");
    runFor(4);
    EXPECT_EQ(closes, 1);
    // The same reply again: what differs is only that the ad is now closed, so its folder may go.
    list.takeListReply(reply);
    EXPECT_FALSE(files().isDirectory(comet));
}

// No close button is pressed here. Losing its scene has to count as the close, with the callback
// and the cleanup, or the game would wait for a callback that does not come.
TEST_F(HouseAdScreenTest, ASceneReplacedUnderTheAdClosesIt) {
    open();
    director().replaceScene(make<Scene>());
    test::runFrames();
    EXPECT_EQ(closes, 1);
    expectNothingLeft();
    open();
    EXPECT_NE(screen(), nullptr);
}

TEST_F(HouseAdScreenTest, TheCloseCallbackMayOpenTheNextAd) {
    // The first ad's callback does not count itself, so closes stays at 0 while the second ad is
    // up. The second show happens inside the close of the first, whose cleanup must not take the
    // new screen down.
    interstitials.show("After", [&] {
        interstitials.preload("After");
        interstitials.show("After", countClose);
    });
    runFor(1);
    press("btnClose");
    runFor(1);
    EXPECT_NE(screen(), nullptr);
    // The first ad was index 0, so 1 shows that the list moved on by one entry.
    EXPECT_EQ(indexOnScreen(), 1);
    EXPECT_EQ(closes, 0);
}

TEST_F(HouseAdScreenTest, AnAdWhoseFolderIsLostFailsAndTheNextOneShows) {
    files().removeDirectory(comet);
    interstitials.show("After", countClose);
    // No frame has run since show(), so a failed ad has to call back within the call itself.
    EXPECT_EQ(closes, 1);
    expectNothingLeft();
    open();
    // Index 1 is cometCourier as well and its folder is gone, so the choice passes over it to
    // pebblePond.
    EXPECT_EQ(indexOnScreen(), 2);
}

struct BrokenLayout {
    // Becomes the end of the test's name, so it has to be unique in its table and made of letters,
    // digits and underscores.
    const char* name;
    const char* text;
    // False means the ad is refused before a screen appears, and then the callback has to come
    // without a tap.
    bool opens;
    /// A line that the refusal writes, once.
    const char* logged = nullptr;
};

class BrokenHouseAdTest : public HouseAdScreenTest, public WithParamInterface<BrokenLayout> {};

// Whatever the layout, the game's callback runs once, and an ad that shows can be closed.
TEST_P(BrokenHouseAdTest, NeverBlocksTheInterstitials) {
    replaceLayout(GetParam().text);
    open();
    ASSERT_EQ(screen() != nullptr, GetParam().opens);
    // An ad that was refused has not been seen, so it must not be reported.
    EXPECT_EQ(gateway.requests("house_ad_report").size(), GetParam().opens ? 1u : 0u) << "impressions";
    // Cases without a text say nothing about the log; the others need exactly one matching line,
    // so repeated warnings fail too.
    if (const char* logged = GetParam().logged) {
        EXPECT_EQ(std::ranges::count_if(
                      log.lines, [&](const std::string& line) { return line.find(logged) != std::string::npos; }),
                  1);
    }
    if (screen()) {
        ASSERT_EQ(ownClose().size(), 1u) << "none of these has a close that can be used";
        tapOn(ownClose()[0]);
    }
    runFor(4);
    EXPECT_EQ(closes, 1);
    expectNothingLeft();
}

// A missing member is tolerated, but one with a side of zero is refused, since the scale is the
// window's side divided by the node's. A missing close picture does not refuse an ad, because the
// game's own button can replace it, and it is left out of the logged count: the case with four
// picture names reports 3, the one with three reports 2. The timeline of 600 checks that closing
// does not wait for it to end.
constexpr BrokenLayout kBrokenLayouts[] = {
    {"Rubbish", "\x01 what", false},
    {"OtherRoot", "layer", false},
    {"GameClass", "MoskInterstitialAd\n  CJigsawMapLayer", false},
    {"IncludedGameClass", "MoskInterstitialAd\n  include jigsawMapLayer.ccbi", false},
    {"ScreenInAScreen", "MoskInterstitialAd\n  MoskInterstitialAd", false},
    {"NoMembers", "MoskInterstitialAd", true},
    {"WrongKinds", "MoskInterstitialAd\n  node @ndBg @layerWrapper @btnDownload size=10,10", true},
    {"FlatWrapper", "MoskInterstitialAd\n  layer @layerWrapper size=0,0", false, "layerWrapper has no size"},
    {"FlatBackdrop", "MoskInterstitialAd\n  node @ndBg size=640,0\n  layer @layerWrapper size=640,1136", false},
    {"NoTimeline", "MoskInterstitialAd\n  button @btnClose size=50,50 at=99,99 tap=onCloseClick", true},
    {"EndlessTimeline",
     "MoskInterstitialAd\n  button @btnClose size=50,50 at=99,99 tap=onCloseClick\ntimeline close 600", true},
    // The backdrop is named for another ad's folder: the game would show through the hole.
    {"APressedPictureNowhere",
     "MoskInterstitialAd\n  sprite cometCourier_scene.jpg @ndBg at=50%,50%\n  layer @layerWrapper size=640,1136\n"
     "    button cometCourier_download.png @btnDownload pressed=otherAd_down.png at=50%,310 tap=onDownloadClick\n"
     "  button cometCourier_close.png @btnClose at=100%-60,100%-58 tap=onCloseClick",
     false, "1 of the 3 pictures that the house ad's layout names exist nowhere"},
    {"APictureNowhere",
     "MoskInterstitialAd\n  sprite otherAd_scene.jpg @ndBg at=50%,50%\n  layer @layerWrapper size=640,1136\n"
     "    button cometCourier_download.png @btnDownload at=50%,310 tap=onDownloadClick\n"
     "  button cometCourier_close.png @btnClose at=100%-60,100%-58 tap=onCloseClick",
     false, "1 of the 2 pictures that the house ad's layout names exist nowhere"},
};
// The generator names each test after its case, for example NeverBlocksTheInterstitials/Rubbish,
// so a single layout can be run by filter.
INSTANTIATE_TEST_SUITE_P(, BrokenHouseAdTest, ValuesIn(kBrokenLayouts),
                         [](const auto& info) { return info.param.name; });

TEST_F(HouseAdScreenTest, ACloseSpriteIsTheCloseButton) {
    replaceLayout("MoskInterstitialAd\n  sprite cometCourier_close.png @btnClose at=100%-60,100%-58");
    open();
    ASSERT_NE(screen(), nullptr);
    EXPECT_THAT(ownClose(), IsEmpty()) << "no button of the game's own over the art";
    // Away from the sprite: the art alone closes the ad, not a tap anywhere on the screen.
    tap({320, 600});
    runFor(1);
    EXPECT_NE(screen(), nullptr);

    // Looked up once, so that both taps go to the same spot and the second arrives with the close
    // already begun.
    Node* art = findAll(screen(), "btnClose").at(0);
    tapOn(art);
    tapOn(art);
    runFor(4);
    EXPECT_EQ(closes, 1);
    expectNothingLeft();
}

// Serves the table of usable closes as well; the two suites differ in what they expect and not in
// their data.
struct UnusableClose {
    const char* name;
    /// Lines under the root, after a backdrop that shows.
    const char* layout;
};

class UnusableCloseTest : public HouseAdScreenTest, public WithParamInterface<UnusableClose> {};

// Both files are written for every case, though only a few layouts refer to them. In the sheet,
// the frame of the cross ends at 641,842 and the one beyond reaches 676,956, past the picture's
// edge.
TEST_P(UnusableCloseTest, GetsACloseButtonOfTheGamesOwn) {
    // One frame outside the picture drops the whole sheet, the good frame with it.
    ASSERT_NO_FATAL_FAILURE(writeInAd("cometCourier_extra.plist", R"(<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>cometCourier_cross.png</key><dict><key>frame</key><string>{{565,766},{76,76}}</string></dict>
    <key>cometCourier_beyond.png</key><dict><key>frame</key><string>{{600,880},{76,76}}</string></dict>
  </dict>
  <key>metadata</key><dict><key>textureFileName</key><string>cometCourier_parts.png</string></dict>
</dict></plist>)"));
    // For the layouts that put the list of the other ads over their close.
    ASSERT_TRUE(files().write(comet + "TorvaneTableViewLayer.ccbi",
                              "TorvaneTableViewLayer size=640,1136\n  node @nodeSlide size=640,1136"));
    // The case's lines are indented to sit under the root, after the backdrop. A timeline at the
    // margin belongs to the layout as a whole.
    expectOwnCloseOver(std::string("MoskInterstitialAd\n  sprite cometCourier_scene.jpg @ndBg at=50%,50%\n") +
                       GetParam().layout);
}

// On a window of 640 by 1136, 100%-60,100%-58 is the point 580,1078. Opacity runs to 255: a fill
// of 220 lets about 14% through, and three of 120 let (135/255)^3, about 15%, though one alone
// would let 53% through. In the mostly clipped case the clip ends at 600 and the button is centred
// at 610, so half its width less 10 is visible.
constexpr UnusableClose kUnusableCloses[] = {
    {"MissingPicture", "  sprite cometCourier_gone.png @btnClose at=100%-60,100%-58"},
    {"ButtonWithAMissingPicture", "  button cometCourier_gone.png @btnClose at=100%-60,100%-58 tap=onCloseClick"},
    {"SheetWithAFrameOutsideItsPicture", "  sprite cometCourier_cross.png @btnClose at=100%-60,100%-58"},
    {"HiddenPicture", "  sprite cometCourier_close.png @btnClose at=100%-60,100%-58 hidden"},
    {"HiddenButton", "  button cometCourier_close.png @btnClose at=100%-60,100%-58 tap=onCloseClick hidden"},
    {"FadedOut", "  button cometCourier_close.png @btnClose at=100%-60,100%-58 tap=onCloseClick opacity=20"},
    {"OffTheScreen", "  button cometCourier_close.png @btnClose at=100%+40,100%-58 tap=onCloseClick"},
    {"UnderAFingertip", "  button cometCourier_close.png @btnClose at=100%-60,100%-58 scale=0.5 tap=onCloseClick"},
    {"InvisibleButton", "  button @btnClose size=2,2 at=100%-60,100%-58 tap=onCloseClick"},
    {"Disabled", "  button cometCourier_close.png @btnClose at=100%-60,100%-58 tap=onCloseClick enabled=no"},
    {"HiddenByItsTimeline", "  button cometCourier_close.png @btnClose at=100%-60,100%-58 tap=onCloseClick\n"
                            "timeline open 0.6 autoplay\n  btnClose visible 0.5:no"},
    // The whole ad goes, but keeps the touches.
    {"RootMovedAwayByItsTimeline", "  button cometCourier_close.png @btnClose at=100%-60,100%-58 tap=onCloseClick\n"
                                   "timeline open 0.6 autoplay\n  root offset 0:0,0 0.5:0,2000"},
    // The close that shows calls nothing, and the one that closes is a speck.
    {"CloseThatCallsNothing", "  button cometCourier_close.png @btnClose at=100%-60,100%-58\n"
                              "  button size=2,2 at=5,5 tap=onCloseClick"},
    {"CoveredByAnotherButton", "  button cometCourier_close.png @btnClose at=100%-60,100%-58 tap=onCloseClick\n"
                               "  button @btnDownload size=100%,100% at=50%,50% tap=onDownloadClick"},
    {"UnderTheListOfTheOtherAds", "  button cometCourier_close.png @btnClose at=100%-60,100%-58 tap=onCloseClick\n"
                                  "  node @nodeTableView size=640,1136 at=50%,50%"},
    {"UnderTheAdsOwnTouches", "  button cometCourier_close.png @btnClose at=100%-60,100%-58 z=-1 tap=onCloseClick"},
    // Drawn over it, though neither takes a touch.
    {"UnderAPictureListedAfterIt", "  button cometCourier_close.png @btnClose at=100%-60,100%-58 tap=onCloseClick\n"
                                   "  sprite cometCourier_scene.jpg at=50%,50%"},
    {"UnderAFillListedAfterIt", "  button cometCourier_close.png @btnClose at=100%-60,100%-58 tap=onCloseClick\n"
                                "  fill size=100%,100% opacity=220"},
    {"UnderSeveralFaintFills", "  button cometCourier_close.png @btnClose at=100%-60,100%-58 tap=onCloseClick\n"
                               "  fill opacity=120\n  fill opacity=120\n  fill opacity=120"},
    {"ClippedAway", "  clip size=50%,100%\n"
                    "    button cometCourier_close.png @btnClose at=580,100%-58 tap=onCloseClick"},
    // Wholly on the window, but less than a fingertip of it inside the clip.
    {"MostlyClippedAway", "  clip size=100%-40,100%\n"
                          "    button cometCourier_close.png @btnClose at=610,100%-58 tap=onCloseClick"},
    // Its picture is its child, but lies off the window, or inside a clip of its own that shows none of it.
    {"PictureOffTheWindow", "  button @btnClose size=96,96 at=100%-60,100%-58 tap=onCloseClick\n"
                            "    sprite cometCourier_close.png at=-2000,48"},
    {"PictureClippedAwayInside", "  button @btnClose size=96,96 at=100%-60,100%-58 tap=onCloseClick\n"
                                 "    clip size=1,1\n      sprite cometCourier_close.png at=48,48"},
    {"TitledWithABlank", "  button @btnClose size=96,96 at=100%-60,100%-58 title=\"  \" tap=onCloseClick"},
    {"TitledThreePointsHigh",
     "  button @btnClose size=96,96 at=100%-60,100%-58 title=\"Close\" fontSize=3 tap=onCloseClick"},
};
INSTANTIATE_TEST_SUITE_P(, UnusableCloseTest, ValuesIn(kUnusableCloses),
                         [](const auto& info) { return info.param.name; });

// The counterpart of the suite above: it guards against the game's button appearing over an ad
// whose own close works.
class UsableCloseTest : public HouseAdScreenTest, public WithParamInterface<UnusableClose> {};

TEST_P(UsableCloseTest, NeedsNoButtonOfTheGamesOwn) {
    replaceLayout(std::string("MoskInterstitialAd\n  sprite cometCourier_scene.jpg @ndBg at=50%,50%\n") +
                  GetParam().layout);
    open();
    ASSERT_NE(screen(), nullptr);
    EXPECT_THAT(ownClose(), IsEmpty());
    press("btnClose");
    runFor(4);
    EXPECT_EQ(closes, 1);
    expectNothingLeft();
}

// These sit just on the other side of the limits. One fill of 100 still lets about 61% through.
// The clip at 620 with the button centred at 600 shows half its width plus 20. The fill of half
// the height stays below the close at the top, and additive blending can only lighten what is
// under it.
constexpr UnusableClose kUsableCloses[] = {
    {"PicturesAfterItElsewhere", "  button cometCourier_close.png @btnClose at=100%-60,100%-58 tap=onCloseClick\n"
                                 "  sprite cometCourier_hero.png at=50%,50%\n  fill size=100%,50%"},
    {"UnderAFaintFill", "  button cometCourier_close.png @btnClose at=100%-60,100%-58 tap=onCloseClick\n"
                        "  fill opacity=100"},
    {"UnderAnAddedGlow", "  button cometCourier_close.png @btnClose at=100%-60,100%-58 tap=onCloseClick\n"
                         "  sprite cometCourier_scene.jpg at=50%,50% blend=add"},
    {"InsideAClip", "  clip size=100%,100%\n"
                    "    button cometCourier_close.png @btnClose at=100%-60,100%-58 tap=onCloseClick"},
    {"PartlyClipped", "  clip size=100%-20,100%\n"
                      "    button cometCourier_close.png @btnClose at=100%-40,100%-58 tap=onCloseClick"},
    {"APictureAsItsChild", "  button @btnClose size=96,96 at=100%-60,100%-58 tap=onCloseClick\n"
                           "    sprite cometCourier_close.png at=48,48"},
    {"ATitleAlone", "  button @btnClose size=96,96 at=100%-60,100%-58 title=\"Close\" fontSize=28 tap=onCloseClick"},
};
INSTANTIATE_TEST_SUITE_P(, UsableCloseTest, ValuesIn(kUsableCloses), [](const auto& info) { return info.param.name; });

// The layout's close is whatever button it gives the close selector, under any name.
TEST_F(HouseAdScreenTest, ACloseUnderAnotherNameNeedsNoButtonOfTheGamesOwn) {
    replaceLayout("MoskInterstitialAd\n  sprite cometCourier_scene.jpg @ndBg at=50%,50%\n"
                  "  button cometCourier_close.png #cross at=100%-60,100%-58 tap=onCloseClick");
    open();
    ASSERT_NE(screen(), nullptr);
    EXPECT_THAT(ownClose(), IsEmpty());
    press("cross");
    runFor(4);
    EXPECT_EQ(closes, 1);
    expectNothingLeft();
}

TEST_F(HouseAdScreenTest, ACloseSpriteWithoutItsPictureGetsAButtonOfItsOwn) {
    expectOwnCloseButtonOver("cometCourier_gone.png");
}

TEST_F(HouseAdScreenTest, ACloseSpriteWhosePictureIsDamagedGetsAButtonOfItsOwn) {
    // A whole header over half of the pixels: its size can be read, its pixels cannot.
    const std::string whole = files().read(comet + "cometCourier_parts.png").value();
    ASSERT_NO_FATAL_FAILURE(writeInAd("cometCourier_torn.png", whole.substr(0, whole.size() / 2)));
    expectOwnCloseButtonOver("cometCourier_torn.png");
}

// The comet's close is a frame of the sheet of its parts: with every pixel of it transparent, it shows nothing.
TEST_F(HouseAdScreenTest, ACloseDrawnInTransparentPixelsGetsAButtonOfItsOwn) {
    const std::string sheet = comet + "cometCourier_parts.plist";
    const std::string picture = comet + "cometCourier_parts.png";
    // Loaded only to learn where the close lies in the picture.
    ASSERT_TRUE(spriteFrames().addSheet(sheet));
    const Rect frame = spriteFrames().find("cometCourier_close.png")->rect();
    // The sheet and its texture are dropped again, or the ad could draw the old pixels from the
    // cache instead of the file saved below.
    spriteFrames().removeSheet(sheet);
    textures().remove(picture);
    Image parts = Image::decode(files().read(picture).value()).value();
    // Covers the frame's rows and columns up to but not including its far edges, so neighbouring
    // frames in the sheet keep their pixels.
    for (int y = static_cast<int>(frame.origin.y); y < static_cast<int>(frame.maxY()); ++y)
        for (int x = static_cast<int>(frame.origin.x); x < static_cast<int>(frame.maxX()); ++x)
            parts.setPixel(x, y, Color{255, 255, 255, 0});
    ASSERT_TRUE(parts.save(picture));
    // The picture was saved directly and not through writeInAd, so the marker has to be removed
    // here.
    files().removeFile(comet + ".checked");
    expectOwnCloseOver("MoskInterstitialAd\n  sprite cometCourier_scene.jpg @ndBg at=50%,50%\n"
                       "  button cometCourier_close.png @btnClose at=100%-60,100%-58 tap=onCloseClick");
}

// Only its top-level ".mp3" files and the images of its lists were given back: a sound that its timeline plays from a
// sub-folder, under any name, and a picture that its layout shows from one stayed loaded for as long as the game ran.
TEST_F(HouseAdScreenTest, EverythingTheAdLoadedIsGivenBackWhenItCloses) {
    for (const char* folder : {"snd", "deep"})
        ASSERT_TRUE(files().createDirectory(comet + folder));
    // Real sound data under a name that does not look like a sound, so cleanup that goes by the
    // file's ending would miss it.
    writeInAd("snd/hum.bin", files().read("popup.mp3").value());
    writeInAd("deep/badge.png", files().read(comet + "cometCourier_scene.jpg").value());
    replaceLayout("MoskInterstitialAd\n  sprite cometCourier_scene.jpg @ndBg at=50%,50%\n  sprite deep/badge.png\n"
                  "  button cometCourier_close.png @btnClose at=100%-60,100%-58 tap=onCloseClick\n"
                  "timeline open autoplay\n  sound 0:snd/hum.bin");
    open();
    ASSERT_NE(screen(), nullptr);
    // As a timeline that plays it over and over would.
    const int hum = audio().play(comet + "snd/hum.bin", true);
    // The sound repeats and would not end by itself, so finding it stopped later proves that the
    // close stopped it.
    ASSERT_GT(hum, 0);
    // Without this, a picture that was never loaded would pass the check after the close.
    ASSERT_NE(textures().find(comet + "deep/badge.png"), nullptr);
    press("btnClose");
    runFor(4);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(audio().state(hum), Audio::State::Stopped);
    EXPECT_EQ(textures().find(comet + "deep/badge.png"), nullptr);
}

TEST_F(HouseAdScreenTest, ABannerThatLoadsUnderTheAdWaitsForItsClose) {
    open();
    ASSERT_NE(screen(), nullptr);
    // The ad is already up when the banner loads, so there was no visible banner to hide; the load
    // itself must not show one.
    unit("strip").sdkCallbackOnAdLoaded();
    EXPECT_THAT(keysOf("showBanner"), IsEmpty()) << "not over the house ad";
    press("btnClose");
    runFor(4);
    EXPECT_THAT(keysOf("showBanner"), ElementsAre("strip"));
}

TEST_F(HouseAdScreenTest, ScalesItsBackdropToCoverAndItsContentToFit) {
    // Both nodes are 320 by 1136 on a window of 640 by 1136, giving ratios of 2 and 1. Covering
    // takes the larger, fitting the smaller.
    replaceLayout("MoskInterstitialAd\n  node @ndBg size=320,1136\n  layer @layerWrapper size=320,1136");
    open();
    EXPECT_EQ(findAll(scene, "ndBg").at(0)->scale(), 2);
    EXPECT_EQ(findAll(scene, "layerWrapper").at(0)->scale(), 1);
}

TEST_F(HouseAdScreenTest, HidesTheGameFromDrawingOnlyBetweenItsFades) {
    interstitials.show("After", countClose);
    // Steps frame by frame to catch the screen as soon as it exists, while it is still fading in;
    // a fixed wait could land after the fade.
    for (int frame = 0; frame < 60 && !screen(); ++frame)
        test::runFrames();
    ASSERT_NE(screen(), nullptr);
    // While this is true the game below need not be drawn, so it has to be false as long as the
    // fade lets the game show through.
    EXPECT_FALSE(screen()->coversWindow({}));
    runFor(1);
    EXPECT_TRUE(screen()->coversWindow({}));
    // Shifted by 10, the ad leaves a strip of the window bare, so the game must be drawn.
    EXPECT_FALSE(screen()->coversWindow(Affine::translation({0, 10})));
    press("btnClose");
    ASSERT_NE(screen(), nullptr);
    // The answer has to change with the press itself, before a frame of the fade out is drawn.
    EXPECT_FALSE(screen()->coversWindow({}));
}

struct Backdrop {
    const char* name;
    const char* layout;
    bool covers;
};

class HouseAdBackdropTest : public HouseAdScreenTest, public WithParamInterface<Backdrop> {};

TEST_P(HouseAdBackdropTest, CoversTheWindowOnlyWithAnOpaqueUprightPictureOverAllOfIt) {
    // The root gets the window's size here, so the percentages in the cases below refer to the
    // whole window.
    replaceLayout(std::string("MoskInterstitialAd size=100%,100%\n") + GetParam().layout);
    open();
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(screen()->coversWindow({}), GetParam().covers);
}

// The first case is the good one and the others each spoil one thing about it. The limits are
// strict: an opacity of 254 out of 255 or a turn of 1 is enough to fail, and so is a picture that
// fills the window from inside another node.
constexpr Backdrop kBackdrops[] = {
    {"Picture", "  sprite cometCourier_scene.jpg @ndBg at=50%,50%", true},
    {"Plain", "  node @ndBg size=100%,100%", false},
    {"SeeThrough", "  sprite cometCourier_hero.png @ndBg at=50%,50%", false},
    {"Faded", "  sprite cometCourier_scene.jpg @ndBg at=50%,50% opacity=254", false},
    {"Hidden", "  sprite cometCourier_scene.jpg @ndBg at=50%,50% hidden", false},
    {"Aside", "  sprite cometCourier_scene.jpg @ndBg at=100%,50%", false},
    {"Turned", "  sprite cometCourier_scene.jpg @ndBg at=50%,50% rotate=1", false},
    {"Nested", "  node size=100%,100%\n    sprite cometCourier_scene.jpg @ndBg at=50%,50%", false},
};
INSTANTIATE_TEST_SUITE_P(, HouseAdBackdropTest, ValuesIn(kBackdrops), [](const auto& info) { return info.param.name; });

TEST_F(HouseAdScreenTest, AnIconIsAsWideAsItsFrameAndCentredInIt) {
    const auto frame = make<Node>();
    frame->setSize({50, 80});
    // The icon is 100 wide and the frame 50, so it is halved to 50 by 50. The height left over is
    // 80 - 50 = 30, which puts it 15 up.
    const auto icon = TorvaneIconLayer::Layer(test::writeFile("abc_adIcon.ccbi", "abc_adIcon size=100,100"));
    icon->toParentLayer(frame);
    EXPECT_EQ(icon->boxInWorld(), Rect(0, 15, 50, 50));
}

TEST_F(HouseAdScreenTest, TheGameOverStripSlidesInAndOpensTheTappedAd) {
    const auto strip = show(TorvaneGameOverIconAdLayer::Layer());
    EXPECT_FALSE(strip->isVisible());
    TorvaneTableViewAdController::getInstance()->init("h");
    // The strip enters the scene twice, and must still hold one table afterwards and start its
    // slide from the beginning.
    for (int entry = 0; entry < 2; ++entry) {
        strip->removeFromParent();
        show(strip);
    }
    const auto tables = findAll<TableView>(strip);
    ASSERT_EQ(tables.size(), 1u);
    // The slide runs from -280 to 0: it is still on its way after 0.4 and has arrived by 0.5.
    EXPECT_EQ(tables[0]->contentOffset().x, -280);
    runFor(0.4);
    EXPECT_LT(tables[0]->contentOffset().x, 0);
    runFor(0.1);
    EXPECT_EQ(tables[0]->contentOffset().x, 0);

    // The strip lists an ad once even if the list repeats it, so its second cell is pebblePond,
    // whose first entry has index 2.
    tapOn(tables[0]->visibleCell(1));
    runFor(1);
    EXPECT_EQ(indexOnScreen(), 2);
    EXPECT_FALSE(ad::AdConditionGameResume::shared()->isResumeCanShow());
    press("btnClose");
    runFor(1);
    expectNothingLeft();
}

TEST_F(HouseAdScreenTest, TheMapIconOpensItsAdOnlyWhileItShowsOne) {
    const auto icon = show(TorvaneMapIconAdLayer::Layer());
    EXPECT_FALSE(icon->isVisible());
    TorvaneIconAdController::getInstance()->init("h");
    // Whether the icon has an ad to show is decided as it enters the scene, so it is taken out and
    // put back after the controller is ready.
    icon->removeFromParent();
    show(icon);
    EXPECT_TRUE(icon->isVisible());

    // A spot off the icon: it may not react to touches elsewhere on the map.
    tap({300, 300});
    runFor(1);
    EXPECT_EQ(screen(), nullptr);
    // The second tap falls on the same spot with the ad already over it, and must neither open nor
    // report another one.
    for (int taps = 0; taps < 2; ++taps) {
        tapOn(icon);
        runFor(1);
    }
    EXPECT_NE(screen(), nullptr);
    EXPECT_EQ(gateway.requests("house_ad_report").size(), 1u);
}

} // namespace
