// Loads a list of images into the texture cache in the background.
#pragma once

#include "engine/core/Object.h"

#include <functional>
#include <string>
#include <vector>

/// Counts the reports of one list's loads; the pending loads keep it alive.
class CMultiTexturesLoader : public engine::Object {
public:
    void preloadMultiTexturesAsync(const std::vector<std::string>& names, std::function<void()> done,
                                   const std::string& suffix);

    int loadedCount = 0;

private:
    std::function<void()> _done;
};

/// Loads each name + `suffix`, and calls `done` once all have been loaded or have failed: always on a later frame,
/// also for an empty list.
void preloadMultiTexturesAsync(const std::vector<std::string>& names, std::function<void()> done,
                               const std::string& suffix);

/// Readies images that screens show once opened in frames where `screenRests` holds and no finger has been down for
/// a second, a band of pixels a frame, so that the first open of a screen finds them as its later opens do. A sheet
/// (".plist") stands for the image that it draws from. The layouts' font is looked up first.
void preloadWhileResting(std::vector<std::string> files, std::function<bool()> screenRests);
