/*
 * Plays the whole life of a downloadable picture pack, from the online list through fetching,
 * checking and unpacking to the next start, against a local gateway that serves a scratch folder.
 * The fixture builds archives with shell commands and collects the events a download reports, and
 * the tests then compare the last status, the writable folder and the flags in g_levelsCfgArr.
 * Order matters: a changed list has to be written before the first start and a pack before the
 * download, and the online picture has no entry in g_levelsCfgArr until a second start. Starts are
 * acted out within one process, so globals have to be set back by hand between them. Two tests let
 * a child process be killed and look at what it left on the disk.
 */
#include "Install.h"
#include "data/PictureDownloads.h"
#include "data/PictureFiles.h"
#include "data/PictureList.h"
#include "engine/audio/SoundCard.h"
#include "engine/core/Events.h"
#include "engine/file/Files.h"
#include "support/Frames.h"
#include "support/Gateway.h"
#include "support/ImageFiles.h"
#include "support/LogCapture.h"
#include "support/Sounds.h"

#include <gmock/gmock.h>

#include <SDL_mixer.h>

#include <csignal>
#include <filesystem>
#include <optional>
#include <random>
#include <regex>
#include <sys/resource.h>
#include <unistd.h>

using engine::files;
using json11::Json;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using namespace test;

namespace {

// Index of "elk" in g_levelsCfgArr: the three shipped pictures take 0 to 2, and the first online
// one follows them.
constexpr int kElk = 3;

/// Three pictures are shipped, and the gateway offers a fourth, "elk".
class Downloads : public testing::Test {
protected:
    // The members declared at the end of the class are already built when this body runs, so the
    // folder exists and the gateway serves it. The list has to lie there before a test starts the
    // game, which asks for it.
    Downloads() {
        shipPictures(3);
        files().write(served + "list-online.json",
                      R"({"version": "2", "downloadUrlPrefix": "", "list": [["elk", "", ""]]})");
        // Reports pile up in the order in which they arrive; download() empties them first, so
        // that a test sees those of its last download alone.
        engine::events().listen(this, "JigsawDownloading",
                                [this](const engine::Payload& report) { reports.push_back(report.json()); });
    }

    // Acts out a new start inside the same process, where globals keep their values. The flag is
    // therefore cleared by hand, initStyle() builds the pictures anew, and the two frames let the
    // list request and its reply run.
    static void restart() {
        g_jigsawOnlineCfgUpdated = false;
        initStyle();
        runFrames(2);
    }

    // The first start fetches the list and stores it but goes on with the shipped pictures; the
    // second one reads it. Without the restart g_levelsCfgArr has three entries and the index kElk
    // lies past its end.
    void startWithTheOnlineList() {
        startUp();
        runFrames(2);
        restart();
    }

    /// Serves an archive of `entries`, chosen from a folder that holds the pack and things that do not belong, after
    /// `alter` has had its way with the pack's folder.
    void servePack(const std::string& entries, const std::string& password = sdk::settings().packPassword,
                   const std::function<void(const std::string& folder)>& alter = {}) {
        const std::string folder = served + "in/elk_pieces48/";
        writePictureFiles(folder, "elk");
        files().write(folder + "elk_pieces48.txt", "stray");
        // Runs after the usual files are written and before they are packed, so it can replace any
        // of them. A file that it adds gets into the archive if `entries` names it.
        if (alter)
            alter(folder);
        // Old archives go first, since zip adds to one that exists. "large" unpacks to 4 MB and
        // "zeros" to 60 MB, yet both pack to little; "zeros" is made once and then kept. The
        // forged files lie beside the pack's folder and one level above it, for entries that try
        // to leave that folder. Names are resolved from "in", so `elk_pieces48/../../escaped`
        // means the file "escaped" in the served folder.
        const std::string command =
            "cd " + served +
            " && rm -f *.zip && cd in && head -c 4000000 /dev/zero > elk_pieces48/large"
            " && { [ -f elk_pieces48/zeros ] || head -c 60000000 /dev/zero > elk_pieces48/zeros; }"
            " && echo forged | tee list-online.json elk_pieces48.txt > ../escaped"
            " && zip -q -P " +
            password + " ../elk_pieces48.zip " + entries;
        // One failing step makes the whole chain of && fail. The assertion leaves this helper, not
        // the test that called it, which runs on and fails there too.
        ASSERT_EQ(std::system(command.c_str()), 0);
    }

    /// An animation whose atlas has `count` pages of `side` x `side` pixels, and the record that names it.
    static void writePagesOfSize(const std::string& folder, int count, int side) {
        // The atlas text gets one "page" line for each image written. With a count of 5 and a side
        // of 2000, each page has 4 million pixels and all together 20 million.
        std::string atlas;
        for (int page = 0; page < count; ++page) {
            const std::string image = "elk_pieces48_page" + std::to_string(page) + ".png";
            writePngOfSize(folder + image, side, side);
            atlas += "page " + image + "\n";
        }
        files().write(folder + "elk_pieces48_alive.atlas", atlas);
        files().write(folder + "elk_pieces48_alive.skel", "slot elk_pieces48_page0\n");
        files().write(folder + "elk_pieces48.json", R"({"动画列表": ["alive"]})");
    }

    // The entries stay those of kWholePack, so `alter` can change what the files hold but not
    // which files are packed.
    void serveAlteredPack(const std::function<void(const std::string& folder)>& alter) {
        servePack(kWholePack, sdk::settings().packPassword, alter);
    }

