// The game-over popup and where it leads.
#include "blocks/CVossaGameLayer3D.h"

#include "blocks/CVossaBoard3D.h"
#include "blocks/GameCount.h"
#include "data/CDataCenter.h"
#include "data/CbCfg.h"
#include "data/InterstitialGate.h"
#include "engine/core/Random.h"
#include "framework/Ads.h"
#include "framework/Analytics.h"
#include "framework/BuildSwitches.h"
#include "framework/CGString.h"
#include "framework/JavaBridge.h"
#include "framework/util/Labels.h"
#include "framework/util/Nodes.h"
#include "framework/util/Text.h"
#include "framework/util/Touches.h"

using namespace blocks;
using namespace engine;
using json11::Json;

namespace {

/// Long enough for the grey wave to cross the largest board.
constexpr float kPopupDelay = 7.0f / 3;
constexpr float kScoreCountSeconds = 1;
constexpr float kShareDelay = 0.1f;
constexpr int kShareTexts = 12;

// Four timelines cover the four cases. The flag passed in is narrower than _piecesWon:
// _openOverKernalGt3 also turns it off when only blocks are played, so pieces never show there.
const char* openingTimeline(bool showsPieces, bool newRecord) {
    if (showsPieces)
        return newRecord ? "openAni_PiecesRecord" : "openAni_Pieces";
    return newRecord ? "openAni_PiecesRecord2" : "openAni";
}

// Pieces lengthen the wait and a record lengthens it further, but a record without pieces does
// not: it still gives 3.5 seconds, against 6.3 for pieces alone and 7.3 for both. The test switch
// overrides all of these.
float interstitialDelay(bool piecesWon, bool newRecord) {
    if (test_ad_overInstant)
        return 0.3f;
    return !piecesWon ? 3.5f : newRecord ? 7.3f : 6.3f;
}

/// Hides the node while a finger is down, to give a look at the board.
void makePeekable(Node& node) {
    // Both handlers hold the node by reference, so the node must live as long as they can be
    // called.
    const auto show = [&node](const Touch&) { node.setVisible(true); };
    addSwallowTouchToNode(
        &node, [&node](const Touch&) { node.setVisible(false); }, show, false, show);
}

} // namespace

// Sets _piecesWon for the popup and its exit, and books the ordinary pieces at once. The flag can
// be true while nothing is returned: with coins 0 and coins2 2, the popup still shows story
// pieces, but there is no booking to make here.
std::optional<PieceBooking> CVossaGameLayer3D::keepWonPieces(const Progress& progress) {
    // Nothing counts as won once the number of opened jigsaws equals the configured total.
    _piecesWon = progress.coins + progress.coins2 > 0 && g_data->_openedJigsawCnt != g_bCfg->jigsawCnt;
    // The popup and the wall take seconds to show them, and may be cut short.
    if (!_piecesWon || playsOnlyBlocks() || progress.coins == 0)
        return std::nullopt;
    // The booking is left in g_data as well as returned, so both hold the same result of this one
    // credit.
    g_data->_piecesToShow = g_data->creditWonPieces(progress.coins);
    return g_data->_piecesToShow;
}

// The touch is cancelled before the tiles play their ending, so no drag runs on into it.
void CVossaGameLayer3D::openOver() {
    _ctrlMusic(false, "", kButtonMusicVolume);
    _board->onTouchCancelled();
    _board->playTilesOver();
}

void CVossaGameLayer3D::playPreOverAni() {
    once("openOver", kPopupDelay, [this] { _openOverPreKernal(); });
}

void CVossaGameLayer3D::_openOverPreKernal() {
    // Read before the popup opens, so that the event names the level type as it stood when the
    // round ended.
    const std::string levelType = _board->getLvlType(0);
    _openOverKernal();
    onEvent("GameEnd_" + levelType);
}

void CVossaGameLayer3D::_openOverKernalGt3() {
    const Progress& progress = _board->progress;
    _overPopup = loadLayerFromCCB("overLayer3.ccbi", this);
    // Without the layout there is no timeline whose end could call leaveOverPopup, so the game has
    // to move on from here.
    if (!_overPopup) {
        _onStart(true);
        return;
    }
    fillOverPopup();
    // Starts listening for a late rank if none has arrived. removeOverPopup ends this again
    // through _outTodayRank.
    _enterTodayRank();
    if (g_bCfg->overShowAll)
        makePeekable(*member("lnAll"));
    addModalPopup(_overPopup);
    dealShowOverFb(beAdCanShould(), interstitialDelay(_piecesWon, progress.newRecord), true);
    // The popup leaves by itself: when the opening timeline ends, leaveOverPopup chooses the next
    // scene.
    playAnimationOther(
        _overPopup, openingTimeline(_piecesWon && !playsOnlyBlocks(), progress.newRecord), [this] { leaveOverPopup(); },
        true);
}

