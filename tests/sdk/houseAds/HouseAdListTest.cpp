/*
 * Follows house ads from the gateway's list reply through download, check and installation under
 * houseAds/ to the resource arrays that a screen loads. The fixture zips small ads, offers them
 * with `fetch`, and waits until the staging folder is empty; the tests then read the disk, the
 * stored strings, the log and the gateway's requests. To play an ad left by an earlier version, a
 * test writes its files and its stored record directly and builds a new list object on them. A
 * list made from a reply holds each ad twice in a row, so the first ad sits at indices 0 and 1 and
 * the second at 2 and 3.
 */
#include "TorvaneSdk/TorVaneClass/Tool/TorvaneTool.h"
#include "TorvaneSdk/TorVaneClass/TorvaneAd/HouseAdFolder.h"
#include "TorvaneSdk/TorVaneClass/TorvaneAd/TorvaneAdController.h"
#include "TorvaneSdk/TorVaneClass/TorvaneAd/TorvaneIconAdController.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneFile.h"
#include "engine/audio/SoundCard.h"
#include "engine/core/Options.h"
#include "engine/file/Files.h"
#include "support/Frames.h"
#include "support/Gateway.h"
#include "support/ImageFiles.h"
#include "support/JavaRecorder.h"
#include "support/LogCapture.h"
#include "support/Printers.h"
#include "support/Sandbox.h"
#include "support/Sounds.h"

#include <gmock/gmock.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>

using namespace testing;
using engine::files;
using json11::Json;

namespace {

// The writable folder and the stored strings are shared by all that a test creates, so a second
// list object with the same key starts from what the first one stored, as after a restart.
class HouseAdListTest : public Test {
protected:
    // Stores the first launch before any request is made; the launchDay of 1 that the tests expect
    // in requests rests on it.
    HouseAdListTest() { file.saveCurTimeToFirstLaunchMin(); }

    // For "a" this gives "a/", "a/MoskInterstitialAd.ccbi", "a/a_adIcon.ccbi" and
    // "a/a_adIcon.plist". The entry that ends in a slash is a folder, both in an archive and for
    // `put`.
    static std::vector<std::string> completeAd(const std::string& name) {
        return {name + "/", name + "/MoskInterstitialAd.ccbi", name + "/" + name + "_adIcon.ccbi",
                name + "/" + name + "_adIcon.plist"};
    }

    /// Serves an archive with these entries, and gives its address.
    std::string serve(const std::string& name, const std::vector<std::string>& entries) const {
        // Python's zipfile writes each entry name as given, so a test can make names that climb
        // out of the folder, such as "up/../../save". Each name stands in single quotes for the
        // shell and so must hold none itself.
        std::string command = "/usr/bin/python3 -c \"import sys, zipfile; a = zipfile.ZipFile(sys.argv[1], 'w'); "
                              "[a.writestr(n, '') for n in sys.argv[2:]]; a.close()\" '" +
                              served + name + ".zip'";
        for (const std::string& entry : entries)
            command += " '" + entry + "'";
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and does not
        // compile in a function that returns one.
        EXPECT_EQ(std::system(command.c_str()), 0);
        return gateway.url() + "/" + name + ".zip";
    }

    /// Serves a whole ad that also holds the file `extra` under the name `as`, and gives its address.
    std::string serveWithImage(const std::string& name, const std::string& extra,
                               const std::string& as = "scene.png") const {
        // The screen's layout leads to the file, so that it is kept: a sound by its opening timeline.
        const std::string uses = !as.ends_with(".png") ? "\\ntimeline inAni\\n  sound 0:" + as : "";
        // The arguments are the archive, the extra file, its name inside the archive, and then the
        // entries. Each entry that ends in "Ad.ccbi" gets the layout text and the others stay
        // empty. For "tune.mp3" the layout gains a timeline with "sound 0:tune.mp3"; the doubled
        // backslash reaches Python as \n and becomes the line break there.
        std::string command = "/usr/bin/python3 -c \"import sys, zipfile; a = zipfile.ZipFile(sys.argv[1], 'w'); "
                              "[a.writestr(n, 'MoskInterstitialAd\\n  sprite scene.png" + uses +
                              "' if n.endswith('Ad.ccbi') else '') for n in sys.argv[4:]]; a.write(sys.argv[2], sys.argv[3]); "
                              "a.close()\" '" +
                              served + name + ".zip' '" + extra + "' '" + name + "/" + as + "'";
        for (const std::string& entry : completeAd(name))
            command += " '" + entry + "'";
        EXPECT_EQ(std::system(command.c_str()), 0);
        return gateway.url() + "/" + name + ".zip";
    }

    /// Serves an archive of these files, by their path inside the ad's folder, and gives its address.
    /// A content that starts with "random:" is that many bytes of noise, which no archiver can make smaller.
    std::string serveFiles(const std::string& name, const std::map<std::string, std::string>& contents) const {
        // The contents travel in a JSON file and not on the command line, so they may hold quotes,
        // line breaks and megabytes.
        const std::string listing =
            test::writeFile(name + ".files", Json(Json::object(contents.begin(), contents.end())).dump());
        // The archive is compressed, so a long run of one letter shrinks to little while noise
        // keeps its size. For "random:3000000" the text after the seventh character gives the
        // count, 3,000,000 bytes.
        const std::string command =
            "/usr/bin/python3 -c \"import json, os, sys, zipfile; a = zipfile.ZipFile(sys.argv[1], 'w', "
            "zipfile.ZIP_DEFLATED); [a.writestr(sys.argv[3] + '/' + n, os.urandom(int(c[7:])) if "
            "c.startswith('random:') else c) for n, c in json.load(open(sys.argv[2])).items()]; a.close()\" '" +
            served + name + ".zip' '" + listing + "' '" + name + "'";
        EXPECT_EQ(std::system(command.c_str()), 0);
        return gateway.url() + "/" + name + ".zip";
    }