    /// The pack with music of its own, which the picture plays.
    void serveTune(const std::string& bytes) {
        // The default list gives elk no music, so the record is changed in memory. A test that
        // restarts has to name the tune in the served list instead, because the pictures are then
        // built from the stored list.
        g_levelsCfgArr[kElk].music = "elk_tune.mp3";
        servePack(std::string(kWholePack) + " elk_pieces48/elk_tune.mp3", sdk::settings().packPassword,
                  [&bytes](const std::string& in) { files().write(in + "elk_tune.mp3", bytes); });
    }

    // value() throws if the sound cannot be read, so a missing asset does not pass for an empty
    // tune.
    static std::string shippedSound(const std::string& name) {
        return files().read(projectRoot() + "/build/assets/" + name).value();
    }

    // The fixed seed gives the same bytes in every run, so a failure can be repeated.
    static std::string randomBytes(std::size_t count) {
        std::mt19937 random(7);
        std::string bytes(count, '\0');
        for (char& byte : bytes)
            byte = static_cast<char>(random());
        return bytes;
    }

    /// Serves the whole pack of the online picture `base`, its images all of one colour, after `alter` has had its
    /// way with its folder.
    void serveWholePack(const std::string& base, engine::Color colour,
                        const std::function<void(const std::string& folder)>& alter = {}) {
        // Unlike servePack(), this starts from an emptied folder and packs all that lies in it, so
        // whatever `alter` adds goes along. It deletes just the archive of its own name, which
        // lets the packs of two pictures be served side by side.
        const std::string name = base + "_pieces48";
        files().removeDirectory(served + "whole");
        writePictureFiles(served + "whole/" + name + "/", base, colour);
        if (alter)
            alter(served + "whole/" + name + "/");
        const std::string command = "cd " + served + "whole && rm -f ../" + name + ".zip && zip -qr -P " +
                                    sdk::settings().packPassword + " ../" + name + ".zip " + name;
        ASSERT_EQ(std::system(command.c_str()), 0);
    }

    /// Gives the last status reported.
    int download(int index = kElk) {
        // Without this a download that reports nothing would show the status of the one before; as
        // it is, it gives -1.
        reports.clear();
        g_data->checkDownloadJigsawsByIdx(index);
        runFrames(2);
        return reports.empty() ? -1 : reports.back()["status"].int_value();
    }

    /// With files limited to 1 MB, which the system enforces by ending the process.
    void downloadUnderSizeLimit() {
        // The limit is 1048576 bytes for a single file. Lowering the hard limit cannot be taken
        // back by an ordinary process, so call this inside ASSERT_EXIT, which runs it in a child.
        // The core limit of 0 keeps a dump off the disk, and the default action for SIGXFSZ makes
        // the oversized write end the process instead of just failing.
        const rlimit megabyte{1 << 20, 1 << 20}, nothing{0, 0};
        setrlimit(RLIMIT_FSIZE, &megabyte);
        setrlimit(RLIMIT_CORE, &nothing);
        std::signal(SIGXFSZ, SIG_DFL);
        download();
    }

    /// The saved progress, and what lies in the writable folder.
    static Json savedState() {
        // Two equal results mean that nothing was left behind: the listing would show a stray
        // folder or half an archive by name, and the list is compared by its content.
        return Json::array{storedRecord(), files().list(files().writablePath()),
                           files().read(onlinePictureListPath()).value_or("")};
    }

    /// The usage counters that the downloads have set, as (number, value) pairs.
    static std::vector<std::pair<int, int>> downloadCounters() {
        // Keeps the numbers 201 to 279: upper_bound skips 200 itself and lower_bound stops before
        // 280. The map is held in a variable so that both iterators belong to the same one.
        const std::map<int, int> counters = usageCounters();
        return {counters.upper_bound(200), counters.lower_bound(280)};
    }

    // Goes into the shell command unquoted, so blanks separate the entries. The folder has an
    // entry of its own and comes first, which a test below relies on when it cuts that entry off.
    static constexpr const char* kWholePack =
        "elk_pieces48/ elk_pieces48/elk_pieces48_bk.webp elk_pieces48/elk_pieces48.plist elk_pieces48/elk_lock.webp "
        "elk_pieces48/elk_unlock.webp elk_pieces48/elk_pieces48.json elk_pieces48/large";

    // Has to be declared before the gateway, which is built from it.
    const std::string served = scratchFolder("served");
    Gateway gateway{served};
    std::vector<Json> reports;
};

} // namespace

// The second call to updateJigsawOnlineCfg() must send nothing, so one request is counted after
// two chances to ask. The new list is on the disk by then, but the running game keeps its three
// pictures.
TEST_F(Downloads, TheOnlineListIsFetchedOnceAndUsedFromTheNextStart) {
    startUp();
    runFrames(2);
    updateJigsawOnlineCfg();
    runFrames(2);
    auto requests = gateway.requests("picture_list");
    ASSERT_EQ(requests.size(), 1u);
    // Decoded, the data is {"curVersion":"none"}: nothing is stored yet.
    EXPECT_EQ(requests[0]["body"], "act=1&data=%7B%22curVersion%22%3A%22none%22%7D");
    EXPECT_EQ(g_levelsCfgArr.size(), 3u);

    const Json stored = savedState();
    restart();
    ASSERT_EQ(g_levelsCfgArr.size(), 4u);
    EXPECT_EQ(g_levelsCfgArr[kElk].zipUrl, gateway.url() + "/elk_pieces48.zip");
    // Once a list is stored, its version is sent joined with the gateway's address, here "2@" and
    // the url. The reply to that request must leave the stored state as it was.
    EXPECT_EQ(gateway.requests("picture_list").at(1)["data"]["curVersion"], "2@" + gateway.url());
    EXPECT_TRUE(g_jigsawOnlineCfgUpdated);
    EXPECT_EQ(savedState(), stored);
}