void CVossaGameLayer3D::fillOverPopup() {
    const Progress& progress = _board->progress;
    _overPopup->setPzLableStr("lbPiecesTip", std::to_string(progress.coins));
    _overPopup->setPzLableStr("lbPiecesTipStory", std::to_string(progress.coins2));
    _overPopup->setPzNodeVisible("lnJigsawPiecesStory", progress.coins2 > 0);
    setPzLableStr("lbCurScoreOT", "SCORE");
    setPzLableStr("lbHighScoreOT", "BEST");
    setPzLableStr("lbHighScoreO", std::to_string(_board->highScore()));
    // The label starts at zero and the action below brings it to the final score within a second.
    setPzLableStr("lbCurScoreO", "0");
    labelNumPulseAction(member<Label>("lbCurScoreO"), progress.score, kScoreCountSeconds, "", "", g_bCfg->sndScore);
}

// There are three ways out: a new round when only blocks are played, the wall with the pieces to
// unlock, or the wall with a plain request to play.
void CVossaGameLayer3D::leaveOverPopup() {
    // Both positions are taken while the nodes still hang in the popup. After removeOverPopup they
    // could no longer be looked up.
    const Vec2 pieces = nodePos2WorldPos(_overPopup->member("lnJigsawPieces"));
    const Vec2 storyPieces = nodePos2WorldPos(_overPopup->member("lnJigsawPiecesStory"));
    removeOverPopup();
    if (playsOnlyBlocks()) {
        _board->saveWhenAppTerminate();
        _onStart(false);
    } else if (_piecesWon) {
        leaveForWall(Json::object{{"type", "unlock"},
                                  {"x", pieces.x},
                                  {"y", pieces.y},
                                  {"pieces", _board->progress.coins},
                                  {"xStory", storyPieces.x},
                                  {"yStory", storyPieces.y},
                                  {"piecesStory", _board->progress.coins2}});
    } else {
        playClickSound();
        leaveForWall(Json::object{{"type", "play"}});
    }
}

// Needs an open popup, as the old pointer is used unchecked. The member is cleared before the node
// is detached, so _closeOverLayer sees at once that nothing is left to close.
void CVossaGameLayer3D::removeOverPopup() {
    _outTodayRank();
    std::exchange(_overPopup, nullptr)->removeFromParent();
}

// Without a popup this returns and onClosed is never called, so callers must put into it only what
// depends on a popup having been closed.
void CVossaGameLayer3D::_closeOverLayer(Callback onClosed) {
    if (!_overPopup)
        return;
    // Stops listening before the closing animation, so a late rank cannot change the text while
    // the popup moves out. The second call in removeOverPopup then has nothing left to remove.
    _outTodayRank();
    const auto finish = [this, onClosed = std::move(onClosed)] {
        removeOverPopup();
        onClosed();
    };
    playAnimationOther(_overPopup, _piecesWon ? "closeAni" : "closeAni_2", finish, true);
}

void CVossaGameLayer3D::onRestartOver(Node*, Event event) {
    if (!isRelease(event))
        return;
    playClickSound();
    // The restart waits for the closing animation, while the event below is sent straight away.
    _closeOverLayer([this] { _onRestartKernal(true); });
    onEvent("onRestartOver");
}

void CVossaGameLayer3D::onShare(Node*, Event event) {
    if (!isRelease(event) || !_board)
        return;
    playClickSound();
    std::string text = g_str->lString(("share.share" + std::to_string(rng().between(1, kShareTexts))).c_str());
    string_replace_all(text, "111", getAppName());
    // The best score goes in by way of a mark that no score can contain, as a score may well contain "333".
    string_replace_all(text, "333", "\x01");
    // With a score of 3330 and a best of 5000, putting in the best by its "333" after this line
    // would turn the score into 50000.
    string_replace_all(text, "222", std::to_string(_board->progress.score));
    string_replace_all(text, "\x01", std::to_string(_board->highScore()));
    // The text is captured by value because the timer fires after this method has returned.
    once("shareDelay", kShareDelay, [text] { ShowShare(text); });
    onEvent("onShare");
}