    /// The gateway lists one ad for each address, and `list` asks for them.
    void fetch(TorvaneAd& list, const std::vector<std::string>& urls, int frames = 3) const {
        // Products are numbered by position: the second address belongs to "com.app1" with the id
        // "id&1". The ampersand in the id makes a request that forgets to escape it visible.
        Json::array offered;
        for (const std::string& url : urls) {
            const std::string number = std::to_string(offered.size());
            offered.push_back(
                Json::object{{"productId", "com.app" + number}, {"adsId", "id&" + number}, {"Path", url}});
        }
        gateway.set({{"house_ads", offered}});
        list.requestAdArray("device");
        // These frames let the reply arrive and the downloads begin. Without them the staging
        // folder could still be empty because nothing has started, and the wait below would end at
        // once.
        test::runFrames(frames);
        // Until every archive that came is installed: its sounds are judged in processes of their own.
        EXPECT_TRUE(test::runUntil([this] { return files().list(houseAds + ".staging").empty(); }));
    }

    // Counts regular files at every depth, so what lies in the staging folder is part of the sum.
    std::uintmax_t bytesOnDisk(const std::string& folder) const {
        std::uintmax_t bytes = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            bytes += entry.is_regular_file() ? entry.file_size() : 0;
        return bytes;
    }

    // A path that ends in a slash becomes a folder, and any other a file that holds "kept". A
    // failed ASSERT leaves only this function, so the test itself runs on.
    void put(const std::vector<std::string>& paths, const std::string& folder) const {
        for (const std::string& path : paths)
            ASSERT_TRUE(path.ends_with('/') ? files().createDirectory(folder + path)
                                            : files().write(folder + path, "kept"));
    }
    void put(const std::vector<std::string>& paths) const { put(paths, writable); }

    // Each file is listed as "path=content", for example "save=kept", so comparing two sets finds
    // changed contents as well as added or missing files. Empty folders are not listed.
    std::set<std::string> filesOnDisk() const {
        std::set<std::string> paths;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(writable)) {
            if (entry.is_regular_file())
                paths.insert(entry.path().string().substr(writable.size()) + "=" +
                             *files().read(entry.path().string()));
        }
        return paths;
    }

    // Members are built in the order of their declaration: `gateway` needs `served`, and
    // `houseAds` needs `writable`.
    const std::string served = test::scratchFolder("served");
    const std::string writable = files().writablePath();
    const std::string houseAds = writable + "houseAds/";
    test::Gateway gateway{served};
    test::JavaRecorder& java = test::javaSide();
    TorvaneFile& file = *TorvaneFile::getInstance();
    TorvaneInterstitialAd list{"spot"};
};

TEST_F(HouseAdListTest, ListsEachAdTwiceSkipsInstalledOnesAndSurvivesARestart) {
    // Only "com.app1", the product of archive b, counts as installed, so b must be neither listed
    // nor fetched.
    java.answerWith("isInstalledApp",
                    [](const auto& call) { return std::get<std::string>(call.arguments[0]) == "com.app1"; });
    java.answer("getScreenOrientation", std::string("portrait"));
    java.answer("getCountryCode", std::string("US"));
    const std::vector urls{serve("a", completeAd("a")), serve("b", completeAd("b")), serve("c", completeAd("c"))};
    fetch(list, urls);
    // The second round offers the same ads. The list must not grow, and the file requests stay at
    // two in all, for a and c, since both are installed by now.
    fetch(list, urls);

    EXPECT_EQ(file.getAdDataArrayString("spot"),
              R"([["com.app0","id&0","a"],["com.app0","id&0","a"],["com.app2","id&2","c"],["com.app2","id&2","c"]])");
    EXPECT_EQ(gateway.requests("files").size(), 2u);
    // The last request is the one to look at: "com.app1" can be named as installed only after the
    // first reply has made that product known.
    EXPECT_EQ(gateway.requests("house_ad_list").back()["data"].dump(),
              R"({"DeviceID":"device","adPList":["com.app1"],"country":"US","lan":"en","launchDay":1,"maxLevel":0,)"
              R"("placementId":"spot","screen":"portrait","sdkVersion":2})");

    // Built from the stored string alone, without a new request. The last letter of the folder
    // path names the ad, and closeAd moves on one record: the four records give a, a, c, c, and
    // the fifth turn starts over with a.
    TorvaneInterstitialAd restarted("spot");
    std::string turns;
    for (int turn = 0; turn < 5; ++turn) {
        turns += restarted.getValidAdResData()[0].string_value().back();
        restarted.closeAd();
    }
    EXPECT_EQ(turns, "aacca");
}

TEST_F(HouseAdListTest, AFailedReplyKeepsTheListAndAnUnreadableOneEmptiesIt) {
    // The address has no file behind it yet, so the list is stored while its only ad cannot be
    // installed.
    fetch(list, {gateway.url() + "/late.zip"});
    EXPECT_TRUE(list.getValidAdResData().is_null());

    serve("late", completeAd("late"));
    // The archive now exists, but the request and its resend both get status 0. The ad can
    // therefore come only from the list kept from before.
    gateway.override("house_ad_list", {{"body", Json::object{{"status", 0}}}, {"times", 2}});
    list.requestAdArray("device");
    test::runFor(6);
    EXPECT_FALSE(list.getValidAdResData().is_null()) << "the download is tried again";

    // Status 1 makes the reply count as a success, so its data is taken although it cannot be
    // read, and the stored list becomes empty.
    gateway.override("house_ad_list", {{"body", Json::object{{"status", 1}, {"data", "rubbish"}}}});
    fetch(list, {});
    EXPECT_EQ(file.getAdDataArrayString("spot"), "[]");
}

/// A list reply with status 1 that offers these products.
std::string replyOffering(const std::vector<std::string>& products) {
    Json::array offered;
    for (const std::string& product : products)
        offered.push_back(Json::object{{"productId", product}, {"Path", "https://ads.example/" + product + ".zip"}});
    // The ads travel as encrypted text inside `data`, while the status around it stays plain.
    return Json(Json::object{{"status", 1}, {"data", TorvaneTool::getInstance()->encrypt(Json(offered).dump())}})
        .dump();
}

/// prefix + from, ..., prefix + (to - 1), with `digits` digits each.
std::vector<std::string> numbered(const std::string& prefix, int from, int to, int digits = 1) {
    std::vector<std::string> names;
    for (int number = from; number < to; ++number) {
        // The number `to` itself is left out: "big" from 0 to 12 with 2 digits gives big00 to
        // big11. The max keeps the count of zeros from going below 0, so a number longer than
        // `digits` stays whole.
        const std::string figures = std::to_string(number);
        names.push_back(prefix + std::string(std::max(0, digits - static_cast<int>(figures.size())), '0') + figures);
    }
    return names;
}

