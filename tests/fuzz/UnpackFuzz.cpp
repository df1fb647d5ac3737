// Archives come from the network: unpacking one writes inside its own folder or nowhere.
#include "Fuzz.h"

#include "TorvaneSdk/TorVaneClass/Tool/TorvaneTool.h"
#include "engine/file/Files.h"

#include <filesystem>
#include <set>

namespace {

namespace fs = std::filesystem;

std::set<fs::path> everythingBelow(const fs::path& root, const fs::path& except) {
    std::set<fs::path> found;
    for (auto entry = fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied);
         entry != fs::recursive_directory_iterator(); ++entry) {
        if (entry->path() == except) {
            entry.disable_recursion_pending();
            continue;
        }
        // The store's own files come and go as it writes.
        if (!entry->path().filename().string().starts_with("engine.db"))
            found.insert(entry->path());
    }
    return found;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::world();
    const fs::path writable = engine::files().writablePath();
    // The writable path ends in "/", so its parent is the writable folder itself.
    const fs::path dataRoot = writable.parent_path().parent_path();
    const fs::path own = writable / "pack";
    const auto before = everythingBelow(dataRoot, own);
    test::writeFile("pack.zip", fuzz::text(data, size));
    TorvaneTool::getInstance()->loadZIP("pack.zip", "secret", "pack");
    fs::remove(writable / "pack.zip");
    fuzz::check(everythingBelow(dataRoot, own) == before, "nothing written outside the archive's folder");
    fs::remove_all(own);
    return 0;
}
