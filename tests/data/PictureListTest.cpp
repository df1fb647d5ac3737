#include "data/PictureList.h"
#include "Install.h"
#include "data/CbCfg.h"
#include "engine/core/Events.h"
#include "engine/file/Files.h"
#include "engine/render/Image.h"

#include <gmock/gmock.h>

using engine::files;
using testing::ElementsAre;
using testing::IsEmpty;
using namespace test;

namespace {

std::vector<std::string> names(const std::vector<jigsawLevelCfg>& pictures) {
    std::vector<std::string> all;
    for (const jigsawLevelCfg& picture : pictures)
        all.push_back(picture.name);
    return all;
}

jigsawLevelCfg pictureWithSpineFile(const std::string& text) {
    writeFile("elk_pieces48.json", text);
    return createLvlsFromCfgFile(writeFile("list.json", R"({"list": [["elk", "tune.mp3", "frame.png"]]})")).at(0);
}

std::string pieceIds(int count) {
    return json11::Json(std::vector<int>(count, 1)).dump();
}

} // namespace

TEST(PictureList, DerivesAPicturesFilesFromItsEntry) {
    const auto pictures = createLvlsFromCfgFile(writeFile(
        "list.json", R"({"list": [["elk", "tune.mp3", "frame.png"], ["b", "", "", "arch.png"], ["c", "", "", ""]]})"));
    const jigsawLevelCfg& elk = pictures.at(0);
    EXPECT_THAT((std::vector{elk.name, elk.framePrefix, elk.picture, elk.plists.at(0), elk.lockImage, elk.unlockImage,
                             elk.maskImage, elk.overlayImage, elk.music, elk.zipUrl, elk.spineJsonFile}),
                ElementsAre("elk_pieces48", "elk_pieces48_", "elk_pieces48_bk.webp", "elk_pieces48.plist",
                            "elk_lock.webp", "elk_unlock.webp", "zhezhao.png", "frame.png", "tune.mp3", "", ""));
    EXPECT_TRUE(elk.isLocal);
    EXPECT_EQ(elk.frameMode, kFrameStill);
    EXPECT_EQ(pictures.at(1).maskImage, "arch.png");
    EXPECT_EQ(pictures.at(2).maskImage, "zhezhao.png");
}

TEST(PictureList, SkipsEntriesWhoseNamesAreNoPlainFileNames) {
    // A base name that is plain but too long once the picture's suffix is added could never be downloaded.
    const std::string tooLong(195, 'a');
    const auto pictures = createLvlsFromCfgFile(writeFile("list.json", R"({"list": [
        ["../up"], ["/etc/x"], ["a\\b"], ["a\u0000b"], [""], 7, ["a", "/dev/zero"], ["a", "", "../x.png"],
        ["a", "", "", "x/y.png"], [")" + tooLong + R"("], ["fine"]]})"));
    EXPECT_THAT(names(pictures), ElementsAre("fine_pieces48"));
}