std::vector<std::string> joined(std::vector<std::string> first, const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// A reply may list thousands of products, and each used to rewrite the whole stored set.
TEST_F(HouseAdListTest, AReplysProductsJoinTheStoredSetOnceEachInOneWrite) {
    // The one stored product must keep its place at the front when the reply names it again.
    file.setAdPackageSet(R"(["app1"])");
    std::vector<std::string> offered;
    // 1500 offers run through app0 to app899 and then repeat app0 to app599. With app1 already
    // stored, 899 new names join it, which makes 900.
    for (int product = 0; product < 1500; ++product)
        offered.push_back("app" + std::to_string(product % 900));
    // Forgets the write made by setAdPackageSet above, which would count as a second one.
    java.calls.clear();
    list.takeListReply(replyOffering(offered));

    const Json set = Json::parse(file.getAdPackageSet());
    ASSERT_EQ(set.array_items().size(), 900u);
    EXPECT_EQ(set[0], "app1");
    EXPECT_EQ(set[1], "app0");
    EXPECT_EQ(set[899], "app899");
    // The first argument of each recorded call is the key, so other strings stored meanwhile do
    // not disturb the count.
    const Json writes = java.argumentsOf("setStringForKey");
    EXPECT_EQ(
        std::ranges::count(writes.array_items(), "TorvaneAdPackageSet", [](const Json& write) { return write[0]; }), 1);
}

// The set used to take every product of every reply: 150,000 of them made each start take seconds.
TEST_F(HouseAdListTest, AtItsBoundTheProductSetKeepsWhatAReplyNamesAndThenTheNewest) {
    // Names of 102 bytes, so that 624 of them fill the 64 KB of the set.
    const std::string padding(96, 'p');
    struct Case {
        const char* bound;
        std::vector<std::string> known;
        std::vector<std::string> offered;
        std::vector<std::string> kept;
    };
    // In the first case 1000 known and two new names make 1002, so two must go; old0 is the oldest
    // but the reply names it, so old1 and old2 go. In the second, a name takes 105 bytes with its
    // quotes and comma: 624 names and the brackets take 65,521 of 65,536 bytes and one more does
    // not fit. Of 620 + 30 names the 26 oldest therefore go.
    const Case cases[] = {
        {"entries", numbered("old", 0, 1000), joined({"old0"}, numbered("new", 0, 2)),
         joined(joined({"old0"}, numbered("old", 3, 1000)), numbered("new", 0, 2))},
        {"bytes", numbered(padding + "old", 0, 620, 3), numbered(padding + "new", 0, 30, 3),
         joined(numbered(padding + "old", 26, 620, 3), numbered(padding + "new", 0, 30, 3))},
    };
    for (const Case& bounded : cases) {
        file.setAdPackageSet(Json(bounded.known).dump());
        // Cleared only after the known set is stored, so that the count of two covers the reply
        // alone.
        java.calls.clear();
        const test::LogCapture log;
        list.takeListReply(replyOffering(bounded.offered));

        // Arrays compare by position, so this checks the order of the names as well as which are
        // kept.
        EXPECT_EQ(Json::parse(file.getAdPackageSet()), Json(bounded.kept)) << bounded.bound;
        EXPECT_EQ(java.count("setStringForKey"), 2) << "the set and the list, once each";
        EXPECT_THAT(log.lines, ElementsAre(HasSubstr("of the oldest are left out"))) << bounded.bound;
    }
}

TEST_F(HouseAdListTest, AListTooLargeToKeepIsRefusedWithOneLineAndTheStoredOneStays) {
    list.takeListReply(replyOffering({"stored"}));
    const std::string stored = file.getAdDataArrayString("spot");
    // One ad, listed twice.
    ASSERT_EQ(list.getAdMaxNum(), 2);
    // Each ad names an archive, and that takes some room.
    std::vector<std::string> offered;
    // 3000 products of more than 100 bytes each, named once as product and once in the address,
    // come to well over the limit of 262,144 bytes.
    for (const std::string& product : numbered("app", 0, 3000))
        offered.push_back(product + std::string(100, '.'));

    const test::LogCapture log;
    list.takeListReply(replyOffering(offered));
    EXPECT_EQ(file.getAdDataArrayString("spot"), stored);
    // Nor do the refused reply's products join the known set: a refusal changes neither of the two
    // stored strings.
    EXPECT_EQ(file.getAdPackageSet(), R"(["stored"])");
    // Exactly one line, so the bound of a hundred ads is not reported as well: a reply this large
    // is refused whole and not cut down.
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("house-ad list is larger than 262144 bytes")));
}

// Each ad of the list is downloaded at once, so a reply of thousands would open thousands of transfers.
TEST_F(HouseAdListTest, AListTakesTheFirstHundredAdsOfAReply) {
    Json::array offered;
    for (int ad = 0; ad < 150; ++ad)
        offered.push_back(Json::object{{"productId", "app" + std::to_string(ad)},
                                       {"Path", "https://ads.example/a" + std::to_string(ad) + ".zip"}});
    const test::LogCapture log;
    list.takeListReply(
        Json(Json::object{{"status", 1}, {"data", TorvaneTool::getInstance()->encrypt(Json(offered).dump())}}).dump());

    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("names more than 100 ads")));
    // A hundred ads, each listed twice. Index 199 is thus the second record of the hundredth ad,
    // app99.
    EXPECT_EQ(list.getAdMaxNum(), 200);
    EXPECT_EQ(Json::parse(file.getAdDataArrayString("spot"))[199][0], "app99");
    // The cut holds for the ads to download, not for the products that the kit remembers.
    EXPECT_EQ(Json::parse(file.getAdPackageSet()).array_items().size(), 150u) << "every product is known";
}

