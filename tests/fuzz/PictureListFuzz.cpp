// The online picture list comes from the publisher's server. Every picture that the game makes of it names files
// inside its own folders and a pack at the list's address, and counts as present only when its pack is; an install
// channel can only move pictures, never lose or copy one.
#include "Fuzz.h"

#include "data/PictureFiles.h"
#include "data/PictureList.h"
#include "engine/file/Files.h"
#include "engine/file/Path.h"

#include <algorithm>

namespace {

using engine::files;

/// A pack that is already unpacked, with a description of its own.
constexpr const char* kPresentPack = "kept_pieces48";

/// One name inside a folder, within what a file system takes.
bool isFileName(const std::string& name) {
    constexpr std::size_t kLongestFileName = 255;
    const auto isSeparatorOrControl = [](unsigned char character) {
        return character == '/' || character == '\\' || character < ' ' || character == 0x7f;
    };
    return !name.empty() && name.size() <= kLongestFileName && name != "." && name != ".." &&
           std::ranges::none_of(name, isSeparatorOrControl);
}

bool isFileNameOrEmpty(const std::string& name) {
    return name.empty() || isFileName(name);
}

void checkPicture(const jigsawLevelCfg& picture) {
    // Its pack is downloaded to a folder of that name, which must be plain.
    fuzz::check(engine::path::isPlainName(picture.name) && picture.name.ends_with("_pieces48"), "a picture's name");
    fuzz::check(picture.framePrefix == picture.name + "_" && picture.picture == picture.name + "_bk.webp" &&
                    picture.plists == std::vector{picture.name + ".plist"},
                "a picture's own files follow its name");
    for (const std::string* name : {&picture.lockImage, &picture.unlockImage, &picture.maskImage, &picture.picture})
        fuzz::check(isFileName(*name), "a picture's images inside its folders");
    for (const std::string* name : {&picture.overlayImage, &picture.music, &picture.spineJsonFile})
        fuzz::check(isFileNameOrEmpty(*name), "a picture's files inside its folders");
    if (!picture.zipUrl.empty())
        fuzz::check(picture.zipUrl.ends_with(picture.name + ".zip"), "a pack's address ends in its name");
    if (!picture.zipUrl.empty() && picture.isLocal)
        fuzz::check(files().isDirectory(files().writablePath() + picture.name), "a pack counts as present when it is");
    // With nowhere to fetch it from, a picture can only be played from files that are already there.
    if (picture.zipUrl.empty())
        fuzz::check(picture.isLocal && hasAllPictureFiles(picture), "a picture without an address has its files");
}

std::vector<std::string> namesOf(const std::vector<jigsawLevelCfg>& pictures) {
    std::vector<std::string> names;
    for (const jigsawLevelCfg& picture : pictures)
        names.push_back(picture.name);
    return names;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::world();
    static const bool packed = [] {
        const std::string folder = std::string(kPresentPack) + "/";
        test::writeFile(folder + kPresentPack + ".json", R"({"动画配置":[{"名字":"wave","条件块序列":[1,2]}]})");
        return true;
    }();
    (void)packed;

    // The second part is the install channel, which the app reports.
    const auto [list, channel] = fuzz::twoParts(fuzz::text(data, size));
    test::writeFile("list-online.json", list);
    const std::vector<jigsawLevelCfg> pictures = readOnlinePictureList();
    fuzz::check(pictures.size() <= 1000, "a list holds at most a thousand pictures");
    std::ranges::for_each(pictures, checkPicture);

    g_levelsCfgArr = pictures;
    dealJigsawOrderFromChannel(channel, false);
    fuzz::check(std::ranges::is_permutation(namesOf(g_levelsCfgArr), namesOf(pictures)),
                "a channel only reorders the pictures");
    g_levelsCfgArr.clear();
    return 0;
}