// The online list comes from the server: a million tiny entries would each become a record of a kilobyte or two, and
// be read again at every start.
TEST(PictureList, TakesAtMostAThousandPicturesFromAList) {
    std::string entries;
    for (int entry = 0; entry < 5000; ++entry)
        entries += (entry == 0 ? "[\"p" : ",[\"p") + std::to_string(entry) + "\"]";
    const auto pictures = createLvlsFromCfgFile(
        writeFile("list.json", R"({"downloadUrlPrefix": "http://host/", "list": [["../up"], )" + entries + "]}"));
    ASSERT_EQ(pictures.size(), 1000u);
    EXPECT_EQ(pictures.front().name, "p0_pieces48");
    EXPECT_EQ(pictures.back().name, "p999_pieces48");
}

// Each picture made of an entry costs file lookups at every start, and one that has neither an address nor its files
// is then dropped: so a list's first thousand pictures are all it gives, whether they are kept or not.
TEST(PictureList, ADownloadedListLooksAtNoMoreThanAThousandPictures) {
    std::string entries;
    for (int entry = 0; entry < 1000; ++entry)
        entries += "[\"ghost" + std::to_string(entry) + "\"],";
    writeFile("list-online.json", R"({"downloadUrlPrefix": "", "list": [["../up"], )" + entries + R"(["fox"]]})");
    EXPECT_THAT(names(readOnlinePictureList()), IsEmpty());

    writeFile("list-online.json", R"({"downloadUrlPrefix": "", "list": [["../up"], ["ghost"], ["fox"]]})");
    EXPECT_THAT(names(readOnlinePictureList()), ElementsAre("fox_pieces48"));
}

TEST(PictureList, OnlinePicturesFollowAndAreLocalOnceTheirFolderExists) {
    shipPictures(1);
    writeFile("list-online.json",
              R"({"downloadUrlPrefix": "http://host/", "list": [["here"], ["away"], ["half"], ["still"], ["fox"]]})");
    writePictureFiles(files().writablePath() + "here_pieces48/here_pieces48/", "here");
    writeFile("here_pieces48/here_pieces48/here_pieces48.json", R"({"用那个尺寸": 2})");
    // Folders that an older version took for packs: one a file short, one whose spine file names a missing skeleton.
    const std::vector<std::string> halfFiles = writePictureFiles(files().writablePath() + "half_pieces48/", "half");
    files().removeFile(files().writablePath() + "half_pieces48/" + halfFiles[1]);
    writePictureFiles(files().writablePath() + "still_pieces48/", "still");
    writeFile("still_pieces48/still_pieces48.json",
              R"({"动画配置": [{"名字": "end", "条件块序列": )" + pieceIds(48) + "}]}");
    startUp();

    ASSERT_THAT(names(g_levelsCfgArr), ElementsAre("p0_pieces48", "here_pieces48", "away_pieces48", "half_pieces48",
                                                   "still_pieces48", "fox_pieces48"));
    EXPECT_EQ(g_data->getLocalJigsawCnt(), 1);
    EXPECT_EQ(g_bCfg->jigsawCnt, 6);
    EXPECT_TRUE(g_levelsCfgArr[1].isLocal);
    EXPECT_EQ(g_levelsCfgArr[1].sizeType, 2);
    EXPECT_EQ(g_levelsCfgArr[2].zipUrl, "http://host/away_pieces48.zip");
    // The last one's files are shipped, but its pack is not there.
    for (const int missing : {2, 3, 4, 5})
        EXPECT_FALSE(g_levelsCfgArr[missing].isLocal) << missing;

    writeFile("list-online.json", "{broken");
    dealLevelsCfg();
    EXPECT_THAT(names(g_levelsCfgArr), ElementsAre("p0_pieces48"));
}

TEST(PictureList, ADownloadedListOffersNoPictureThatIsNeitherShippedNorFetched) {
    shipPictures(1);
    writeFile("list-online.json", R"({"downloadUrlPrefix": "", "list": [["ghost"], ["fox"], ["ghost", "a", "b"]]})");
    startUp();
    EXPECT_THAT(names(g_levelsCfgArr), ElementsAre("p0_pieces48", "fox_pieces48"));
    EXPECT_TRUE(g_levelsCfgArr[1].isLocal);

    // Only http and https addresses are fetched; an installed pack still plays whatever its list now says.
    writePictureFiles(files().writablePath() + "elk_pieces48/", "elk");
    const std::pair<std::string, bool> prefixes[] = {
        {"http://host/", true}, {"HTTPS://host/", true}, {"packs/", false}, {"ftp://host/", false}, {"/tmp/", false}};
    for (const auto& [prefix, fetched] : prefixes) {
        writeFile("list-online.json", R"({"downloadUrlPrefix": ")" + prefix + R"(", "list": [["ghost"], ["elk"]]})");
        dealLevelsCfg();
        if (fetched)
            EXPECT_THAT(names(g_levelsCfgArr), ElementsAre("p0_pieces48", "ghost_pieces48", "elk_pieces48")) << prefix;
        else
            EXPECT_THAT(names(g_levelsCfgArr), ElementsAre("p0_pieces48", "elk_pieces48")) << prefix;
        EXPECT_TRUE(g_levelsCfgArr.back().isLocal) << prefix;
    }
}

// Such an entry would stand on the wall as an empty slot that no press can fill.
TEST(PictureList, ADownloadedListOffersNoPictureThatCouldNeverShowNorInstall) {
    shipPictures(1);
    for (const char* prefix : {"http://", "https://", "http:///packs/", "http://:80/", "https://user@/", "http://?a"}) {
        writeFile("list-online.json", R"({"downloadUrlPrefix": ")" + std::string(prefix) + R"(", "list": [["a"]]})");
        EXPECT_THAT(names(readOnlinePictureList()), IsEmpty()) << prefix;
    }

    // Before its pack is there, a frame is drawn with what is shipped; once it is, the pack's own files count too.
    writeFile("list-online.json", R"({"downloadUrlPrefix": "http://host:80/", "list": [["a", "", "frame_oak.png"],
        ["b", "", "nowhere.png"], ["c", "", "", "gone.png"], ["d", "", "", "frame_clip.png"], ["e", "", ""]]})");
    EXPECT_THAT(names(readOnlinePictureList()), ElementsAre("a_pieces48", "d_pieces48", "e_pieces48"));
    const std::string pack = files().writablePath() + "b_pieces48/";
    writePictureFiles(pack, "b");
    engine::Image(8, 8, engine::Color{1, 2, 3, 255}).save(pack + "nowhere.png");
    EXPECT_THAT(names(readOnlinePictureList()), ElementsAre("a_pieces48", "b_pieces48", "d_pieces48", "e_pieces48"));
}

TEST(SpineFile, ItsFirstSpineOfAllPiecesGoesOnTheWall) {
    const jigsawLevelCfg picture = pictureWithSpineFile(R"({
        "动画列表": ["a", "../b"], "出块方式列表": [[2, 1]], "用那个尺寸": 3, "动画配置": [
        {"名字": "a", "条件块序列": [4, 5], "动画方式": 1, "层级o": 9, "隐藏块序列o": [4], "单块不动o": 1},
        {"名字": "/../x", "条件块序列": )" + pieceIds(48) +
                                                        R"(},
        {"名字": "b", "动画方式": 2, "条件块序列": )" + pieceIds(48) +
                                                        R"(},
        {"名字": "c", "动画方式": 3, "条件块序列": )" + pieceIds(48) +
                                                        "}]}");
    EXPECT_THAT(picture.spineAniFiles, ElementsAre("elk_pieces48_a"));
    EXPECT_THAT(picture.appearLists, ElementsAre(ElementsAre(2, 1)));
    EXPECT_EQ(picture.sizeType, 3);

    ASSERT_EQ(picture.sceneSpines.size(), 3u);
    const sceneSpineCfg& first = picture.sceneSpines[0];
    EXPECT_EQ(std::tie(first.sid, first.aniMode, first.layer, first.stillPiece), std::tuple(1, 1, 9, true));
    EXPECT_THAT(first.triggerPieces, ElementsAre(4, 5));
    EXPECT_THAT(first.hiddenPieces, ElementsAre(4));

    EXPECT_EQ(picture.frameMode, kFrameAnimated);
    EXPECT_THAT(picture.wallSpines, ElementsAre("elk_pieces48_b"));
    EXPECT_EQ(picture.wallSpineAniMode, 2);
    EXPECT_EQ(picture.spineLockImage, "elk_lock.webp");
}

TEST(SpineFile, BadValuesLeaveAStillPictureOfTheFirstSize) {
    for (const char* text : {R"({"用那个尺寸": 4})", R"({"用那个尺寸": -1})", R"({"用那个尺寸": 1, )", "[]"}) {
        const jigsawLevelCfg picture = pictureWithSpineFile(text);
        EXPECT_EQ(picture.sizeType, 0) << text;
        EXPECT_EQ(picture.frameMode, kFrameStill);
        EXPECT_THAT(picture.sceneSpines, IsEmpty());
    }
}

// A pack comes from the server, and each entry of its description costs a record, copied wherever the picture goes:
// some 600 MB for a description of 9 MB.
TEST(SpineFile, ItsListsAreReadUpToTwoHundredAndFiftySixEntries) {
    const json11::Json ids(std::vector<int>(1000, 2));
    const json11::Json spine = json11::Json::object{{"名字", "a"}, {"条件块序列", ids}, {"隐藏块序列o", ids}};
    const jigsawLevelCfg picture =
        pictureWithSpineFile(json11::Json(json11::Json::object{{"动画列表", std::vector<std::string>(1000, "a")},
                                                               {"动画配置", std::vector<json11::Json>(1000, spine)},
                                                               {"出块方式列表", std::vector<json11::Json>(1000, ids)}})
                                 .dump());
    EXPECT_EQ(picture.spineAniFiles.size(), 256u);
    EXPECT_EQ(picture.appearLists.size(), 256u);
    EXPECT_EQ(picture.appearLists.back().size(), 256u);
    ASSERT_EQ(picture.sceneSpines.size(), 256u);
    EXPECT_EQ(picture.sceneSpines.back().triggerPieces.size(), 256u);
    EXPECT_EQ(picture.sceneSpines.back().hiddenPieces.size(), 256u);
}

TEST(PictureList, AKnownChannelBringsItsPictureToTheFront) {
    shipPictures(3);
    startUp();
    int notices = 0;
    engine::events().listen(&notices, "jigsawOrderChged", [&](const auto&) { ++notices; });

    for (const char* channel : {"", "a-jigsaw-p2", "a-b-other-p2", "a-b-jigsaw-p9", "a-b-jigsaw-p2-e"})
        dealJigsawOrderFromChannel(channel, true);
    EXPECT_EQ(notices, 0);
    dealJigsawOrderFromChannel("a-b-jigsaw-p2", true);
    EXPECT_THAT(names(g_levelsCfgArr), ElementsAre("p2_pieces48", "p0_pieces48", "p1_pieces48"));
    dealJigsawOrderFromChannel("a-b-jigsaw-p1", false);
    EXPECT_EQ(g_levelsCfgArr[0].name, "p1_pieces48");
    EXPECT_EQ(notices, 1);
}
