/*
 * Holds the player's progress in memory and writes the whole of it to the store as one JSON
 * record. Construction seeds the block levels, loads the record and corrects its numbers, starts
 * the SDK and may then open the first pictures. Where a change opens a picture, the new state is
 * saved before the statistics hear of it. Opening pictures with pieces relies on the picture count
 * and costs in `g_bCfg`, which start-up fills in after this object exists.
 */
#include "data/CDataCenter.h"

#include "TorvaneSdk/TorVaneClass/ad/AdUtils.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneSdk.h"
#include "TorvaneSdk/TorVaneClass/stats/GTUser.h"
#include "data/CStyle.h"
#include "data/CbCfg.h"
#include "engine/store/Store.h"
#include "framework/Ads.h"
#include "framework/Analytics.h"
#include "framework/BuildSwitches.h"
#include "framework/util/JsonLists.h"

#include <algorithm>

using engine::store;
using json11::Json;

namespace {

constexpr int kGroupWithoutFreePicture = 5;
constexpr int kGroupWithHeadStart = 10;
constexpr int kHeadStartPictures = 5;

/// Far beyond any real game, and far enough below the limit of an int that adding to a count cannot overflow it.
constexpr int kMostCount = 100'000'000;
constexpr int kWholePercent = 100;

constexpr int kOpenedPicturesCounter = 500;
constexpr int kFinishedRatioCounter = 503;
/// The statistics know the opening of picture i as the start of level -(1001 + i).
constexpr int kFirstOpeningLevel = 1001;

Json storedRecord(const std::string& key) {
    return Json::parse(store().getString(key));
}

std::string videoWatchedKey(int index) {
    return "onlineJigsawVideoAd" + std::to_string(index);
}

bool isIndexBelow(int index, std::size_t count) {
    return index >= 0 && static_cast<std::size_t>(index) < count;
}

} // namespace

CDataCenter* CDataCenter::instance() {
    static CDataCenter progress;
    return &progress;
}

CDataCenter::CDataCenter() {
    // Seeds "level_othl8_normal" with 1. An accepted record replaces the whole map, so the seed
    // lasts only without one.
    for (const ModeCfg& mode : _modeCfgs)
        _lvlsPlaying[getLevelKey(&mode)] = mode.startLevel;
    loadData();
    // Taken after loading, when the index is known to fit the list. It points into `_modeCfgs`, so
    // that vector must not reallocate afterwards.
    _curModeCfg = &_modeCfgs[_playModeIdx];
    startSdk();

    // `completePictureCosts` reads this flag later in start-up to decide whether a cost of 0 goes
    // in front of the list.
    test_firstJigsawDonate = g_slidingTest != kGroupWithoutFreePicture;
    if (test_firstJigsawDonate && _openedJigsawCnt == 0)
        openFirstPictures();
}

void CDataCenter::startSdk() {
    ad::AdUtils::shared()->setOnResumePage("Back");
    TorvaneSdk::getInstance()->init(this, g_slidingTest, g_slidingTest);
    TorvaneSdk::getInstance()->requestDeviceId();
    preloadInterstitialAd("Launch");
}

void CDataCenter::openFirstPictures() {
    // Group 10 starts with five pictures and the others with one. Group 5 never gets here.
    _openedJigsawCnt = g_slidingTest == kGroupWithHeadStart ? kHeadStartPictures : 1;
    saveData();
    reportJigsawProgress();
}

// Prefers the "31" record, and takes "21" when that one stands alone or has more pictures open: 7
// against 4 gives "21", a tie gives "31". Loading and saving both ask here, and the answer holds
// as long as the opened count does not fall.
std::string CDataCenter::getSaveKey() const {
    const std::string& base = g_bCfg->dataCenterKey;
    const Json record21 = storedRecord(base + "21");
    const Json record31 = storedRecord(base + "31");
    if (record31.is_null())
        return record21.is_null() ? base : base + "21";
    const bool furtherIn21 =
        !record21.is_null() && record31["_openedJigsawCnt"].int_value() < record21["_openedJigsawCnt"].int_value();
    return base + (furtherIn21 ? "21" : "31");
}

