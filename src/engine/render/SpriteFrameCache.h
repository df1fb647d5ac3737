#pragma once

#include "engine/core/Json.h"
#include "engine/render/SpriteFrame.h"

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

/// Whether a sheet describes an image of this size, as adding it needs: every frame lies within it, and the size that
/// the sheet states, when it states one, is that size.
bool isSheetOfImage(const json11::Json& sheet, Size imageSize);

/// The frames of the loaded sprite sheets, by name. A sheet is an XML property list: a dictionary "frames" of
/// name → {"frame", "offset", "rotated", "sourceSize", and optionally "color", "{r, g, b}", the frame's tint}, and
/// "metadata" with "textureFileName" (by default the sheet's own name with ".png").
class SpriteFrameCache {
public:
    /// False, with a log line, when the sheet or its image is missing or damaged. A loaded sheet is not read again.
    /// Names that are taken stay as they are, so that a downloaded sheet cannot displace the game's own frames.
    bool addSheet(const std::string& file);
    /// As `addSheet` for each, with their images decoded side by side.
    void addSheets(const std::vector<std::string>& files);
    /// The image file that a sheet draws from, without loading either; empty when the sheet cannot be read.
    static std::string imageOfSheet(const std::string& file);
    /// These two replace earlier frames of the same names.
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
    std::unordered_map<std::string, Ref<SpriteFrame>> _frames;
    /// The frames that each sheet brought, by its full path.
    std::map<std::string, std::vector<Ref<SpriteFrame>>> _sheets;
};

SpriteFrameCache& spriteFrames();

} // namespace engine