TEST_F(HouseAdListTest, ReportsImpressionsAndClicksOfRealAdsOnly) {
    fetch(list, {serve("a", completeAd("a"))});
    TorvaneAd& client = list;
    // The single ad fills indices 0 and 1, so -1 and 2 lie just outside the list on either side.
    // Only index 1 may lead to a report, one for the view and one for the click.
    for (const int index : {-1, 1, 2}) {
        client.showAd(index);
        test::runFrames();
        client.clickAd(index);
        test::runFrames();
    }
    const auto reports = gateway.requests("house_ad_report");
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0]["data"]["cmd"], "Impressions");
    EXPECT_EQ(reports[1]["data"]["cmd"], "Click");
    EXPECT_EQ(reports[1]["data"]["adsId"], "id&0");
    const Json tracking = gateway.requests("house_ad_tracking").at(0);
    // The device id is the encrypted part of the tracking request; the other values stand plainly
    // in the address. There "id&0" has to become "id%260", as its ampersand would otherwise begin
    // a new field.
    EXPECT_EQ(TorvaneTool::getInstance()->decrypt(tracking["fields"]["dd"].string_value()), "device");
    EXPECT_THAT(tracking["target"].string_value(),
                EndsWith("&placementId=spot&adsId=id%260&pn=com.app0&lan=en&country=&launchDay=1&maxLevel=0"));
    EXPECT_EQ(java.argumentsOf("showMarketForTorvane").dump(), R"([["com.app0"]])");
}

TEST_F(HouseAdListTest, NoAdTouchesAnythingThatIsNotItsOwn) {
    // Stands for the game's own files beside the ads: a picture folder, its archive, a save and a
    // list. Several of the addresses below are named after them.
    put({"parrot/", "parrot/picture.webp", "parrot.zip", "save", "list-online.json"});
    const auto before = filesOnDisk();
    const auto with = [](std::vector<std::string> entries, const std::string& extra) {
        entries.push_back(extra);
        return entries;
    };
    // Tries each way by which a record could reach the disk: the download task, the resources of
    // every index, and the icon paths.
    const auto examine = [](TorvaneAd& ads) {
        ads.startDownloadTask();
        test::runFrames(2);
        for (int index = 0; index < ads.getAdMaxNum(); ++index)
            EXPECT_TRUE(ads.getAdResData(index).is_null()) << index;
        ads.updateIconCcbiPathArray();
        EXPECT_THAT(ads.getIconCcbiPathArray(), IsEmpty());
    };

    // Some of these give no usable folder name, some name the game's own files, and one uses
    // another scheme than the gateway's. The archives at the end have a dotted name, an entry
    // outside their folder, a folder of another name, no layout, or a layout named jigsawMapLayer.
    // None may leave a file behind, not even under houseAds/.
    const std::vector<std::string> hostile{"",
                                           "/",
                                           ".",
                                           "..",
                                           "../files",
                                           "parrot",
                                           "save",
                                           gateway.url() + "/",
                                           gateway.url() + "/.zip",
                                           gateway.url() + "/..zip",
                                           gateway.url() + "/...zip",
                                           "file://" + served + "parrot.zip",
                                           serve("board.json", completeAd("board.json")),
                                           serve("wide", with(completeAd("wide"), "list-online.json")),
                                           serve("up", with(completeAd("up"), "up/../../save")),
                                           serve("other", completeAd("parrot")),
                                           serve("bare", {"bare/", "bare/a.png"}),
                                           serve("poser", with(completeAd("poser"), "poser/jigsawMapLayer.ccbi"))};
    fetch(list, hostile);
    examine(list);
    EXPECT_EQ(filesOnDisk(), before);

    // The same texts now stand as folder names in a stored list, behind a number and a record that
    // is too short. Reading the stored list thus has to check the shape of a record before it uses
    // the fields.
    Json::array records{7, Json::array{"short"}};
    for (const std::string& resource : hostile)
        records.push_back(Json::array{"app", "id", resource});
    file.setAdDataArrayString("stored", Json(records).dump());
    TorvaneAd stored("stored");
    examine(stored);
    EXPECT_EQ(filesOnDisk(), before);
}

TEST_F(HouseAdListTest, AnAdAndAPicturePackNeverTakeEachOthersFolder) {
    // The game already has a picture folder with the name of the second ad, and none with the name
    // of the first.
    put({"elk_pieces48/", "elk_pieces48/elk_pieces48_bk.webp"});
    fetch(list,
          {serve("parrot_pieces48", completeAd("parrot_pieces48")), serve("elk_pieces48", completeAd("elk_pieces48"))});

    // Indices 0 and 2 are the first records of the two ads.
    for (const int index : {0, 2})
        EXPECT_THAT(list.getAdResData(index)[TorvaneAd::kFolder].string_value(), StartsWith(houseAds)) << index;
    // Both ads live under houseAds/: no parrot_pieces48 appears beside the game's folders, and the
    // picture in elk_pieces48 is still alone there.
    EXPECT_THAT(files().list(writable), ElementsAre("elk_pieces48", "houseAds"));
    EXPECT_THAT(files().list(writable + "elk_pieces48"), ElementsAre("elk_pieces48_bk.webp"));
}

