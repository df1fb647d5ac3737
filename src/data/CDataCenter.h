// The player's saved progress: pictures, pieces, block levels and coins, kept as one JSON record in the store.
// Whoever changes a saved member calls `saveData` right away.
#pragma once

#include "TorvaneSdk/TorVaneClass/core/TorvaneDelegate.h"
#include "data/CDataJsonSer.h"
#include "data/PieceDelivery.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

enum eGameMode : int { kModeNormal, kModeSmall, kModeBomb, kModeTime, kModeFlash };

/// The boards of the block game, as indices of `g_mapCfg`.
enum eBoardType : int { kBoardWeighted10, kBoardListed10, kBoardHexagon, kBoardListed8 };

/// One playable board type and game mode of the block game.
struct ModeCfg {
    int boardType = kBoardWeighted10;
    eGameMode gameMode = kModeNormal;
    int startLevel = 1;
    std::string btnImage;
};

/// A picture's *index* is its place in `g_levelsCfgArr`; its *number* is the index + 1.
class CDataCenter : public CDataJsonSer, public TorvaneDelegate {
public:
    /// The first call loads the record and starts the SDK. After start-up, use `g_data`.
    static CDataCenter* instance();
    CDataCenter(const CDataCenter&) = delete;
    CDataCenter& operator=(const CDataCenter&) = delete;

    void saveData();
    /// Leaves the members as they are when there is no record of this version.
    void loadData();
    /// A record under one of the two keys of older releases goes on being used there.
    std::string getSaveKey() const;

    /// The key of a board type and mode in `_lvlsPlaying`.
    std::string getLevelKey(const ModeCfg* mode);

    /// Records a picture's state in the map of finished or of `ever` finished pictures, and saves.
    void setJigsawState(int number, int state, bool ever);
    /// The index of the first opened picture that is not finished; else of the next to open; else 0.
    int getUnfinishedJigsawIdx(bool ever) const;
    /// Opens the pictures that the held pieces pay for. Appends their indices, then that of the next picture, if any.
    void dealPieceLeftAutoMultiOpenJigsaws(std::vector<int>& opened);
    /// Recomputes `_finishedRatio` and reports it, with the opened count, to the usage statistics.
    void reportJigsawProgress();
    /// Books pieces won towards the picture being collected, which they may complete, and saves. Once every picture
    /// is open, they are only held.
    PieceBooking bookWonPieces(int won);
    /// Books them in the members alone, for a caller that saves them in one transaction with the rest of what was won,
    /// and then calls `reportOpening`.
    PieceBooking creditWonPieces(int won);
    /// Tells the statistics of the picture that a booking opened, if it opened one. After the save.
    void reportOpening(const PieceBooking& booking);

    /// Whether the player has watched a rewarded video for the picture at that index.
    void setOnlineJigsawScanedVideoAd(int index);
    bool beOnlineJigsawScanedVideoAd(int index) const;

    /// Fetches the pack of a picture that is not local, and sends `kJigsawDownloadingEvent` as it goes.
    void checkDownloadJigsawsByIdx(int index);
    /// The same for the last opened picture and the next one.
    void checkDownloadJigsawsWhenUnlock();

    virtual int getColorStyle() const { return colorStyle; }
    virtual void setColorStyle(int style) { colorStyle = style; }
    virtual ModeCfg* getCurModeCfg() const { return _curModeCfg; }
    virtual void setCurModeCfg(ModeCfg* mode) { _curModeCfg = mode; }
    virtual std::vector<int> getJigsawSavedLvlsVec() const { return _jigsawSavedLvlsVec; }
    /// How many pictures ship with the app.
    virtual int getLocalJigsawCnt() const { return _localJigsawCnt; }
    virtual void setLocalJigsawCnt(int count) { _localJigsawCnt = count; }

    /// The names of board types and modes in storage keys.
    std::map<int, std::string> _boardNames{{0, "othr"}, {1, "othl"}, {2, "hexr"}, {3, "othl8"}};
    std::map<int, std::string> _modeNames{{0, "normal"}, {1, "small"}, {2, "bomb"}, {3, "time"}, {4, "flash"}};
    /// Finished pictures divided by opened ones, as a whole number.
    int _finishedRatio = 0;
    std::vector<ModeCfg> _modeCfgs{{kBoardListed8, kModeNormal, 1, "btnMode2.png"}};

    // The saved record; each member is stored under its own name.
    std::string ver = "1.1";
    int _playModeIdx = 0;
    std::map<std::string, int> _openModeIdxDic{{"0", 1}};
    std::map<std::string, int> _lvlsPlaying;           ///< The block game's level, by level key.
    std::map<std::string, int> _finishedJigsawDic;     ///< By picture number; 0 or absent is unfinished.
    std::map<std::string, int> _everFinishedJigsawDic; ///< By picture number.
    int _openedJigsawCnt = 0;                          ///< The pictures below this index are open.
    int _jigsawPiecesLeft = 0;                         ///< Collected, and not yet spent on a picture.
    int _giftPercent = 0;
    int _curPlayCd = -1; ///< The music record being played; -1 for none.
    int _coins = 10;
    std::vector<int> _boughtCdsArr{0};
    int colorStyle = 0;
    std::vector<int> _jigsawSavedLvlsVec;

    ModeCfg* _curModeCfg = nullptr;
    int _localJigsawCnt = 0;
    /// Pieces that the block game booked the moment it won them, which the wall is yet to show flying in. Not saved:
    /// a run that ends first loses only the flight.
    std::optional<PieceBooking> _piecesToShow;
    /// The price in coins of each music record.
    std::vector<int> _cdPrices{0, 20, 80, 150, 300, 500};

private:
    CDataCenter();

    void startSdk();
    void openFirstPictures();
    void resetNumbersOutOfRange();
};

inline CDataCenter* g_data = nullptr;