// With a fresh record, three shipped pictures lead to a request, as the test above shows, and four
// lead to none, so the border lies between them.
TEST_F(Downloads, TheListIsNotAskedForWhileManyPicturesAreLeft) {
    shipPictures(4);
    startUp();
    runFrames(2);
    EXPECT_THAT(gateway.requests("picture_list"), IsEmpty());
}

TEST_F(Downloads, ABadReplyKeepsTheStoredList) {
    startWithTheOnlineList();
    const Json stored = savedState();
    // The replies fail at different depths: no JSON at all, a status of 0, and a good outer object
    // whose "data" string holds JSON that breaks off. Each override serves one request, so every
    // round gets its own.
    for (const char* body : {"<html>", R"({"status":0,"data":"{}"})", R"({"status":1,"data":"{\"list\":["})"}) {
        gateway.override("picture_list", {{"body", body}, {"times", 1}});
        restart();
        EXPECT_EQ(savedState(), stored) << body;
    }
}

TEST_F(Downloads, AListTooLargeToKeepIsNeitherStoredNorRead) {
    startWithTheOnlineList();
    const Json stored = savedState();
    // The version "3" differs from the stored "2", so a list that was accepted after all would
    // show up as a changed state.
    const auto listOf = [](std::size_t paddingBytes) {
        return Json(Json::object{{"version", "3"},
                                 {"downloadUrlPrefix", "https://packs.example/"},
                                 {"list", Json::array{Json::array{"elk", "", ""}}},
                                 {"padding", std::string(paddingBytes, 'p')}})
            .dump();
    };
    // Each size meets a bound of its own. 300 << 10 is 307200 bytes: too much for a list of
    // 262144, but its reply still fits into 524288. 600 << 10 is 614400 bytes, so the reply itself
    // is refused first.
    const std::pair<std::string, const char*> replies[] = {
        {listOf(300 << 10), "The online picture list is larger than 262144 bytes"},
        {listOf(600 << 10), "The reply with the online picture list is larger than 524288 bytes"},
    };
    for (const auto& [list, line] : replies) {
        gateway.override("picture_list", {{"body", Json::object{{"status", 1}, {"data", list}}}, {"times", 1}});
        // Made before the restart and anew in each round, so that ElementsAre can demand exactly
        // one line for each refused list.
        const LogCapture log;
        restart();
        EXPECT_EQ(savedState(), stored) << line;
        EXPECT_THAT(log.lines, ElementsAre(testing::HasSubstr(line)));
    }

    // Written past the gateway, straight to the disk, to show that reading has the bound too and
    // not just storing.
    files().write(onlinePictureListPath(), listOf(300 << 10));
    const LogCapture log;
    EXPECT_THAT(readOnlinePictureList(), IsEmpty());
    EXPECT_THAT(log.lines, ElementsAre(testing::HasSubstr("The online picture list is larger than")));
}

// One kept before lists had a bound, or written by hand, is refused at every start. It holds no version that the
// game has, so the gateway's current list takes its place.
TEST_F(Downloads, AStoredListTooLargeToReadIsReplacedByTheGatewaysCurrentOne) {
    startWithTheOnlineList();
    // The version is the one the gateway has now, while the list is empty. Had the game sent that
    // version, it would have claimed to be up to date with a list that lacks elk.
    files().write(onlinePictureListPath(), Json(Json::object{{"version", "2@" + gateway.url()},
                                                             {"downloadUrlPrefix", ""},
                                                             {"list", Json::array{}},
                                                             {"padding", std::string(300 << 10, 'p')}})
                                               .dump());
    const LogCapture log;
    restart();
    EXPECT_EQ(gateway.requests("picture_list").back()["data"]["curVersion"], "none");
    EXPECT_THAT(log.lines, ElementsAre(testing::HasSubstr("The online picture list is larger than")));
    // The restart before this one fetched the list; this one uses it.
    restart();
    EXPECT_EQ(g_levelsCfgArr.size(), 4u);
}

TEST_F(Downloads, APackIsUnpackedAndStillThereAfterARestart) {
    startWithTheOnlineList();
    servePack(kWholePack);
    EXPECT_EQ(download(), kDownloadDone);
    EXPECT_EQ(reports.front()["status"], static_cast<int>(kDownloadRunning));
    // The last report has a progress of 0 again, so the full 100 is looked for in the one before
    // it.
    EXPECT_EQ(reports.at(reports.size() - 2)["progress"], 100);
    EXPECT_EQ(reports.back().dump(), R"({"jigsawIdx":3,"progress":0,"status":1})");
    EXPECT_TRUE(engine::Image::decode(files().read(g_levelsCfgArr[kElk].picture).value_or("")));
    EXPECT_THAT(files().list(files().writablePath()),
                ElementsAre("elk_pieces48", "list-online.json", "list-telm.json"));

    restart();
    EXPECT_TRUE(g_levelsCfgArr[kElk].isLocal);
    reports.clear();
    // With four pictures opened, elk at index 3 is among those needed. Since it counts as local
    // after the restart, the call has nothing to fetch and reports nothing.
    g_data->_openedJigsawCnt = kElk + 1;
    g_data->checkDownloadJigsawsWhenUnlock();
    runFrames(2);
    EXPECT_THAT(reports, IsEmpty());
}

