// Archives come from the network: unpacking one writes inside its own folder or nowhere.
#include "Fuzz.h"

#include "TorvaneSdk/TorVaneClass/Tool/TorvaneTool.h"
#include "engine/file/Files.h"

#include <filesystem>

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::world();
    const fs::path writable = engine::files().writablePath();
    // The writable path ends in "/", so its parent is the writable folder itself.
    const fs::path dataRoot = writable.parent_path().parent_path();
    const fs::path own = writable / "pack";
    const auto before = fuzz::everythingBelow(dataRoot, own);
    test::writeFile("pack.zip", fuzz::text(data, size));
    TorvaneTool::getInstance()->loadZIP("pack.zip", "secret", "pack");
    fs::remove(writable / "pack.zip");
    fuzz::check(fuzz::everythingBelow(dataRoot, own) == before, "nothing written outside the archive's folder");
    fs::remove_all(own);
    return 0;
}
