// What checking a picture pack costs: once in full when it is installed, and at each start when its findings are kept.
#include "data/PictureFiles.h"
#include "data/jigsawLevelCfg.h"
#include "engine/file/Files.h"
#include "support/ImageFiles.h"
#include "support/Sandbox.h"

#include <benchmark/benchmark.h>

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
                const std::string image = name + "_" + std::to_string(page) + ".png";
                test::writePngOfSize(folder() + "/" + image, 2048, 2048);
                atlas += "page " + image + "\n";
            }
            files().write(folder() + "/" + picture.framePrefix + name + ".atlas", atlas);
            files().write(folder() + "/" + picture.framePrefix + name + ".skel",
                          "slot " + name + "_0\n");
            animations += (animations.empty() ? "\"" : ", \"") + name + "\"";
        }
        files().write(folder() + "/" + picture.name + ".json", "{\"动画列表\": [" + animations + "]}");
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
