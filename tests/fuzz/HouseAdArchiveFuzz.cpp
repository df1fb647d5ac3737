// A house ad's archive comes from the network. Installing it writes inside the ad's own folder or nowhere, keeps no
// more than an ad may hold, and whatever its layouts name, keeps only files of its own.
#include "Fuzz.h"

#include "TorvaneSdk/TorVaneClass/TorvaneAd/HouseAdDisk.h"
#include "TorvaneSdk/TorVaneClass/TorvaneAd/HouseAdFolder.h"
#include "engine/audio/Audio.h"
#include "engine/file/Files.h"

#include <unistd.h>

#include <filesystem>

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::world();
    const auto ad = *sdk::HouseAdFolder::named("ad");
    const fs::path writable = engine::files().writablePath();
    const fs::path dataRoot = writable.parent_path().parent_path();
    const std::string archive = ad.prepareDownload();
    const auto before = fuzz::everythingBelow(dataRoot, ad.path());
    engine::files().write(archive, fuzz::text(data, size));
    // Its sounds are judged on later frames.
    bool ended = false;
    ad.install([&ended](bool) { ended = true; });
    while (!ended) {
        engine::audio().tick(0);
        usleep(1000);
    }
    engine::files().removeFile(archive);
    fuzz::check(fuzz::everythingBelow(dataRoot, ad.path()) == before, "nothing written outside the ad's folder");
    fuzz::check(sdk::bytesOfAllAds().value_or(0) <= sdk::kMostBytesOfAnAd, "no more kept than an ad may hold");
    fs::remove_all(ad.path());
    return 0;
}