TEST_F(Downloads, AFailureLeavesNothingBehindAndCanBeTriedAgain) {
    startWithTheOnlineList();
    const Json before = savedState();
    const std::string whole = kWholePack;
    // Each entry prepares one broken pack, and the loop below puts all of them through the same
    // checks. The first has to stay first: it serves nothing, while the later ones leave an
    // archive in the served folder.
    const std::pair<const char*, std::function<void()>> failures[] = {
        {"not on the server", [] {}},
        {"wrong password", [&] { servePack(whole, "another"); }},
        {"no folder", [&] { servePack("elk_pieces48.txt"); }},
        {"an empty folder", [&] { servePack("elk_pieces48/"); }},
        {"a folder of one stray file", [&] { servePack("elk_pieces48/ elk_pieces48/elk_pieces48.txt"); }},
        {"one entry of 60 MB of zeros", [&] { servePack("elk_pieces48/ elk_pieces48/zeros"); }},
        {"a whole pack and 60 MB of zeros", [&] { servePack(whole + " elk_pieces48/zeros"); }},
        {"no lock image", [&] { servePack(std::regex_replace(whole, std::regex(" \\S*elk_lock.webp"), "")); }},
        {"no record", [&] { servePack(std::regex_replace(whole, std::regex(" \\S*elk_pieces48.json"), "")); }},
        {"a record that is no record",
         [&] { serveAlteredPack([](auto& in) { files().write(in + "elk_pieces48.json", "[1]"); }); }},
        {"no skeleton for its record",
         [&] {
             serveAlteredPack([](const std::string& in) {
                 files().write(in + "elk_pieces48.json", R"({"动画配置": [{"名字": "end", "条件块序列": [1]}]})");
             });
         }},
        {"a picture cut off",
         [&] {
             serveAlteredPack([](const std::string& in) {
                 // Noise hardly compresses, so the cut at 5000 bytes is meant to fall within the
                 // pixel data and leave the header intact.
                 noiseImage(64, 48).save(in + "elk_pieces48_bk.webp");
                 files().write(in + "elk_pieces48_bk.webp", files().read(in + "elk_pieces48_bk.webp")->substr(0, 5000));
             });
         }},
        {"a picture that is only its header",
         [&] {
             serveAlteredPack([](const std::string& in) {
                 // 33 bytes are the 8 of the PNG signature and the 25 of the IHDR chunk. The size
                 // of 285 x 380 can still be read, but not one pixel follows.
                 files().write(in + "elk_unlock.webp",
                               files().read(writePngOfSize(in + "elk_unlock.webp", 285, 380))->substr(0, 33));
             });
         }},
        {"an empty lock image", [&] { serveAlteredPack([](auto& in) { files().write(in + "elk_lock.webp", ""); }); }},
        {"a picture of 8192 x 8192",
         [&] { serveAlteredPack([](auto& in) { writePngOfSize(in + "elk_pieces48_bk.webp", 8192, 8192); }); }},
        {"a picture larger than even a twice-sized one",
         [&] { serveAlteredPack([](auto& in) { writePngOfSize(in + "elk_pieces48_bk.webp", 1600, 2048); }); }},
        {"a lock image larger than the picture",
         [&] { serveAlteredPack([](auto& in) { writePngOfSize(in + "elk_lock.webp", 1024, 1024); }); }},
        {"a picture of 2 x 3 pixels",
         [&] { serveAlteredPack([](auto& in) { noiseImage(2, 3).save(in + "elk_pieces48_bk.webp"); }); }},
        {"a picture whose sheet is as small as it is",
         [&] {
             serveAlteredPack([](const std::string& in) {
                 // Half of 756 x 1008 each way. The sheet is made to match, so picture and sheet
                 // agree and the small size is all that is left to refuse.
                 noiseImage(378, 504).save(in + "elk_pieces48_bk.webp");
                 files().write(in + "elk_pieces48.plist", sheetOfOnePicture("elk_pieces48_bk.webp", 378, 504));
             });
         }},
        {"a sheet whose frame reaches past its picture",
         [&] {
             serveAlteredPack([](const std::string& in) {
                 // The frame is as wide as the picture but 1100 high instead of 1008, so it
                 // reaches 92 pixels past the edge.
                 files().write(in + "elk_pieces48.plist", sheetOfOnePicture("elk_pieces48_bk.webp", 756, 1100));
             });
         }},
        {"a sheet that names a frame of the game's",
         [&] {
             serveAlteredPack([](const std::string& in) {
                 std::string sheet = sheetOfOnePicture("elk_pieces48_bk.webp");
                 // The extra frame is put in front of the picture's own, which stays complete, so
                 // the foreign name is the one thing wrong with the sheet.
                 const std::string frame = "<key>wall_start.png</key><dict><key>frame</key><string>{{0,0},{8,8}}"
                                           "</string></dict>";
                 files().write(in + "elk_pieces48.plist", sheet.insert(sheet.find("<key>elk"), frame));
             });
         }},
        {"a lock image that fills a corner of its frame",
         [&] { serveAlteredPack([](auto& in) { noiseImage(2, 3).save(in + "elk_lock.webp"); }); }},
        {"an unlocked image larger than its frame",
         [&] { serveAlteredPack([](auto& in) { noiseImage(300, 400).save(in + "elk_unlock.webp"); }); }},
        {"atlas pages that together have more pixels than a pack may have",
         [&] { servePack(whole + " elk_pieces48/elk_pieces48_alive.atlas elk_pieces48/elk_pieces48_alive.skel"
                                 " elk_pieces48/elk_pieces48_page0.png elk_pieces48/elk_pieces48_page1.png"
                                 " elk_pieces48/elk_pieces48_page2.png elk_pieces48/elk_pieces48_page3.png"
                                 " elk_pieces48/elk_pieces48_page4.png",
                         sdk::settings().packPassword, [](const std::string& in) { writePagesOfSize(in, 5, 2000); }); }},
        {"a sheet whose picture is another's",
         [&] {
             servePack(whole + " elk_pieces48/fir_pieces48_bk.webp", sdk::settings().packPassword,
                       [](const std::string& in) {
                           // The other picture is packed too and has the full size, so the sheet
                           // can be refused for the name it points to, not for a missing or small
                           // file.
                           noiseImage(756, 1008).save(in + "fir_pieces48_bk.webp");
                           files().write(in + "elk_pieces48.plist", sheetOfOnePicture("fir_pieces48_bk.webp"));
                       });
         }},
        {"an entry beside its folder", [&] { servePack(whole + " list-online.json"); }},
        {"an entry further up", [&] { servePack(whole + " elk_pieces48/../../escaped"); }},
        {"cut off",
         [&] {
             // The archive is whole; the gateway breaks off while sending it, and just once, so
             // the next case gets its pack undisturbed.
             servePack(whole), gateway.override("files", {{"fault", "cut"}, {"times", 1}});
         }},
        {"music of random bytes", [&] { serveTune(randomBytes(200000)); }},
        {"music cut to its first 100 bytes", [&] { serveTune(shippedSound("music_garden.mp3").substr(0, 100)); }},
        {"music that is a text", [&] { serveTune(std::string(3000, 'a') + "\n"); }},
    };
    for (const auto& [name, prepare] : failures) {
        prepare();
        EXPECT_EQ(download(), kDownloadFailed) << name;
        EXPECT_EQ(savedState(), before) << name;
        EXPECT_FALSE(g_levelsCfgArr[kElk].isLocal) << name;
        // So that a case that installs after all hides none of those after it.
        files().removeDirectory(files().writablePath() + g_levelsCfgArr[kElk].name);
        g_levelsCfgArr[kElk].isLocal = false;
        // The record in memory outlasts the round, so the tune has to be taken out of it again.
        g_levelsCfgArr[kElk].music.clear();
    }
    // The archive served last is still there, with a text in place of its tune. It installs now
    // because the record no longer names that tune, which shows that the failures before it do not
    // block a later try.
    EXPECT_EQ(download(), kDownloadDone);
}

