// The pictures of the game in play order: those among the assets, then those of the downloaded online list.
#pragma once

#include "data/jigsawLevelCfg.h"

#include <string>
#include <string_view>
#include <vector>

/// Picture number n, which is also level n, is at index n - 1. Users take copies.
extern std::vector<jigsawLevelCfg> g_levelsCfgArr;
/// The picture that the jigsaw editor and its tests fill in.
extern jigsawLevelCfg g_customEditLvlCfg;
/// Story books, each a list of pictures. This build has none.
extern std::vector<std::vector<jigsawLevelCfg>> g_storyBookCfgArr;
/// The list file of each edition of the game.
extern const std::vector<std::string> g_jigsawLevelsABTestArr;

/// Where the online list is kept.
std::string onlinePictureListPath();
/// Whether a downloaded online list is small enough to keep and read; one log line when it is not.
bool isKeepableOnlinePictureList(std::string_view text);
/// The same of the gateway's reply that carries one, before it is read.
bool isKeepableOnlinePictureListReply(std::string_view text);
/// Whether a list is within the bound of `isKeepableOnlinePictureList`, without a log line: for a reader that comes
/// after the one that logs.
bool fitsOnlinePictureListBound(std::string_view text);

/// Rebuilds `g_levelsCfgArr` from the list files.
void dealLevelsCfg();

/// The pictures of the online list, as `dealLevelsCfg` takes them: at most a thousand, and of those without an address
/// only the ones whose files are there. None when it cannot be read or is too large to keep.
std::vector<jigsawLevelCfg> readOnlinePictureList();

/// The pictures of one list file, read as the shipped one and at most a thousand; none when it cannot be read. Entries
/// with unsafe names are left out.
std::vector<jigsawLevelCfg> createLvlsFromCfgFile(const std::string& path);

/// Moves the picture that an install channel "a-b-edition-picture" names to the front of the list.
void dealJigsawOrderFromChannel(const std::string& channel, bool notify);
