// House-ad lists come from the gateway and back from the Java store. Whatever they say, what the screens then ask of
// them names files inside the ads' own folders, and nothing else in the writable folder is touched.
#include "Fuzz.h"

#include "TorvaneSdk/TorVaneClass/Tool/TorvaneTool.h"
#include "TorvaneSdk/TorVaneClass/TorvaneAd/TorvaneInterstitialAd.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneFile.h"
#include "engine/core/Journal.h"
#include "engine/file/Files.h"
#include "engine/file/Path.h"
#include "support/JavaRecorder.h"

namespace {

using engine::files;
using json11::Json;

constexpr const char* kPlacement = "fuzz";

/// An ad with everything it may hold, one with nothing, and what belongs to the game.
const std::vector<std::string> kOnDisk{"full/MoskInterstitialAd.ccbi",
                                       "full/full_adIcon.ccbi",
                                       "full/full_adIcon.plist",
                                       "full/sheet.plist",
                                       "full/back.jpg",
                                       "full/tap.mp3",
                                       "full/logo.png",
                                       "full/logo_moskAdPng.png",
                                       "empty/readme.txt",
                                       "parrot_pieces48/parrot_pieces48.plist",
                                       "jigsaw.sav"};
const std::vector<std::string> kTheGames{"parrot_pieces48/parrot_pieces48.plist", "jigsaw.sav"};

void layOutFolders() {
    for (const std::string& name : kOnDisk) {
        if (!files().exists(files().writablePath() + name))
            test::writeFile(name, "kept");
    }
}

void checkResources(const Json& resources) {
    if (resources.is_null())
        return;
    const std::string& folder = resources[TorvaneAd::kFolder].string_value();
    fuzz::check(resources.array_items().size() == 5 && folder.starts_with(files().writablePath()) &&
                    engine::path::isPlainName(folder.substr(files().writablePath().size())),
                "an ad's resources lie in a folder of its own");
    fuzz::check(files().exists(folder + "/MoskInterstitialAd.ccbi"), "an ad that shows has its layout");
    for (const int kind : {TorvaneAd::kSheets, TorvaneAd::kJpgs, TorvaneAd::kSounds, TorvaneAd::kPngs}) {
        for (const Json& name : resources[kind].array_items())
            fuzz::check(engine::path::isPlainName(name.string_value()) &&
                            files().exists(folder + "/" + name.string_value()),
                        "an ad's files are in its folder");
    }
}

void examine(TorvaneInterstitialAd& list) {
    for (int index = -1; index <= list.getAdMaxNum(); ++index) {
        checkResources(list.getAdResData(index));
        const IconCcbiPathData icon = list.getIconCcbiPath(index);
        if (icon.adIndex != IconCcbiPathData::kNoIcon)
            fuzz::check(icon.adIndex == index && files().exists(icon.ccbiPath) && files().exists(icon.plistPath),
                        "an icon that shows has its files");
    }
    list.updateIconCcbiPathArray();
    for (int turn = 0; turn <= list.getAdMaxNum(); ++turn) {
        checkResources(list.getValidAdResData());
        list.closeAd();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::world();
    static const bool answering = [] {
        test::javaSide().answerWith("isInstalledApp", [](const auto& call) {
            return std::get<std::string>(call.arguments.at(0)).starts_with("installed");
        });
        return true;
    }();
    (void)answering;
    test::javaSide().calls.clear();
    engine::journal().take();
    TorvaneFile& file = *TorvaneFile::getInstance();
    file.setAdPackageSet("");
    layOutFolders();

    // The first part is a stored list and also a reply as it may come; the second is the list of ads that a good reply
    // carries scrambled.
    const auto [stored, ads] = fuzz::twoParts(fuzz::text(data, size));
    file.setAdDataArrayString(kPlacement, stored);
    TorvaneInterstitialAd list(kPlacement);
    examine(list);

    list.takeListReply(stored);
    list.takeListReply(Json(Json::object{{"status", 1}, {"data", TorvaneTool::getInstance()->encrypt(ads)}}).dump());
    fuzz::check(list.getAdMaxNum() <= 200, "a reply lists at most a hundred ads");
    examine(list);
    fuzz::check(TorvaneInterstitialAd(kPlacement).getAdMaxNum() == list.getAdMaxNum(), "the list is stored as read");

    for (const std::string& name : kTheGames)
        fuzz::check(files().exists(files().writablePath() + name), "the game's files are left alone");
    return 0;
}
