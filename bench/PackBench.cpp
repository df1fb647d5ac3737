// What checking a picture pack costs: once in full when it is installed, and at each start when its findings are kept.
#include "data/PictureFiles.h"
#include "data/jigsawLevelCfg.h"
#include "engine/file/Files.h"
#include "support/ImageFiles.h"
#include "support/Sandbox.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>

using engine::files;

namespace {

/// The served parrot, unpacked as the download would.
class ServedPack {
public:
    ServedPack() {
        const std::string command = "cd '" + files().writablePath() + "' && unzip -q -P " + kPassword + " '" +
                                    test::projectRoot() + "/build/served/packs/parrot_pieces48.zip'";
        if (std::system(command.c_str()) != 0)
            std::abort();
        picture.name = "parrot_pieces48";
        picture.framePrefix = "parrot_pieces48_";
        picture.picture = "parrot_pieces48_bk.webp";
        picture.plists = {"parrot_pieces48.plist"};
        picture.lockImage = "parrot_lock.webp";
        picture.unlockImage = "parrot_unlock.webp";
        picture.maskImage = "zhezhao.png";
        picture.overlayImage = "frame_teal.png";
        picture.frameMode = kFrameStill;
    }

    std::string folder() const { return files().writablePath() + picture.name; }

    /// As a hostile server would make it within the bounds of each image: four animations of fifteen atlas pages
    /// each, every page as large as a page may be.
    void makeHostile() const {
        std::string animations;
        for (int animation = 0; animation < 4; ++animation) {
            const std::string name = "extra" + std::to_string(animation);
            std::string atlas;
            for (int page = 0; page < 15; ++page) {
                // Named for the picture, since a pack lends no other file.
                const std::string image = picture.framePrefix + name + "_" + std::to_string(page) + ".png";
                test::writePngOfSize(folder() + "/" + image, 2048, 2048);
                atlas += "page " + image + "\n";
            }
            files().write(folder() + "/" + picture.framePrefix + name + ".atlas", atlas);
            files().write(folder() + "/" + picture.framePrefix + name + ".skel",
                          "slot " + picture.framePrefix + name + "_0\n");
            animations += (animations.empty() ? "\"" : ", \"") + name + "\"";
        }
        files().write(folder() + "/" + picture.name + ".json", "{\"动画列表\": [" + animations + "]}");
    }

    /// Music of the pack's own, made of shipped sounds one after the other up to `bytes`.
    void addMusic(const std::string& sound, std::size_t bytes) {
        const std::string one = files().read(test::projectRoot() + "/build/assets/" + sound).value();
        std::string music;
        while (music.size() + one.size() <= std::max(bytes, one.size()))
            music += one;
        picture.music = picture.name + "_music.mp3";
        files().write(folder() + "/" + picture.music, music);
    }

    static constexpr const char* kPassword = "kpw417Mosaic860Harbinx";
    test::Sandbox sandbox;
    jigsawLevelCfg picture;
};

void BM_CheckAtInstall(benchmark::State& state) {
    const ServedPack pack;
    for (auto _ : state) {
        files().removeFile(pack.folder() + "/.installed");
        if (!checkUnpackedPack(pack.picture, pack.folder()))
            state.SkipWithError("the served pack is refused");
    }
}
BENCHMARK(BM_CheckAtInstall)->Unit(benchmark::kMillisecond);

/// With music of its own: a short sound decoded whole, the longest shipped music, and music as large as an entry of
/// the archive may be, which the last two only open as a stream and read the length of.
void BM_CheckAtInstallWithMusic(benchmark::State& state) {
    ServedPack pack;
    const std::pair<const char*, std::size_t> music[] = {
        {"jigsawOver.mp3", 0}, {"music_evening.mp3", 0}, {"music_evening.mp3", 8 << 20}};
    pack.addMusic(music[state.range(0)].first, music[state.range(0)].second);
    for (auto _ : state) {
        files().removeFile(pack.folder() + "/.installed");
        if (!checkUnpackedPack(pack.picture, pack.folder()))
            state.SkipWithError("the served pack with music is refused");
    }
}
BENCHMARK(BM_CheckAtInstallWithMusic)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_CheckAtEachStart(benchmark::State& state) {
    const ServedPack pack;
    checkUnpackedPack(pack.picture, pack.folder());
    for (auto _ : state) {
        if (!isPackWhole(pack.picture, pack.folder()))
            state.SkipWithError("the served pack is refused");
    }
}
BENCHMARK(BM_CheckAtEachStart)->Unit(benchmark::kMillisecond);

/// Refused by the headers of its images; the time until it is.
void BM_CheckAHostilePackAtInstall(benchmark::State& state) {
    const ServedPack pack;
    pack.makeHostile();
    for (auto _ : state) {
        files().removeFile(pack.folder() + "/.installed");
        checkUnpackedPack(pack.picture, pack.folder());
    }
}
BENCHMARK(BM_CheckAHostilePackAtInstall)->Unit(benchmark::kMillisecond);

} // namespace