TEST_F(HouseAdListTest, SortsAFoldersFilesAndRemovesIncompleteAds) {
    // Written straight into the ads folder and without a ".checked" file, as an ad that was
    // installed before there was such a check.
    put(completeAd("a"), houseAds);
    put({"a/s.plist", "a/b.jpg", "a/m.mp3", "a/p.png", "a/s_moskAdPng.png", "a/a_adIcon.png", "a/B.PNG"}, houseAds);
    put({"noLayout/", "noLayout/noLayout_adIcon.ccbi", "noIcon/", "noIcon/MoskInterstitialAd.ccbi"}, houseAds);
    // Which leads to all of them, so that none goes unused.
    ASSERT_TRUE(files().write(houseAds + "a/MoskInterstitialAd.ccbi",
                              "MoskInterstitialAd s.plist b.jpg m.mp3 p.png s_moskAdPng.png a_adIcon.png B.PNG"));
    file.setAdDataArrayString("icons", R"([["p","1","noLayout"],["p","2","noIcon"],["p","3","a"],["p","3","a"]])");
    TorvaneIconAdController& icons = *TorvaneIconAdController::getInstance();
    // Before `init` there is no list, and the index of -1 says so.
    EXPECT_EQ(icons.getNextIconPath().adIndex, -1);
    icons.init("icons");

    EXPECT_TRUE(icons.getTorvaneAd()->getAdResData(0).is_null());
    // The records at 0 and 1 name incomplete ads and are passed over, so the first icon belongs to
    // index 2.
    EXPECT_EQ(icons.getNextIconPath().plistPath, houseAds + "a/a_adIcon.plist");
    EXPECT_EQ(icons.getCurShowAdIndex(), 2);
    EXPECT_THAT(files().list(houseAds), ElementsAre("a"));
    EXPECT_TRUE(icons.getAdResData().is_null()) << "until its check, which the version that installed it did not make";
    // The check runs apart from the call that asked for it; once its ".checked" file is there, the
    // resources are given out.
    ASSERT_TRUE(test::runUntil([&] { return files().exists(houseAds + "a/.checked"); }));
    // After the folder come the sheets, the JPEGs, the sounds and the PNGs. The icon's own sheet
    // and image, the "_moskAdPng" image and B.PNG with its capital ending are left out, although
    // the layout names the images among them.
    EXPECT_EQ(icons.getAdResData().dump(), "[\"" + houseAds + R"(a",["s.plist"],["b.jpg"],["m.mp3"],["p.png"]])");
}

// The screen decodes every image of an ad whole: a file of a few kilobytes may claim a quarter of a gigabyte.
TEST_F(HouseAdListTest, AnAdWithAnImageLargerThanADownloadMayHaveIsRefused) {
    // The limit is 4,194,304 pixels. The huge image claims 8192 x 8192 = 67,108,864, which at four
    // bytes each is 256 MB; the fine one has 727,040.
    engine::options().largestDownloadedImagePixels = 2048 * 2048;
    const std::string images = test::scratchFolder("images");
    fetch(list, {serveWithImage("huge", test::writePngOfSize(images + "huge.png", 8192, 8192)),
                 serveWithImage("fine", test::writePngOfSize(images + "fine.png", 640, 1136))});

    EXPECT_TRUE(list.getAdResData(0).is_null());
    EXPECT_EQ(list.getAdResData(2)[TorvaneAd::kPngs].dump(), R"(["scene.png"])");
    // The staging folder itself stays after an installation, but empty, since `fetch` has waited
    // for that.
    EXPECT_THAT(files().list(houseAds), ElementsAre(".staging", "fine"));

    // One that an earlier version installed is refused when it is next examined, and removed.
    put(completeAd("old"), houseAds);
    // The layout and icon files come from `put`; only this image, copied from the refused ad,
    // gives a reason to remove the folder.
    ASSERT_TRUE(files().write(houseAds + "old/scene.png", *files().read(images + "huge.png")));
    file.setAdDataArrayString("stored", R"([["app","id","old"]])");
    TorvaneAd stored("stored");
    EXPECT_TRUE(stored.getAdResData(0).is_null());
    EXPECT_THAT(files().list(houseAds), ElementsAre(".staging", "fine"));

    // Nor may its images together claim more than a few of the largest, since the screen holds them all at once.
    put(completeAd("many"), houseAds);
    // Each image has 4,000,000 pixels and passes the limit for a single one. Only their sum of
    // 20,000,000 can have the ad refused.
    for (const char* part : {"a", "b", "c", "d", "e"})
        test::writePngOfSize(houseAds + "many/" + part + ".png", 2000, 2000);
    file.setAdDataArrayString("many", R"([["app","id","many"]])");
    TorvaneAd many("many");
    EXPECT_TRUE(many.getAdResData(0).is_null());
    EXPECT_THAT(files().list(houseAds), ElementsAre(".staging", "fine"));
}

// The screen preloads an ad's sounds as it opens, each decoded whole: a few kilobytes may decode to gigabytes.
TEST_F(HouseAdListTest, AnAdWithASoundLongerThanASoundMayBeIsRefusedWithOneLine) {
    const std::string sounds = test::scratchFolder("sounds");
    // An hour is far above the 300 s allowed, while the file itself stays small.
    ASSERT_TRUE(files().write(sounds + "hour.mp3", test::silence(3600, test::kFlacOfFewBytes)));
    const std::string shipped = test::projectRoot() + "/build/assets/popup.mp3";
    // Held in an optional so that `emplace` can later begin a fresh capture, free of the lines
    // from the installation.
    std::optional<test::LogCapture> log(std::in_place);
    // A layout's timeline plays a sound by any name: the mixer knows its kind by its bytes.
    fetch(list, {serveWithImage("long", sounds + "hour.mp3", "tune.mp3"),
                 serveWithImage("wave", sounds + "hour.mp3", "tune.wav"), serveWithImage("fine", shipped, "tune.mp3")});
    EXPECT_THAT(log->lines, ElementsAre(HasSubstr("tune.mp3 plays longer than the 300 s"),
                                        HasSubstr("tune.wav plays longer than the 300 s")));
    EXPECT_TRUE(list.getAdResData(0).is_null());
    EXPECT_TRUE(list.getAdResData(2).is_null());
    // Index 4 is the third ad, whose sound is a real one that ships with the game.
    EXPECT_EQ(list.getAdResData(4)[TorvaneAd::kSounds].dump(), R"(["tune.mp3"])");
    EXPECT_THAT(files().list(houseAds), ElementsAre(".staging", "fine"));

    // One that an earlier version installed is checked when it is next examined, without a frame waiting, and then
    // refused and removed.
    put(completeAd("old"), houseAds);
    ASSERT_TRUE(files().write(houseAds + "old/tune.mp3", *files().read(sounds + "hour.mp3")));
    ASSERT_TRUE(files().write(houseAds + "old/MoskInterstitialAd.ccbi", "MoskInterstitialAd\ntimeline open\n  sound 0:tune.mp3"));
    file.setAdDataArrayString("stored", R"([["app","id","old"]])");
    TorvaneAd stored("stored");
    log.emplace();
    // This call gives null at once and leaves the sound to a check that goes on after it. The wait
    // ends when that check has removed the folder, and the second call then finds nothing to show.
    EXPECT_TRUE(stored.getAdResData(0).is_null());
    EXPECT_TRUE(test::runUntil([&] { return !files().isDirectory(houseAds + "old"); }));
    EXPECT_TRUE(stored.getAdResData(0).is_null());
    // One line for both calls: asking again after the refusal adds none.
    EXPECT_THAT(log->lines, ElementsAre(HasSubstr("tune.mp3 plays longer than the 300 s")));
    EXPECT_THAT(files().list(houseAds), ElementsAre(".staging", "fine"));
}

