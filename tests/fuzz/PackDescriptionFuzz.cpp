// A picture's description comes in its pack: whatever it says, the picture gets a piece layout that exists, names
// that stay inside its folders, and piece orders that deal every piece once.
#include "Fuzz.h"

#include "data/jigsawLevelCfg.h"
#include "engine/file/Path.h"
#include "framework/GameConfig.h"
#include "jigsaw/PieceOrders.h"

#include <algorithm>

namespace {

bool allPlain(const std::vector<std::string>& names) {
    return std::ranges::all_of(names, engine::path::isPlainName);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::world();
    jigsawLevelCfg picture;
    picture.name = "fuzz_pieces48";
    picture.framePrefix = picture.name + "_";
    // The picture starts with a still frame and a known overlay, so the last checks can tell
    // whether the description changed the mode.
    picture.frameMode = kFrameStill;
    picture.overlayImage = "overlay.png";
    // The description has to be on disk under the picture's name before dealSpineJsonFile is
    // called.
    test::writeFile(picture.name + ".json", fuzz::text(data, size));
    picture.dealSpineJsonFile();

    // This comes before sizeType is used as an index into jigsawCfgArr below.
    fuzz::check(picture.sizeType >= 0 && picture.sizeType < std::ssize(jigsawCfgArr), "a known piece layout");
    // The plan itself is not examined; making one for the chosen layout only has to end normally.
    dealingPlan(picture.sizeType);
    const sJigsawPieceCfg& layout = jigsawCfgArr[picture.sizeType];
    const int pieces = layout.rows * layout.cols;
    // A wish may leave out or repeat pieces, but its completed order may not: with 6 rows and 8
    // columns it must hold each of the 48 ids exactly once, in whatever order.
    for (const std::vector<int>& wish : picture.appearLists)
        fuzz::check(std::ranges::is_permutation(completedOrder(wish, pieces), allPieceIds(pieces)),
                    "an appear order deals every piece once");

    constexpr std::size_t kMostEntries = 256;
    fuzz::check(picture.spineAniFiles.size() <= kMostEntries && picture.sceneSpines.size() <= kMostEntries &&
                    picture.appearLists.size() <= kMostEntries,
                "a description's lists are bounded");
    fuzz::check(allPlain(picture.spineAniFiles), "animation files inside the pack");
    // Starting from 0 makes the first sid at least 1, and each later one must be larger. Gaps are
    // allowed: 1 then 3 passes, while 2 then 2 fails.
    int sid = 0;
    for (const sceneSpineCfg& spine : picture.sceneSpines) {
        fuzz::check(engine::path::isPlainName(spine.name) && spine.name.starts_with(picture.framePrefix),
                    "scene animations inside the pack");
        fuzz::check(spine.sid > sid, "scene animations in the order of the file");
        sid = spine.sid;
    }
    // An animated frame needs exactly one wall animation and carries the picture's overlay over to
    // spineOverlay. The other branch also rejects any mode that is neither animated nor still.
    if (picture.frameMode == kFrameAnimated)
        fuzz::check(picture.wallSpines.size() == 1 && allPlain(picture.wallSpines) &&
                        picture.spineOverlay == picture.overlayImage,
                    "an animated frame shows one of the picture's animations");
    else
        fuzz::check(picture.frameMode == kFrameStill && picture.wallSpines.empty(), "a still frame");
    return 0;
}
