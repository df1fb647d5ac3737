#pragma once

#include "engine/render/SpriteFrame.h"

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

/// The frames of the loaded sprite sheets, by name. A sheet is an XML property list: a dictionary "frames" of
/// name → {"frame", "offset", "rotated", "sourceSize"}, and "metadata" with "textureFileName" (by default the
/// sheet's own name with ".png"). A frame replaces an earlier one of its name.
class SpriteFrameCache {
public:
    /// False, with a log line, when the sheet or its image is missing or damaged. A loaded sheet is not read again.
    bool addSheet(const std::string& file);
    bool addSheetFromText(std::string_view description, Texture* texture);
    void add(const std::string& name, SpriteFrame* frame);

    /// Null unless it is cached.
    SpriteFrame* find(const std::string& name) const;
    /// As `find`; with the option for single images on, the image file of that name is cached as the missing frame.
    SpriteFrame* resolve(const std::string& name);
    /// The cached frame, else a new one of the whole image file (which is not cached as a frame), else null.
    Ref<SpriteFrame> frameOrImage(const std::string& name) const;

    void removeSheet(const std::string& file);
    void removeSheetFromText(std::string_view description);
    void remove(const std::string& name);
    void clear();

private:
    bool isLoaded(const std::string& path) const;

    std::unordered_map<std::string, Ref<SpriteFrame>> _frames;
    /// The frames that each sheet brought, by its full path.
    std::map<std::string, std::vector<Weak<SpriteFrame>>> _sheets;
};

SpriteFrameCache& spriteFrames();

} // namespace engine
