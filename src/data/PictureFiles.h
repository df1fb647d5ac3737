// The files that a picture needs, so that a pack counts as installed only when it is whole.
#pragma once

#include "data/jigsawLevelCfg.h"

#include <cstddef>
#include <set>
#include <string>
#include <string_view>

/// Images of packs and house ads are decoded whole, so one that claims more pixels than this is refused unread. It is
/// the most that any of them may have: an atlas page of a picture's animations, the largest of which, 2330 x 1012,
/// holds about three pictures. A pack's other images have tighter bounds of their own.
constexpr std::size_t kLargestDownloadedImagePixels = 2048 * 2048;

/// Whether every file that playing `picture` and showing it on its wall frame read, as its record names them, can be
/// found. With a `packFolder`, a file is taken from the shipped assets when the game has it, else from that folder (or
/// its inner folder of the picture's name) when the picture owns it, and from nowhere else; without one, along the
/// search paths. The record's spine file is read first, since it names the skeletons. Sheets, atlases and skeletons
/// must also read, and name images that are there.
bool hasAllPictureFiles(jigsawLevelCfg picture, const std::string& packFolder = {});

/// What a pack's findings keep of a file, in a few bytes: its size and a 64-bit FNV-1a hash of its bytes.
std::string fingerprintOf(std::string_view bytes);

/// Whether the pack unpacked to `folder` holds its record and all else that `picture` needs, and every file of it that
/// the picture needs reads and decodes: images whole and of the size that their sheet and their use require,
/// skeletons with their regions inside their pages. Decoding takes time, so this runs once, before the pack takes its
/// place; what it found is kept in the folder.
bool checkUnpackedPack(const jigsawLevelCfg& picture, const std::string& folder);

/// Whether `folder` holds the pack of `picture` whole: every file as `checkUnpackedPack` found it. A folder that was
/// installed before such findings were kept is checked as a new one.
bool isPackWhole(const jigsawLevelCfg& picture, const std::string& folder);

/// The files of the installed pack in `folder` that the game may take from it, by their names inside it: those that its
/// check found its picture needs and owns. A file that the game ships, or that another picture of the lists names, is
/// no picture's own. None when the pack was never checked.
std::set<std::string> packFilesOf(const jigsawLevelCfg& picture, const std::string& folder);
