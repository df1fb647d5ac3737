// The files that a picture needs, so that a pack counts as installed only when it is whole.
#pragma once

#include "data/jigsawLevelCfg.h"

#include <string>

/// Whether every file that playing `picture` and showing it on its wall frame read, as its record names them, can be
/// found: in `packFolder` (or its inner folder of the picture's name) when that is not empty, else along the search
/// paths. The record's spine file is read from there first, since it names the skeletons. Sheets and atlases must
/// also read, and name images that are there.
bool hasAllPictureFiles(jigsawLevelCfg picture, const std::string& packFolder = {});

/// Whether `folder` holds the pack of `picture` whole: the folder exists, and so does every file above.
bool isPackWhole(const jigsawLevelCfg& picture, const std::string& folder);