// What a pack holds beside the files of its own picture is found nowhere: neither another picture's file, in that
// run or after a restart, nor one that the game has, nor one that nothing needs.
TEST_F(Downloads, APacksFilesServeItsOwnPictureAlone) {
    files().write(served + "list-online.json",
                  R"({"version": "2", "downloadUrlPrefix": "", "list": [["elk", "", ""], ["fir", "", ""]]})");
    startWithTheOnlineList();
    constexpr int kFir = kElk + 1;
    const engine::Color red{255, 0, 0, 255}, blue{0, 0, 255, 255};
    // Elk's pack brings four foreign files: two named like those of fir, one named like a file of
    // the game, and one that nothing asks for. All are red, so any that got used would show
    // against fir's blue.
    serveWholePack("elk", red, [&red](const std::string& in) {
        engine::Image(756, 1008, red).save(in + "fir_pieces48_bk.webp");
        engine::Image(285, 380, red).save(in + "fir_lock.webp");
        engine::Image(285, 380, red).save(in + "zhezhao.png");
        engine::Image(8, 8, red).save(in + "notes.png");
    });
    ASSERT_EQ(download(kElk), kDownloadDone);
    serveWholePack("fir", blue);
    ASSERT_EQ(download(kFir), kDownloadDone);

    // The images have a single colour, so one pixel tells which pack a file came from.
    const auto colourOf = [](const std::string& file) {
        const auto image = engine::Image::decode(files().read(file).value_or(""));
        return image ? image->pixel(0, 0) : engine::Color{};
    };
    for (const char* run : {"in the run of the downloads", "after a restart"}) {
        // Looked up again in each round, since the restart at the end of the loop rebuilds the
        // array.
        const jigsawLevelCfg& fir = g_levelsCfgArr.at(kFir);
        ASSERT_TRUE(fir.isLocal && g_levelsCfgArr[kElk].isLocal) << run;
        EXPECT_EQ(colourOf(fir.picture), blue) << run;
        EXPECT_EQ(colourOf(fir.lockImage), blue) << run;
        EXPECT_EQ(colourOf(g_levelsCfgArr[kElk].picture), red) << run;
        EXPECT_THAT(files().fullPath("zhezhao.png"), testing::StartsWith("assets/")) << run;
        EXPECT_FALSE(files().exists("notes.png")) << run;
        restart();
    }
}

// A few kilobytes that would decode to gigabytes, in the frame in which the download ends.
TEST_F(Downloads, MusicThatPlaysLongerThanASoundMayIsRefusedWithOneLine) {
    startWithTheOnlineList();
    // Silence packs into very few bytes, so the size of the file gives no hint. Twenty minutes are
    // 1200 s against a limit of 300 s, and as the header claims one second, the length cannot be
    // taken from there.
    const std::pair<const char*, std::string> tunes[] = {
        {"an hour", silence(3600, kFlacOfFewBytes)},
        {"twenty minutes whose header claims one second", withOneSecondClaimed(silence(20 * 60, kFlacOfFewBytes))},
    };
    for (const auto& [name, tune] : tunes) {
        serveTune(tune);
        const LogCapture log;
        EXPECT_EQ(download(), kDownloadFailed) << name;
        EXPECT_THAT(log.lines, ElementsAre(testing::HasSubstr("elk_tune.mp3 plays longer than the 300 s"))) << name;
        EXPECT_FALSE(files().exists(files().writablePath() + g_levelsCfgArr[kElk].name)) << name;
        EXPECT_FALSE(g_levelsCfgArr[kElk].isLocal) << name;
    }
}