// A judging that never ends tells nothing of the sound: its process may have copied a lock that another thread held.
// An ad that an earlier version installed was removed for it; it is not shown until a check ends, and loses nothing.
TEST_F(HouseAdListTest, AnInstalledAdWhoseSoundsJudgingDoesNotEndIsKeptForALaterCheck) {
    // For bytes that hold the marker the hook never returns. The loop is needed because pause()
    // comes back after a signal. All other sounds pass through at once.
    engine::setDecoderHook([](std::string_view bytes) {
        while (bytes.find("never ends") != std::string_view::npos)
            pause();
    });
    put(completeAd("old"), houseAds);
    // The marker follows a complete wave, so the sound itself is in order and can pass once the
    // hook is gone.
    ASSERT_TRUE(files().write(houseAds + "old/tune.mp3", test::waveOfSilence(8000, 4000) + "never ends"));
    ASSERT_TRUE(
        files().write(houseAds + "old/MoskInterstitialAd.ccbi", "MoskInterstitialAd\ntimeline open\n  sound 0:tune.mp3"));
    file.setAdDataArrayString("stored", R"([["app","id","old"]])");
    TorvaneAd stored("stored");
    std::optional<test::LogCapture> log(std::in_place);
    EXPECT_TRUE(stored.getAdResData(0).is_null());
    // The line appears when the judging is given up, which is the only sign that this check is
    // over.
    ASSERT_TRUE(test::runUntil([&] { return !log->lines.empty(); }));
    EXPECT_THAT(log->lines, ElementsAre(HasSubstr("old is not shown yet: tune.mp3 does not finish being judged")));
    EXPECT_TRUE(files().exists(houseAds + "old/tune.mp3"));

    // From here on the same file can be judged to its end. The next call still gives null, but it
    // starts another check, and that one writes ".checked".
    engine::setDecoderHook(nullptr);
    log.emplace();
    EXPECT_TRUE(stored.getAdResData(0).is_null());
    ASSERT_TRUE(test::runUntil([&] { return files().exists(houseAds + "old/.checked"); }));
    EXPECT_EQ(stored.getAdResData(0)[TorvaneAd::kSounds].dump(), R"(["tune.mp3"])");
    // The first attempt leaves nothing behind that a later, successful check would report.
    EXPECT_THAT(log->lines, IsEmpty());
}

// A wave whose header gives 256 channels passed, and the mixer, which keeps the count in 8 bits, divided by zero as it
// weighed the file: the game ended within a second of the wall, at every start, whatever the file's name.
TEST_F(HouseAdListTest, AnAdWithASoundThatWouldEndTheMixerIsRefusedAtInstallWithOneLine) {
    const std::string wave = test::writeFile("channels.wav", test::waveOf(256, 8000, 8, 3, true));
    const std::string picture = test::writePngOfSize(test::scratchFolder("images") + "fine.png", 64, 64);
    // The second round offers the same two ads again: the one is refused again, with one line of
    // its own, and the other stays installed.
    for (int start = 0; start < 2; ++start) {
        const test::LogCapture log;
        // The name filler.bin has no ending of a sound, yet the layout plays it, so the check has
        // to go by the layout and the bytes.
        fetch(list, {serveWithImage("wide", wave, "filler.bin"), serveWithImage("fine", picture)});
        EXPECT_THAT(log.lines, ElementsAre(HasSubstr("filler.bin gives 256 channels"))) << start;
        EXPECT_TRUE(list.getAdResData(0).is_null());
        EXPECT_THAT(files().list(houseAds), ElementsAre(".staging", "fine"));
    }
}

/// The highest that the program's memory has been, in bytes.
std::size_t peakBytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in units of 1024 bytes. The value is a peak and never falls, so the
    // difference of two readings is growth beyond the earlier peak. RUSAGE_SELF leaves child
    // processes out, which lets the test tell decoding here from decoding in a process of the
    // check's own.
    return static_cast<std::size_t>(usage.ru_maxrss) * 1024;
}

// Every sound of an ad was decoded whole in the game's own process as it installed, and again at every start and every
// show: a FLAC of a few kilobytes that plays 295 s decodes to 52 MB, and forty of them froze the window for half a
// minute. The check judges each once, in a process of its own, and a start and a show read what it kept.
TEST_F(HouseAdListTest, AnAdsSoundsAreJudgedOnceAndNeverDecodedInTheGamesProcess) {
    const std::string sounds = test::scratchFolder("sounds");
    ASSERT_TRUE(files().write(sounds + "long.flac", test::silence(295, test::kFlacOfFewBytes)));
    // Read after the sound has been made, so that making it does not count as growth.
    const std::size_t before = peakBytes();
    fetch(list, {serveWithImage("long", sounds + "long.flac", "tune.mp3")});
    for (int start = 0; start < 3; ++start) {
        // Each object plays one start of the game. No frame runs between building it and asking,
        // so the answer has to come from the kept result of the check.
        TorvaneInterstitialAd started("spot");
        EXPECT_EQ(started.getValidAdResData()[TorvaneAd::kSounds].dump(), R"(["tune.mp3"])") << start;
    }
    // Decoded here, the sound alone would take 52 MB; the sanitizers' own bookkeeping takes some more.
#ifdef __SANITIZE_ADDRESS__
    EXPECT_LT(peakBytes() - before, 32u << 20);
#else
    // 16 MB is less than a third of the 52 MB that decoding the sound here would add.
    EXPECT_LT(peakBytes() - before, 16u << 20);
#endif
}