void CDataCenter::saveData() {
    // `loadData` reads each of these names back, so the two lists have to change together.
    const Json record = Json::object{
        {"ver", ver},
        {"colorStyle", colorStyle},
        {"_playModeIdx", _playModeIdx},
        {"_openModeIdxDic", _openModeIdxDic},
        {"_lvlsPlaying", _lvlsPlaying},
        {"_finishedJigsawDic", _finishedJigsawDic},
        {"_everFinishedJigsawDic", _everFinishedJigsawDic},
        {"_openedJigsawCnt", _openedJigsawCnt},
        {"_jigsawPiecesLeft", _jigsawPiecesLeft},
        {"_giftPercent", _giftPercent},
        {"_jigsawSavedLvlsVec", _jigsawSavedLvlsVec},
        {"_coins", _coins},
        {"_boughtCdsArr", _boughtCdsArr},
        {"_curPlayCd", _curPlayCd},
    };
    store().setString(getSaveKey(), record.dump());
    store().flush();
}

void CDataCenter::loadData() {
    const Json record = storedRecord(getSaveKey());
    // A missing record yields an empty version, so it ends here too, before a member is touched.
    if (record["ver"].string_value() != ver)
        return;

    // This number and the next three become 0 when the record lacks them, unlike the members
    // further down.
    colorStyle = record["colorStyle"].int_value();
    _openedJigsawCnt = record["_openedJigsawCnt"].int_value();
    _jigsawPiecesLeft = record["_jigsawPiecesLeft"].int_value();
    _giftPercent = record["_giftPercent"].int_value();
    _openModeIdxDic = json2MapInt(record["_openModeIdxDic"]);
    _lvlsPlaying = json2MapInt(record["_lvlsPlaying"]);
    _finishedJigsawDic = json2MapInt(record["_finishedJigsawDic"]);
    _everFinishedJigsawDic = json2MapInt(record["_everFinishedJigsawDic"]);

    // These keep their first values when a record lacks them.
    if (const Json& levels = record["_jigsawSavedLvlsVec"]; !levels.is_null())
        _jigsawSavedLvlsVec = json2VecInt(levels);
    if (const Json& records = record["_boughtCdsArr"]; !records.is_null())
        _boughtCdsArr = json2VecInt(records);
    if (const Json& coins = record["_coins"]; !coins.is_null())
        _coins = coins.int_value();
    if (const Json& playing = record["_curPlayCd"]; !playing.is_null())
        _curPlayCd = playing.int_value();
    if (const Json& mode = record["_playModeIdx"]; !mode.is_null())
        _playModeIdx = mode.int_value();

    resetNumbersOutOfRange();
}

// Runs once the whole record is read, because several of these numbers are later used as indices
// without another check.
void CDataCenter::resetNumbersOutOfRange() {
    if (!isIndexBelow(_playModeIdx, _modeCfgs.size()))
        _playModeIdx = 0;
    if (!isIndexBelow(colorStyle, CStyle::kStyleCount))
        colorStyle = 0;
    // With six prices, 0 to 5 pass. The -1 for no record fails the test and is set to -1 again.
    if (!isIndexBelow(_curPlayCd, _cdPrices.size()))
        _curPlayCd = -1;
    std::erase_if(_boughtCdsArr, [this](int record) { return !isIndexBelow(record, _cdPrices.size()); });
    // No upper bound of the list: the count may rightly exceed it, while the online pictures are missing from it.
    _openedJigsawCnt = std::clamp(_openedJigsawCnt, 0, kMostCount);
    _jigsawPiecesLeft = std::clamp(_jigsawPiecesLeft, 0, kMostCount);
    _coins = std::clamp(_coins, 0, kMostCount);
    _giftPercent = std::clamp(_giftPercent, 0, kWholePercent);
    // The games played in each mode, which the block game counts on.
    for (auto& [mode, games] : _lvlsPlaying)
        games = std::clamp(games, 0, kMostCount);
}

std::string CDataCenter::getLevelKey(const ModeCfg* mode) {
    return "level_" + _boardNames[mode->boardType] + "_" + _modeNames[mode->gameMode];
}

// A nonzero state also marks the picture as ever finished, unless it already is: number 3 with
// state 1 sets "3" to 1 in both maps. Going back to 0 in the finished map leaves the other one
// alone.
void CDataCenter::setJigsawState(int number, int state, bool ever) {
    const std::string key = std::to_string(number);
    (ever ? _everFinishedJigsawDic : _finishedJigsawDic)[key] = state;
    if (state != 0 && _everFinishedJigsawDic[key] == 0)
        _everFinishedJigsawDic[key] = 1;
    saveData();
}