// A judging that never ends tells nothing of a pack's music: a pack that an earlier version installed, and whose music
// it did not weigh, was marked as one that falls short, and so removed and fetched anew at the next press.
TEST_F(Downloads, APackWhoseMusicsJudgingDoesNotEndIsCheckedAgainLater) {
    startWithTheOnlineList();
    serveTune(waveOfSilence(8000, 4000));
    ASSERT_EQ(download(), kDownloadDone);
    const std::string folder = files().writablePath() + g_levelsCfgArr[kElk].name;
    // As an earlier version left it, with music that it did not weigh: bytes whose judging never ends.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().filename() == "elk_tune.mp3") {
            // The words at the end mark the bytes for the decoder hook below, which holds up those
            // that contain them and lets others pass.
            ASSERT_TRUE(files().write(entry.path().string(), waveOfSilence(8000, 4001) + "never ends"));
        }
    }
    // Says that the pack is whole but has no findings on single files, so the music has to be
    // judged now.
    ASSERT_TRUE(files().write(folder + "/.installed", R"({"whole": true})"));
    // pause() returns after a signal, hence the loop: the decoding of marked bytes stays stuck
    // here, and isPackWhole() has to come back without waiting for it.
    engine::setDecoderHook([](std::string_view bytes) {
        while (bytes.find("never ends") != std::string_view::npos)
            pause();
    });
    // An optional lets emplace() below end this capture and begin an empty one in the same place.
    std::optional<LogCapture> log(std::in_place);
    EXPECT_FALSE(isPackWhole(g_levelsCfgArr[kElk], folder));
    EXPECT_THAT(log->lines, ElementsAre(testing::HasSubstr("elk_tune.mp3 does not finish being judged")));
    engine::setDecoderHook(nullptr);
    log.emplace();
    // The very same bytes pass once the hook is gone, so the unfinished judging was not kept as a
    // verdict against the pack.
    EXPECT_TRUE(isPackWhole(g_levelsCfgArr[kElk], folder));
    EXPECT_THAT(log->lines, testing::IsEmpty());
}

TEST_F(Downloads, APackWithItsOwnMusicInstallsWithASoundCardOrWithout) {
    startWithTheOnlineList();
    // The cases without a card come first, because the card stays open once a later case has
    // opened it.
    const std::pair<const char*, bool> cases[] = {
        {"music_garden.mp3", false}, {"jigsawOver.mp3", false}, {"music_garden.mp3", true}, {"jigsawOver.mp3", true}};
    for (const auto& [tune, cardIsOpen] : cases) {
        if (cardIsOpen) {
            // SDL's dummy driver needs no hardware; it has to be chosen before the card is opened.
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            engine::soundCard::open();
        }
        // Mix_QuerySpec gives how often the mixer has been opened, so 0 means that there is none.
        ASSERT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr) != 0, cardIsOpen) << tune;
        serveTune(shippedSound(tune));
        EXPECT_EQ(download(), kDownloadDone) << tune << (cardIsOpen ? " with a card" : " without one");
        files().removeDirectory(files().writablePath() + g_levelsCfgArr[kElk].name);
        g_levelsCfgArr[kElk].isLocal = false;
    }
}

TEST_F(Downloads, AFolderThatHoldsNoWholePackIsFetchedAnew) {
    startWithTheOnlineList();
    const std::string folder = files().writablePath() + "elk_pieces48/";
    // A folder of the right name is not enough to count as installed; after the restart the
    // picture is still to be fetched.
    files().createDirectory(folder);
    files().write(folder + "elk_pieces48.txt", "stray");
    restart();
    EXPECT_FALSE(g_levelsCfgArr[kElk].isLocal);

    servePack(kWholePack);
    EXPECT_EQ(download(), kDownloadDone);
    // The stray text is gone, so the new pack replaced the folder instead of being unpacked into
    // it. ".installed" was not in the archive: it holds the findings of the check.
    EXPECT_THAT(files().list(folder),
                ElementsAre(".installed", "elk_lock.webp", "elk_pieces48.json", "elk_pieces48.plist",
                            "elk_pieces48_bk.webp", "elk_unlock.webp", "large"));
}

// The pack is decoded whole once, when it is installed; after that, each start only reads its files.
TEST_F(Downloads, APackThatChangedSinceItsInstallIsFetchedAgain) {
    startWithTheOnlineList();
    servePack(kWholePack);
    ASSERT_EQ(download(), kDownloadDone);
    const std::string lock = files().writablePath() + "elk_pieces48/elk_lock.webp";
    const std::string installed = *files().read(lock);
    // The first damage makes the file 10 bytes shorter, which its size gives away. The second
    // swaps one byte in the middle and keeps the size, so it takes the hash to notice it.
    const std::string damaged[] = {installed.substr(0, installed.size() - 10),
                                   std::string(installed).replace(installed.size() / 2, 1, "?")};
    for (const std::string& bytes : damaged) {
        files().write(lock, bytes);
        restart();
        EXPECT_FALSE(g_levelsCfgArr[kElk].isLocal);
        EXPECT_EQ(download(), kDownloadDone);
        EXPECT_EQ(files().read(lock), installed);
    }
    files().removeFile(files().writablePath() + "elk_pieces48/elk_pieces48.json");
    restart();
    EXPECT_FALSE(g_levelsCfgArr[kElk].isLocal);
}

