#include "engine/layout/LayoutFile.h"

#include "engine/core/Options.h"
#include "engine/file/Files.h"
#include "engine/file/Path.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

Ref<SpriteFrame> wholeImage(const std::string& file) {
    Texture* texture = textures().load(file);
    return texture ? make<SpriteFrame>(texture) : nullptr;
}

} // namespace

std::string LayoutFile::locate(const format::Value& fileName) const {
    return format::findBeside(path::directory(name), fileName.fileName());
}

Ref<SpriteFrame> LayoutFile::frame(const format::Value& image) const {
    const auto parts = image.split('@');
    if (parts.size() > 2)
        image.reject("IMAGE or FRAME@SHEET");
    const std::string& frameName = parts[0].fileName();

    if (!options().layoutIgnoresSheets) {
        if (parts.size() == 2)
            spriteFrames().addSheet(locate(parts[1]));
        else if (const std::string file = locate(parts[0]); files().exists(file))
            return wholeImage(file);
    }
    if (SpriteFrame* cached = spriteFrames().find(frameName))
        return cached;
    return wholeImage(locate(parts[0]));
}

} // namespace engine