int CDataCenter::getUnfinishedJigsawIdx(bool ever) const {
    const auto& states = ever ? _everFinishedJigsawDic : _finishedJigsawDic;
    // The opened count may exceed the list, so the smaller of the two bounds the search. The maps
    // are keyed by number, hence the + 1.
    for (int index = 0; index < std::min(_openedJigsawCnt, g_bCfg->jigsawCnt); ++index) {
        const auto state = states.find(std::to_string(index + 1));
        if (state == states.end() || state->second == 0)
            return index;
    }
    // Reached when no opened picture is unfinished. With 3 of 10 open and all three finished this
    // gives 3; with all 10 open and finished it gives 0.
    return _openedJigsawCnt < g_bCfg->jigsawCnt ? _openedJigsawCnt : 0;
}

void CDataCenter::dealPieceLeftAutoMultiOpenJigsaws(std::vector<int>& opened) {
    const std::vector<int>& costs = g_bCfg->jigsawCosts;
    while (_openedJigsawCnt < g_bCfg->jigsawCnt && isIndexBelow(_openedJigsawCnt, costs.size())) {
        // Added before the cost is checked, so the last entry may be a picture that stays closed.
        // With 3 open, 20 pieces and costs of 10 and 15 next, the list gets 3 and 4, picture 3
        // opens, and 10 pieces remain.
        opened.push_back(_openedJigsawCnt);
        const int cost = costs[_openedJigsawCnt];
        if (_jigsawPiecesLeft < cost)
            return;
        // One save for both, so that a kill cannot take the pieces without giving the picture.
        _jigsawPiecesLeft -= cost;
        ++_openedJigsawCnt;
        saveData();
        reportJigsawProgress();
    }
}

void CDataCenter::reportJigsawProgress() {
    // Only state 1 counts here, whereas `getUnfinishedJigsawIdx` takes any nonzero state as
    // finished.
    const auto finished =
        std::ranges::count_if(_finishedJigsawDic, [](const auto& state) { return state.second == 1; });
    _finishedRatio = _openedJigsawCnt == 0 ? 0 : static_cast<int>(finished) / _openedJigsawCnt;
    gtuser2::GTUser::getInstance()->updateCustomIntDic(kOpenedPicturesCounter, _openedJigsawCnt);
    gtuser2::GTUser::getInstance()->updateCustomIntDic(kFinishedRatioCounter, _finishedRatio);
}

PieceBooking CDataCenter::bookWonPieces(int won) {
    const PieceBooking booking = creditWonPieces(won);
    saveData();
    reportOpening(booking);
    return booking;
}

PieceBooking CDataCenter::creditWonPieces(int won) {
    // A negative win counts as 0, and the cap bounds what one booking can add.
    won = std::clamp(won, 0, kMostCount);
    // Kept from before the count goes up, so that the booking names the picture being paid for and
    // `reportOpening` reports that one.
    const int picture = _openedJigsawCnt;
    const bool toOpen = picture < g_bCfg->jigsawCnt && isIndexBelow(picture, g_bCfg->jigsawCosts.size());
    const PieceBooking booking{
        picture, toOpen ? deliverPieces(won, _jigsawPiecesLeft, g_bCfg->jigsawCosts[picture])
                        : PieceDelivery{.won = won, .had = _jigsawPiecesLeft, .left = _jigsawPiecesLeft + won}};
    // Both in the one record, so that no save can hold the pieces without the picture that they paid for.
    _jigsawPiecesLeft = booking.delivery.left;
    // One booking opens at most one picture, whatever is left over.
    // `dealPieceLeftAutoMultiOpenJigsaws` is the method that goes on opening.
    _openedJigsawCnt += booking.delivery.completes ? 1 : 0;
    return booking;
}

void CDataCenter::reportOpening(const PieceBooking& booking) {
    if (!booking.delivery.completes)
        return;
    onEvent_startLevel(g_slidingTest, -(kFirstOpeningLevel + booking.picture));
    reportJigsawProgress();
}

// Stored under a key of its own for each index, outside the JSON record, so neither `getSaveKey`
// nor the version check affects it.
void CDataCenter::setOnlineJigsawScanedVideoAd(int index) {
    store().setBool(videoWatchedKey(index), true);
    store().flush();
}

bool CDataCenter::beOnlineJigsawScanedVideoAd(int index) const {
    return store().getBool(videoWatchedKey(index));
}