// As `zip -fz` writes it: the directory gives each size as 4294967295, and the real one in a field of 64 bits.
TEST_F(HouseAdListTest, AnAdZippedWithSixtyFourBitSizesInstalls) {
    const std::string source = test::scratchFolder("wide");
    put(completeAd("wide"), source);
    // Zipped from inside the source folder, so that the entries begin with "wide/", the name that
    // the archive's address gives the ad.
    ASSERT_EQ(std::system(("cd '" + source + "' && zip -qr -fz '" + served + "wide.zip' wide").c_str()), 0);
    const test::LogCapture log;
    fetch(list, {gateway.url() + "/wide.zip"});
    EXPECT_THAT(log.lines, IsEmpty());
    EXPECT_EQ(list.getAdResData(0)[TorvaneAd::kFolder].string_value(), houseAds + "wide");
}

// The check of an ad's bytes took an archive that it could not read as one that fits, and opened a path that was no
// regular file, which the unpacker then refused in silence.
TEST_F(HouseAdListTest, AnArchiveThatCannotBeReadIsRefusedWithOneLine) {
    const auto ad = *sdk::HouseAdFolder::named("ad");
    // Gives the path at which `install` looks for the archive; each case below puts something else
    // there.
    const std::string archive = ad.prepareDownload();
    const std::string source = test::scratchFolder("whole");
    put(completeAd("ad"), source);
    ASSERT_EQ(std::system(("cd '" + source + "' && zip -qr '" + source + "ad.zip' ad").c_str()), 0);
    // A good archive to begin with, so that the shortened copy differs from it only in its missing
    // end.
    const std::string whole = *files().read(source + "ad.zip");
    // The record that closes a ZIP file takes at least 22 bytes, so cutting off 30 removes it and
    // with it the way to the directory. Opening a pipe to read waits for a writer, and here none
    // ever comes, so a check that opened it plainly would hang.
    const std::pair<const char*, std::function<void()>> archives[] = {
        {"no archive", [&] { ASSERT_TRUE(files().write(archive, "no archive at all")); }},
        {"cut short", [&] { ASSERT_TRUE(files().write(archive, whole.substr(0, whole.size() - 30))); }},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(archive.c_str(), 0600), 0); }},
        {"a folder", [&] { ASSERT_TRUE(files().createDirectory(archive)); }},
    };
    for (const auto& [kind, make] : archives) {
        make();
        const test::LogCapture log;
        // Starts as true, so a false below shows that the callback has come, and that it came
        // before `install` returned, as no frame runs between.
        bool installed = true;
        ad.install([&installed](bool done) { installed = done; });
        EXPECT_FALSE(installed) << kind;
        EXPECT_THAT(log.lines, ElementsAre(HasSubstr("is refused"))) << kind;
        EXPECT_FALSE(ad.exists()) << kind;
        // Clears the path for the next case; remove_all takes a folder as well as a file or a
        // pipe.
        std::filesystem::remove_all(archive);
    }
}

TEST_F(HouseAdListTest, ListsWaitForTheDeviceIdAndUnknownPositionsUseZero) {
    TorvaneAdController& controller = *TorvaneAdController::getInstance();
    // This ad has an address but neither a product nor an id, and it still counts as an ad below.
    gateway.set({{"house_ads", Json::array{Json::object{{"Path", serve("a", completeAd("a"))}}}}});
    controller.addAdInit("0", "fallback");
    // An empty device id starts nothing: the position added above stays without a request until a
    // real id comes.
    controller.firstRequestAdMap("");
    test::runFrames(3);
    EXPECT_THAT(gateway.requests("house_ad_list"), IsEmpty());

    controller.firstRequestAdMap("device");
    test::runFrames(3);
    // No list was added for "anywhere", so the answer comes from the list of position "0".
    EXPECT_TRUE(controller.isHasAd("anywhere"));
    // The device id is known by now, so a list added late sends its request without another
    // firstRequestAdMap.
    controller.addAdInit("0", "second");
    test::runFrames(3);
    EXPECT_EQ(gateway.requests("house_ad_list").size(), 2u);
}

} // namespace