// A pack installed by an earlier version has no findings of its own: it is checked once as a new one.
TEST_F(Downloads, APackInstalledBeforeItsFilesWereCheckedIsCheckedAtTheNextStart) {
    startWithTheOnlineList();
    servePack(kWholePack);
    ASSERT_EQ(download(), kDownloadDone);
    const std::string folder = files().writablePath() + "elk_pieces48/";
    const std::string findings = *files().read(folder + ".installed");
    files().removeFile(folder + ".installed");
    restart();
    EXPECT_TRUE(g_levelsCfgArr[kElk].isLocal);
    // The check at a start has to come to the same findings as the one at the install, byte for
    // byte.
    EXPECT_EQ(files().read(folder + ".installed"), findings);

    files().removeFile(folder + ".installed");
    // With the findings gone there is nothing to compare the cut file with, so the new check
    // itself has to find that it does not decode.
    files().write(folder + "elk_pieces48_bk.webp", files().read(folder + "elk_pieces48_bk.webp")->substr(0, 60));
    restart();
    EXPECT_FALSE(g_levelsCfgArr[kElk].isLocal);
    EXPECT_EQ(download(), kDownloadDone);
    EXPECT_TRUE(engine::Image::decode(files().read(folder + "elk_pieces48_bk.webp").value_or("")));
}

TEST_F(Downloads, APackCheckedBeforeSoundsWereWeighedHasItsMusicWeighedAtTheNextStart) {
    // The list itself names the tune here, because the test restarts and the name must still be
    // known then.
    files().write(served + "list-online.json",
                  R"({"version": "2", "downloadUrlPrefix": "", "list": [["elk", "elk_tune.mp3", ""]]})");
    startWithTheOnlineList();
    const std::string tune = shippedSound("jigsawOver.mp3");
    serveTune(tune);
    ASSERT_EQ(download(), kDownloadDone);
    const std::string folder = files().writablePath() + "elk_pieces48/";
    // As the findings were when a sound only had to decode, however long it played: its size and FNV-1a-64 hash.
    const auto asFoundBefore = [&folder](const std::string& bytes) {
        Json::object findings = Json::parse(*files().read(folder + ".installed")).object_items();
        Json::object checked = findings["files"].object_items();
        // The fingerprint is made to fit the bytes written below. Otherwise the pack would be
        // refused as changed, and the weighing would not be put to the test.
        checked["elk_tune.mp3"] = fingerprintOf(bytes);
        findings["files"] = checked;
        findings.erase("soundsWeighed");
        findings["soundsDecoded"] = true;
        files().write(folder + "elk_tune.mp3", bytes);
        files().write(folder + ".installed", Json(findings).dump());
    };

    // A short tune passes the weighing, and the missing mark is added to the findings, so that it
    // need not be weighed again.
    asFoundBefore(tune);
    restart();
    EXPECT_TRUE(g_levelsCfgArr[kElk].isLocal);
    EXPECT_TRUE(Json::parse(*files().read(folder + ".installed"))["soundsWeighed"].bool_value());

    // An hour of silence decodes well and fits its fingerprint; its 3600 s against the limit of
    // 300 s are the one reason to refuse it.
    asFoundBefore(silence(3600, kFlacOfFewBytes));
    restart();
    EXPECT_FALSE(g_levelsCfgArr[kElk].isLocal);
    serveTune(tune);
    EXPECT_EQ(download(), kDownloadDone);
    EXPECT_EQ(files().read(folder + "elk_tune.mp3"), tune);
}

// Its images were decoded whole then, but not measured against their sheet and their use.
TEST_F(Downloads, APackCheckedBeforeImagesWereMeasuredIsMeasuredAtTheNextStart) {
    startWithTheOnlineList();
    servePack(kWholePack);
    ASSERT_EQ(download(), kDownloadDone);
    const std::string folder = files().writablePath() + "elk_pieces48/";
    const auto asFoundBefore = [&folder](const std::function<void()>& alter) {
        alter();
        Json::object findings = Json::parse(*files().read(folder + ".installed")).object_items();
        Json::object checked = findings["files"].object_items();
        // Taken after `alter` has run, so every file fits its fingerprint and just the missing
        // "imagesMeasured" calls for another look.
        for (auto& [name, fingerprint] : checked)
            fingerprint = fingerprintOf(files().read(folder + name).value_or(""));
        findings["files"] = checked;
        findings.erase("imagesMeasured");
        files().write(folder + ".installed", Json(findings).dump());
    };

    asFoundBefore([] {});
    restart();
    EXPECT_TRUE(g_levelsCfgArr[kElk].isLocal);
    EXPECT_TRUE(Json::parse(*files().read(folder + ".installed"))["imagesMeasured"].bool_value());

    // 2 x 3 pixels decode without trouble, so the old check would have let this picture pass;
    // measuring it does not.
    asFoundBefore([&folder] { noiseImage(2, 3).save(folder + "elk_pieces48_bk.webp"); });
    restart();
    EXPECT_FALSE(g_levelsCfgArr[kElk].isLocal);
    EXPECT_EQ(download(), kDownloadDone);
}

// As `zip` makes an archive from a list of file names.
TEST_F(Downloads, APackWithoutFolderEntriesInstalls) {
    startWithTheOnlineList();
    // Cuts off the first 14 characters, the folder's own entry and the blank after it, and leaves
    // the files.
    servePack(std::string(kWholePack).substr(std::string_view("elk_pieces48/ ").size()));
    EXPECT_EQ(download(), kDownloadDone);
    EXPECT_TRUE(g_levelsCfgArr[kElk].isLocal);
}

// As `zip -fz` makes it, with sizes of 64 bits.
TEST_F(Downloads, APackWithSixtyFourBitSizesInstalls) {
    startWithTheOnlineList();
    servePack(std::string("-fz ") + kWholePack);
    EXPECT_EQ(download(), kDownloadDone);
    EXPECT_TRUE(g_levelsCfgArr[kElk].isLocal);
    EXPECT_TRUE(engine::Image::decode(files().read(g_levelsCfgArr[kElk].picture).value_or("")));
}

