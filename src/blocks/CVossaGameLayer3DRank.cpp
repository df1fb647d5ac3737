// Today's rank, the platform's leaderboard and the scene's statistics record.
#include "blocks/CVossaGameLayer3D.h"

#include "blocks/CVossaBoard3D.h"
#include "data/CbCfg.h"
#include "engine/core/Events.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/store/Store.h"
#include "engine/text/Label.h"
#include "framework/Analytics.h"
#include "framework/CGConst.h"
#include "framework/CGString.h"
#include "framework/GameConfig.h"
#include "framework/JavaBridge.h"
#include "framework/ServerRequest.h"
#include "framework/util/Text.h"

using namespace engine;
using json11::Json;

namespace {

constexpr int kRankAct = -1;
constexpr int kRankTexts = 2;

} // namespace

// Clears the old rate first, even with the rank switched off, so the popup cannot show the
// percentage of an earlier round.
void CVossaGameLayer3D::reportTodayScore() {
    _todayRate.reset();
    if (!g_bCfg->todayRankOn)
        return;
    const ModeCfg& mode = *g_data->getCurModeCfg();
    // The two mode numbers are joined as digits after the app id: board type 2 with game mode 1
    // appends "21".
    const Json request = Json::object{{"rankId", g_gameCfg.appId + formatText("%d%d", mode.boardType, mode.gameMode)},
                                      {"score", _board->progress.score},
                                      {"appInfo", getAppInfo(true)},
                                      {"uid", getOpenUUid()}};
    const auto onReply = [this](const std::string& text) {
        std::string error;
        const Json reply = Json::parse(text, error);
        // An unreadable reply leaves the rate empty and sends no event, so the line stays hidden.
        if (!error.empty())
            return;
        // json11 yields 0 for a missing or non-numeric field, so any reply that parses sets a
        // rate.
        _todayRate = reply["rate"].number_value();
        // Must follow the assignment above, because the listener reads _todayRate and not the
        // payload.
        events().send(g_const->evtTodayRankGot, Payload::ofJson(reply));
    };
    // The handler holds a bare this and runs whenever the reply comes, hence the whileAlive
    // wrapper.
    getStrFromServer(g_const->rankServerBase + g_const->todayScorePath, request, kRankAct, whileAlive(this, onReply),
                     {});
}

// Returns true when there is nothing to wait for: no label, the rank switched off, or the rate
// already shown. False means that the rate is still missing.
bool CVossaGameLayer3D::_refreshTodayRankInfo() {
    Label* line = member<Label>("lbBeatStr");
    if (!line)
        return true;
    if (!g_bCfg->todayRankOn) {
        line->setText("");
        return true;
    }
    line->setVisible(_todayRate.has_value());
    if (!_todayRate)
        return false;
    std::string text = g_str->lString(("beat.desc" + std::to_string(rng().between(1, kRankTexts))).c_str());
    // A rate of 87.5 becomes "87.5%"; the doubled sign in the format prints a single one.
    string_replace_all(text, "111", formatText("%.1f%%", *_todayRate));
    line->setText(text);
    return true;
}

// The reply may come before or after the popup opens. In the first case the line is filled now, in
// the second the event fills it.
void CVossaGameLayer3D::_enterTodayRank() {
    if (!_refreshTodayRankInfo())
        events().listen(this, g_const->evtTodayRankGot, [this](const Payload&) { _refreshTodayRankInfo(); });
}

// Also called when _enterTodayRank never had to listen.
void CVossaGameLayer3D::_outTodayRank() {
    events().remove(this, g_const->evtTodayRankGot);
}

void CVossaGameLayer3D::onRank(Node*, Event event) {
    if (!isRelease(event) || !_board)
        return;
    playClickSound();
    ShowHighScore(_board->highScore(), _board->getLeaderBoardKey());
    onEvent("onRank");
}

void CVossaGameLayer3D::saveStat() const {
    const Json record = Json::object{{"reliveShowed", _statistics.reliveShowed},
                                     {"reliveViewed", _statistics.reliveViewed},
                                     {"historyScoresQueue", _statistics.historyScoresQueue},
                                     {"cdFunLeftSeconds", _statistics.cdFunLeftSeconds},
                                     {"giftTaked", _statistics.giftTaked}};
    // The whole record is replaced on each save, so a statistic missing from the object above is
    // lost from the store.
    store().setString("statCfg", record.dump());
    store().flush();
}