namespace {

TEST_F(HouseAdListTest, AdsNoLongerListedGoOnceANewListHasCome) {
    // A second list over the same ads folder. Its ad must outlive each cleaning that the first
    // list sets off.
    TorvaneAd other("other");
    fetch(other, {serve("kept", completeAd("kept"))});
    const std::vector first{serve("a", completeAd("a")), serve("b", completeAd("b"))};
    fetch(list, first);
    // What broken-off work leaves: a finished and a partial download, a half-unpacked folder, a
    // file beside the ads, and in b a file that no layout uses.
    put({".staging/gone.zip", ".staging/gone.zip.download", ".staging/half/", ".staging/half/x.png", "stray",
         "b/unused.png"},
        houseAds);
    ASSERT_THAT(files().list(houseAds), ElementsAre(".staging", "a", "b", "kept", "stray"));

    // Both the request and its resend fail. Without a new list nothing in the ads folder may go,
    // not even the stray file.
    gateway.override("house_ad_list", {{"body", Json::object{{"status", 0}}}, {"times", 2}});
    list.requestAdArray("device");
    test::runFor(6);
    EXPECT_THAT(files().list(houseAds), ElementsAre(".staging", "a", "b", "kept", "stray")) << "no new list came";

    // The new list drops a, keeps b and adds c. The cleaning takes a and the stray file, and also
    // empties the staging folder.
    fetch(list, {first[1], serve("c", completeAd("c"))});
    EXPECT_THAT(files().list(houseAds), ElementsAre(".staging", "b", "c", "kept")) << "another list still names kept";
    EXPECT_THAT(files().list(houseAds + ".staging"), IsEmpty());
    EXPECT_FALSE(list.getAdResData(0).is_null());
    EXPECT_FALSE(files().exists(houseAds + "b/unused.png")) << "which an earlier version kept";
    // With an empty list here, no list names "kept" any longer, and its folder goes as well.
    fetch(other, {});
    EXPECT_THAT(files().list(houseAds), ElementsAre(".staging", "b", "c"));
}

TEST_F(HouseAdListTest, AnAdKeepsOnlyTheFilesThatItsLayoutsLeadTo) {
    // The layout below asks for hero.png, and no file has that name. It is a frame of this sheet,
    // so both the sheet and its parts.png have to stay.
    const std::string sheet = R"(<plist version="1.0"><dict><key>frames</key><dict>
  <key>hero.png</key><dict><key>frame</key><string>{{0,0},{2,2}}</string></dict></dict>
  <key>metadata</key><dict><key>textureFileName</key><string>parts.png</string></dict></dict></plist>)";
    // No layout asks for the frame of this sheet, so the sheet goes, and spare.png with it,
    // although the sheet names that image.
    const std::string otherSheet = R"(<plist version="1.0"><dict><key>frames</key><dict>
  <key>nowhere.png</key><dict><key>frame</key><string>{{0,0},{2,2}}</string></dict></dict>
  <key>metadata</key><dict><key>textureFileName</key><string>spare.png</string></dict></dict></plist>)";
    // Each kind of use keeps its files: a sprite its image or sheet, a label its font, a timeline
    // its sound, and the skeleton "fox" its atlas and bones, with the atlas leading on to fox.png.
    // The icon's sheet keeps ad_adIcon.png. Only other.plist, spare.png, unused.png and the two
    // fillers have nothing that leads to them.
    fetch(list, {serveFiles("ad", {{"MoskInterstitialAd.ccbi",
                                    "MoskInterstitialAd\n  sprite scene.jpg @ndBg\n"
                                    "  sprite hero.png\n  sprite \"my picture.png\"\n  label \"Hi\" font=words.ttf\n"
                                    "  skeleton fox\ntimeline open\n  sound 0:chime.mp3"},
                                   {"ad_adIcon.ccbi", "ad_adIcon\n  sprite ad_adIcon_face.png"},
                                   {"ad_adIcon.plist", "<key>textureFileName</key><string>ad_adIcon.png</string>"},
                                   {"ad_adIcon.png", "icon"},
                                   {"scene.jpg", "jpg"},
                                   {"my picture.png", "png"},
                                   {"parts.plist", sheet},
                                   {"parts.png", "png"},
                                   {"chime.mp3", "mp3"},
                                   {"words.ttf", "font"},
                                   {"fox.atlas", "fox.png\nsize: 2,2"},
                                   {"fox.png", "png"},
                                   {"fox.skel", "bones"},
                                   {"other.plist", otherSheet},
                                   {"spare.png", "png"},
                                   {"unused.png", "png"},
                                   {"filler.bin", "random:100000"},
                                   {"deep/filler.jpg", "random:100000"}})});

    // The folder "deep" is missing too, so nothing remains of a subfolder whose only file is
    // unused.
    EXPECT_THAT(files().list(houseAds + "ad"),
                UnorderedElementsAre(".checked", "MoskInterstitialAd.ccbi", "ad_adIcon.ccbi", "ad_adIcon.plist", "ad_adIcon.png",
                                     "scene.jpg", "my picture.png", "parts.plist", "parts.png", "chime.mp3",
                                     "words.ttf", "fox.atlas", "fox.png", "fox.skel"));
    // The icon's image stays on disk but is not among the PNGs that the screen loads.
    std::vector<std::string> pngs;
    const Json resources = list.getAdResData(0);
    for (const Json& png : resources[TorvaneAd::kPngs].array_items())
        pngs.push_back(png.string_value());
    EXPECT_THAT(pngs, UnorderedElementsAre("fox.png", "my picture.png", "parts.png"))
        << "nothing unused is loaded either";
}

// A real ad holds about 0.3 MB; one with megabytes that it never uses, a hundred times over, filled the phone.
TEST_F(HouseAdListTest, TheAdsFolderHoldsBoundedBytes) {
    // What that one unpacks to is known before it is unpacked; the other is refused once unpacked, and neither is
    // fetched again while the others wait for room.
    std::vector urls{
        serveFiles("huge", {{"MoskInterstitialAd.ccbi", "MoskInterstitialAd\n  sprite scene.jpg @ndBg"},
                            {"scene.jpg", std::string(6 << 20, 'a')}}),
        serveFiles("poser", {{"MoskInterstitialAd.ccbi", "MoskInterstitialAd\n  include jigsawMapLayer.ccbi"},
                             {"jigsawMapLayer.ccbi", "QCoreLayer"}})};
    // Twelve ads of 3,000,000 bytes of noise make 36,000,000, more than the 33,554,432 bytes of
    // the bound, so at least one of them finds no room.
    for (const std::string& name : numbered("big", 0, 12, 2))
        urls.push_back(serveFiles(name, {{"MoskInterstitialAd.ccbi", "MoskInterstitialAd\n  sprite scene.jpg @ndBg"},
                                         {"scene.jpg", "random:3000000"}}));
    const test::LogCapture log;
    // Thirty frames and not three, as fourteen archives have to be fetched and considered.
    fetch(list, urls, 30);

    const std::uintmax_t held = bytesOnDisk(houseAds);
    // Eleven of the large ads come to about 33,000,000 bytes and still fit. The lower bound of
    // 25,165,824 asks for at least nine, so refusing too many fails as well.
    EXPECT_LE(held, 32u << 20);
    EXPECT_GE(held, 24u << 20) << "as many as fit";
    // The two refused ads take indices 0 to 3, so index 4 is big00, the first ad that can be
    // installed.
    EXPECT_FALSE(list.getAdResData(4).is_null());
    EXPECT_FALSE(files().isDirectory(houseAds + "huge"));
    EXPECT_FALSE(files().isDirectory(houseAds + "poser"));
    for (const char* refused : {"/huge.zip", "/poser.zip"}) {
        // The requests are matched by the end of their address, and each refused archive must have
        // been fetched exactly once.
        const Json::array fetched = gateway.requests("files");
        EXPECT_EQ(
            std::ranges::count_if(
                fetched, [&](const Json& request) { return request["target"].string_value().ends_with(refused); }),
            1)
            << refused;
    }
    EXPECT_THAT(files().list(houseAds + ".staging"), IsEmpty());
    // One line for the refused ad, however often the list is gone through while others wait.
    EXPECT_EQ(std::ranges::count_if(log.lines,
                                    [](const std::string& line) { return line.find("huge") != std::string::npos; }),
              1);
    // One line in all for lack of room, not one for each ad that is left out.
    EXPECT_EQ(std::ranges::count_if(log.lines,
                                    [](const std::string& line) { return line.find("no room") != std::string::npos; }),
              1);
}

} // namespace