TEST_F(Downloads, EachOfTheFirstFifteenOnlinePicturesCountsItsStartsEndsAndFailures) {
    startWithTheOnlineList();
    // Three local pictures make elk, at index 3, the first online one. Its counters are 201 for
    // the start, 241 for the end and 261 for a failure.
    ASSERT_EQ(g_data->getLocalJigsawCnt(), kElk);
    EXPECT_EQ(download(), kDownloadFailed);
    EXPECT_THAT(downloadCounters(), ElementsAre(Pair(201, 1), Pair(261, 1)));
    servePack(kWholePack);
    EXPECT_EQ(download(), kDownloadDone);
    // The second start leaves 201 at 1: the counters are set, not added up.
    EXPECT_THAT(downloadCounters(), ElementsAre(Pair(201, 1), Pair(241, 1), Pair(261, 1)));
    files().removeDirectory(files().writablePath() + g_levelsCfgArr[kElk].name);
    g_levelsCfgArr[kElk].isLocal = false;

    // As if the picture stood fifteenth and then sixteenth among the online ones.
    g_data->setLocalJigsawCnt(kElk - 14);
    EXPECT_EQ(download(), kDownloadDone);
    g_data->setLocalJigsawCnt(kElk - 15);
    files().removeDirectory(files().writablePath() + g_levelsCfgArr[kElk].name);
    g_levelsCfgArr[kElk].isLocal = false;
    EXPECT_EQ(download(), kDownloadDone);
    EXPECT_THAT(downloadCounters(), ElementsAre(Pair(201, 1), Pair(215, 1), Pair(241, 1), Pair(255, 1), Pair(261, 1)));
}

TEST_F(Downloads, HostileNamesAndAddressesAreNotFetched) {
    // Three of the four entries carry a path in a name or in the tune, and one is plain. Three
    // shipped pictures and that one make the four expected below.
    files().write(served + "list-online.json", R"({"version": "2", "downloadUrlPrefix": "",
        "list": [["../elk", "", ""], ["elk", "../../tune.mp3", ""], ["/tmp/elk", "", ""], ["elk", "", ""]]})");
    servePack(kWholePack);
    startWithTheOnlineList();
    ASSERT_EQ(g_levelsCfgArr.size(), 4u);
    EXPECT_EQ(g_levelsCfgArr[kElk].name, "elk_pieces48");
    const Json before = savedState();
    // Counted after the start, so that any further request must come from the calls below.
    const std::size_t listRequests = gateway.requests().size();

    std::vector<int> statuses;
    const auto note = [&](int status, int) { statuses.push_back(status); };
    const std::string pack = gateway.url() + "/elk_pieces48.zip";
    for (const std::string& address :
         {"file://" + served + "elk_pieces48.zip", "ftp://" + pack.substr(7), std::string()})
        downloadJigsaw(address, "elk_pieces48", note);
    for (const char* name : {"..", "../elk_pieces48", "elk_pieces48/../..", "/tmp/elk_pieces48", ""})
        downloadJigsaw(pack, name, note);
    runFrames(2);
    // Three addresses and five names make eight calls, each of which must report its failure once.
    EXPECT_EQ(statuses, std::vector<int>(8, kDownloadFailed));
    EXPECT_EQ(gateway.requests().size(), listRequests);
    EXPECT_EQ(savedState(), before);
}

TEST_F(Downloads, AKillInMidUnpackLeavesThePictureToBeFetchedAgain) {
    startWithTheOnlineList();
    servePack(kWholePack);
    const Json before = savedState();

    // The system ends the process as the large entry outgrows the limit.
    ASSERT_EXIT(downloadUnderSizeLimit(), testing::KilledBySignal(SIGXFSZ), "");
    // Makes sure that the kill did leave something; otherwise the clean-up at the next start would
    // have nothing to prove.
    ASSERT_NE(savedState(), before);

    restart();
    EXPECT_FALSE(g_levelsCfgArr[kElk].isLocal);
    EXPECT_EQ(savedState(), before);
    EXPECT_EQ(download(), kDownloadDone);
}

TEST_F(Downloads, AKillInMidDownloadLeavesNothingAfterTheNextStart) {
    startWithTheOnlineList();
    // Bytes that do not compress, so that the archive outgrows the limit below while it arrives.
    servePack(std::string(kWholePack) + " elk_pieces48/noise", sdk::settings().packPassword,
              [](const std::string& in) { files().write(in + "noise", randomBytes(3 << 20)); });
    const Json before = savedState();

    ASSERT_EXIT(downloadUnderSizeLimit(), testing::KilledBySignal(SIGXFSZ), "");
    // The bytes arrive under a name of their own, so half an archive is not taken for a finished
    // one; the next start has to remove it.
    ASSERT_TRUE(files().exists(files().writablePath() + "elk_pieces48.zip.download"));

    restart();
    EXPECT_EQ(savedState(), before);
    EXPECT_EQ(download(), kDownloadDone);
}

TEST(ServedPacks, HoldWhatTheirListPromises) {
    const Gateway gateway;
    // Stored before the start, which reads it. With 21 pictures opened, the call below is expected
    // to fetch the last two, at index 20 and 21.
    storeRecord({{"_openedJigsawCnt", 21}});
    startUp();
    runFrames(2);
    // As in the fixture, the list fetched at the first start is used when the pictures are built a
    // second time.
    initStyle();
    g_data->checkDownloadJigsawsWhenUnlock();
    runFrames(2);

    ASSERT_EQ(g_levelsCfgArr.size(), 22u);
    for (const jigsawLevelCfg& picture : {g_levelsCfgArr[20], g_levelsCfgArr[21]}) {
        EXPECT_TRUE(picture.isLocal);
        for (const std::string& file : {picture.picture, picture.lockImage, picture.unlockImage, picture.plists[0]})
            EXPECT_TRUE(files().exists(file)) << file;
    }
}
