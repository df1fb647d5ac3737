// The record of one picture: its file names, its download address and its animations.
#pragma once

#include "engine/core/Geometry.h"

#include <string>
#include <vector>

/// One skeleton animation of a picture.
struct sceneSpineCfg {
    int sid = 0;                    ///< Its place in the picture's spine file, from 1.
    std::string name;               ///< Its file name, without extension.
    std::vector<int> triggerPieces; ///< It starts once these are in one group.
    int aniMode = 0;
    std::string note; ///< This and the other members without a key in the spine file belong to the jigsaw board.
    engine::Vec2 offset;
    int layer = 0;
    int state = 0;                 ///< 1 once it has started.
    std::vector<int> hiddenPieces; ///< These vanish when it starts; when empty, the trigger pieces do.
    bool hasActionImages = false;
    engine::Vec2 actionBgPos;
    std::string actionBgImage;
    std::string actionForeImage;
    engine::Vec2 actionForePos;
    bool stillPiece = false; ///< It does not start in a group of just its trigger pieces.
};

/// How a wall frame shows its picture.
enum eFrameMode : int { kFrameAnimated = 1, kFrameStill = 2 };

struct jigsawLevelCfg {
    std::string name;        ///< Also the name of the picture's pack, and of the folder that it unpacks to.
    std::string framePrefix; ///< In front of the names of its cut pieces and its animations.
    std::string spineJsonFile;
    bool smallPieces = false; ///< Cut on the 4 × 6 sheet.
    int sizeType = 0;         ///< An index into `jigsawCfgArr`.
    bool shiftedSpines = false;
    std::vector<std::string> spineAniFiles;
    std::vector<sceneSpineCfg> sceneSpines;
    std::string picture; ///< The image of the whole picture.
    int frameMode = 0;   ///< An `eFrameMode`.

    // The wall frame of an animated picture.
    std::string spineLockImage;
    std::string spineBackImage;
    std::string spineMask;
    std::string spineOverlay;
    std::vector<std::string> wallSpines;
    bool wallSpineFixed = false;
    bool wallSpineFitted = false;
    int wallSpineAniMode = 0;

    // The wall frame of a still picture.
    std::string lockImage;
    std::string unlockImage;
    std::string maskImage;
    std::string overlayImage;

    std::string music;
    std::vector<std::string> plists;
    int savedLevelId = 0;
    std::vector<std::vector<int>> appearLists; ///< Orders, by piece id, in which the pieces may come into play.
    std::string piecesPlist;                   ///< The sheet description of the pieces, once they are cut.
    std::string zipUrl;                        ///< Empty for a picture among the assets.
    bool isLocal = false;                      ///< Its files are present.

    /// Takes size type, animations and appear orders from the picture's spine file, if it has one.
    void dealSpineJsonFile();
    /// The same, from that file.
    void dealSpineJsonFile(const std::string& file);
    /// For a local picture: makes the files of its pack findable, then reads its spine file.
    void checkAddSearchPath();
};

/// A record with only the members that a spine file sets; `prefix` goes in front of the animations' names.
/// When the file does not parse, the record is empty and `error` says why.
jigsawLevelCfg getSpineCfgFromFile(const std::string& path, std::string& error, const std::string& prefix);
