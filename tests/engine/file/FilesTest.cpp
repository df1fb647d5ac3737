/*
 * Checks the file service on real folders: finding files along search paths, reading through an
 * asset index, and writing by way of a draft that then takes the file's place. Much of it puts
 * something odd, such as a link, a pipe or a folder, where a file or its draft belongs, and checks
 * that nothing outside is changed and no call hangs. Failures are judged by the return value
 * together with the lines captured from the log.
 */
#include "engine/file/Files.h"
#include "engine/file/Path.h"
#include "support/LogCapture.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace {

using namespace engine;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
namespace fs = std::filesystem;

/// A file service whose assets a test can write.
struct FileService : testing::Test {
    // Files put in "shipped" by a test appear to the service under "assets/", while "own" becomes
    // its writable folder. Both lie inside the writable folder of the global service.
    FileService() { service.mount(files().writablePath() + "shipped", files().writablePath() + "own"); }

    Files service;
};

TEST_F(FileService, LooksAlongTheSearchPathsAndRemembersNoFailure) {
    service.addSearchPath("res");
    // Asking before the file exists matters: a remembered miss would make the next lookup fail
    // too.
    EXPECT_FALSE(service.exists("a.txt"));
    test::writeFile("shipped/res/a.txt", "shipped");
    EXPECT_EQ(service.fullPath("a.txt"), "assets/res/a.txt");

    ASSERT_TRUE(service.write(service.writablePath() + "a.txt", "own"));
    // The flag puts this folder ahead of "res", so the bare name now finds the written file, while
    // the full path still reaches the shipped one.
    service.addSearchPath(service.writablePath(), true);
    EXPECT_EQ(service.read("a.txt"), "own");
    EXPECT_EQ(service.read("assets/res/a.txt"), "shipped");
    // Passed on as a C string, this name would end at the zero byte and match a.txt.
    EXPECT_FALSE(service.exists("a.txt\0.png"s));
}

TEST_F(FileService, AFolderThatLendsSomeOfItsFilesHidesTheOthers) {
    const std::string folder = service.writablePath() + "pack/";
    for (const char* name : {"own.png", "other.png", "inner/own.png"})
        ASSERT_TRUE(service.createDirectory(folder + "inner") && service.write(folder + name, name));
    // Names in the list are relative to the folder, and a file left out of it can still be read by
    // its full path.
    service.addLendingSearchPath(folder, {"own.png", "inner/own.png"});
    EXPECT_EQ(service.read("own.png"), "own.png");
    EXPECT_EQ(service.read("inner/own.png"), "inner/own.png");
    EXPECT_FALSE(service.exists("other.png"));
    EXPECT_EQ(service.read(folder + "other.png"), "other.png") << "by its full path";

    // Adding the same folder again replaces its list instead of extending it, so own.png is no
    // longer lent.
    service.addLendingSearchPath(folder, {"other.png"});
    EXPECT_EQ(std::pair(service.exists("own.png"), service.exists("other.png")), std::pair(false, true));
    service.removeSearchPath(folder);
    service.addSearchPath(folder);
    EXPECT_TRUE(service.exists("own.png")) << "a folder added anew lends all";
}

TEST_F(FileService, GoesThroughTheAssetIndex) {
    // The index acts at three points of a read: remap() changes where the file is looked for,
    // cached() can answer in place of the disk, and decode() alters the bytes that were read. Each
    // leaves a visible mark on the result.
    struct Index : AssetIndex {
        void remap(std::string& directory, std::string& name) override {
            if (directory + name == "assets/a.txt")
                name = "stored";
        }
        std::optional<std::string> cached(const std::string&) override { return cache; }
        void decode(const std::string& path, std::string& bytes) override { bytes += " from " + path; }

        std::optional<std::string> cache;
    } index;
    test::writeFile("shipped/stored", "bytes");
    service.setAssetIndex(&index);

    EXPECT_EQ(service.read("a.txt"), "bytes from assets/stored");
    const std::string own = service.writablePath() + "own.txt";
    ASSERT_TRUE(service.write(own, "saved"));
    // Files in the writable folder are decoded as well, so the mark carries their path.
    EXPECT_EQ(service.read(own), "saved from " + own);
    index.cache = "at hand";
    // The mark of decode() is missing here: cached bytes are returned as they are.
    EXPECT_EQ(service.read("a.txt"), "at hand");
}

TEST_F(FileService, AFailedWriteKeepsTheOldFile) {
    const std::string file = service.writablePath() + "save";
    ASSERT_TRUE(service.write(file, "old"));
    // A write first fills a file with the suffix ".draft". A folder of that name blocks it, which
    // makes the write fail before the old file is touched.
    service.createDirectory(file + ".draft");

    const test::LogCapture log;
    EXPECT_FALSE(service.write(file, "new"));
    EXPECT_EQ(service.read(file), "old");
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr(file)));
}

TEST_F(FileService, KnowsWhetherEveryFileItWroteHoldsWhatItWasLastGiven) {
    const std::string file = service.writablePath() + "board";
    const std::string other = service.writablePath() + "other";
    service.createDirectory(file + ".draft");
    const test::LogCapture log;
    ASSERT_FALSE(service.write(file, "moves"));
    EXPECT_TRUE(service.write(other, "kept"));
    // The failure is remembered for its own path. It is settled by a later write to that path or,
    // as shown below, by removing the file.
    EXPECT_FALSE(service.holdsAllWritten()) << "another file written since does not make up for it";

    fs::remove(file + ".draft");
    ASSERT_TRUE(service.write(file, "moves"));
    EXPECT_TRUE(service.holdsAllWritten());

    service.createDirectory(other + ".draft");
    ASSERT_FALSE(service.write(other, "lost"));
    EXPECT_TRUE(service.removeFile(other));
    EXPECT_TRUE(service.holdsAllWritten()) << "a file removed holds nothing that was lost";

    EXPECT_FALSE(service.write("/proc/no-such-folder/shot.png", "pixels"));
    EXPECT_TRUE(service.holdsAllWritten()) << "only the writable folder holds the game's saves";
}

/// A file outside the data folder that a link may point at, and whether it is still as it was.
struct Outside {
    // Clears away what an earlier run may have left. The path is already set here, since members
    // are initialised before the constructor's body runs.
    Outside() { fs::remove(file); }
    bool untouched() const { return service.read(file) == std::optional<std::string>(before); }

    Files service;
    std::string file = test::scratchFolder("outside") + "target";
    std::string before;
};

TEST_F(FileService, AWriteMakesANewDraftAndReplacesWhatLayInPlaceOfTheFile) {
    const std::string file = service.writablePath() + "save";
    // Both the draft and the file itself are tried as links, each with and without a target. A
    // dangling link matters because opening it for writing could create the target.
    const struct {
        const char* what;
        std::string at;
        bool targetExists;
    } cases[] = {
        {"a link as the draft", file + ".draft", true},
        {"a dangling link as the draft", file + ".draft", false},
        {"a link as the file", file, true},
        {"a dangling link as the file", file, false},
    };
    for (const auto& odd : cases) {
        SCOPED_TRACE(odd.what);
        Outside outside;
        if (odd.targetExists) {
            outside.before = "elsewhere";
            ASSERT_TRUE(service.write(outside.file, outside.before));
        }
        fs::create_symlink(outside.file, odd.at);
        EXPECT_TRUE(service.write(file, "board"));
        EXPECT_EQ(service.read(file), "board");
        // The status is taken without following links, so a link still lying in place of the file
        // would fail here.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
        // An existing target must remain and an absent one must not have been created.
        EXPECT_EQ(fs::exists(outside.file), odd.targetExists);
        EXPECT_TRUE(!odd.targetExists || outside.untouched());
        // The draft must be gone as well, whether it began as a link or not.
        EXPECT_THAT(service.list(service.writablePath()), ElementsAre("save"));
        fs::remove(file);
    }

    // A pipe that nobody reads would keep the write waiting for ever.
    alarm(30);
    // Opening a pipe for writing blocks until somebody reads from it. Should that happen, the
    // alarm ends the process after 30 seconds instead of leaving the test run hanging.
    mkfifo((file + ".draft").c_str(), 0600);
    EXPECT_TRUE(service.write(file, "board"));
    EXPECT_EQ(service.read(file), "board");
    alarm(0);
}

TEST_F(FileService, NothingIsWrittenThroughALinkInPlaceOfAFolder) {
    Outside outside;
    const std::string elsewhere = test::scratchFolder("elsewhere");
    // The link is in the middle of the path here, so a check of the last component alone would let
    // the picture land in the other folder.
    fs::create_symlink(elsewhere, service.writablePath() + "pack");
    const test::LogCapture log;
    EXPECT_FALSE(service.write(service.writablePath() + "pack/picture.png", "picture"));
    EXPECT_FALSE(service.append(service.writablePath() + "pack/log.txt", "line"));
    EXPECT_FALSE(service.createDirectory(service.writablePath() + "pack/inner"));
    EXPECT_FALSE(service.createDirectory(service.writablePath() + "pack"));
    // Four calls are refused but two lines are logged, so not every refusal speaks up.
    EXPECT_EQ(log.lines.size(), 2u);
    EXPECT_THAT(service.list(elsewhere), ElementsAre());

    // Missing parent folders are made too, and a slash at the end does no harm.
    EXPECT_TRUE(service.createDirectory(service.writablePath() + "own/inner/"));
    EXPECT_TRUE(service.write(service.writablePath() + "own/inner/picture.png", "picture"));
    EXPECT_EQ(service.read(service.writablePath() + "own/inner/picture.png"), "picture");
}

TEST_F(FileService, AnAppendGoesToARegularFileAloneAndNeverWaits) {
    const std::string file = service.writablePath() + "log.txt";
    ASSERT_TRUE(service.append(file, "one "));
    ASSERT_TRUE(service.append(file, "two"));
    EXPECT_EQ(service.read(file), "one two");
    // Frees the name, so that the link below can take it.
    fs::remove(file);

    Outside outside;
    outside.before = "elsewhere";
    ASSERT_TRUE(service.write(outside.file, outside.before));
    fs::create_symlink(outside.file, file);
    const std::string pipe = service.writablePath() + "pipe.txt";
    mkfifo(pipe.c_str(), 0600);
    alarm(30);
    // Unlike a write, which replaces what lies in the way, an append would have to add to it, so
    // links and pipes are refused with one line each.
    for (const std::string& odd : {file, pipe}) {
        const test::LogCapture log;
        EXPECT_FALSE(service.append(odd, "line")) << odd;
        EXPECT_THAT(log.lines, ElementsAre(HasSubstr(odd)));
    }
    alarm(0);
    EXPECT_TRUE(outside.untouched());
}

TEST_F(FileService, APipeOrADanglingLinkInPlaceOfAFileIsNotReadAndSaysSo) {
    const std::string pipe = service.writablePath() + "board";
    const std::string dangling = service.writablePath() + "list.json";
    mkfifo(pipe.c_str(), 0600);
    fs::create_symlink(service.writablePath() + "absent", dangling);
    alarm(30);
    // Something that is there but cannot be read as a file is logged, whereas a plainly absent
    // file, checked further down, is an ordinary answer and stays silent.
    for (const std::string& odd : {pipe, dangling}) {
        const test::LogCapture log;
        EXPECT_EQ(service.read(odd), std::nullopt);
        EXPECT_THAT(log.lines, ElementsAre(HasSubstr(odd)));
    }
    alarm(0);
    const test::LogCapture log;
    EXPECT_EQ(service.read(service.writablePath() + "absent"), std::nullopt);
    EXPECT_THAT(log.lines, ElementsAre());
    EXPECT_TRUE(service.write(pipe, "saved"));
    EXPECT_EQ(service.read(pipe), "saved");
}

TEST_F(FileService, NeverRemovesTheWritableFolder) {
    service.createDirectory(service.writablePath() + "pack");
    // These spellings lead to the writable folder itself or, with "..", to its parent. "pack/.."
    // needs the existing folder "pack" to resolve, so comparing the text of the paths would not
    // catch it.
    for (const char* suffix : {"", "/", ".", "pack/..", ".."})
        EXPECT_FALSE(service.removeDirectory(service.writablePath() + suffix)) << suffix;
    EXPECT_THAT(service.list(service.writablePath()), ElementsAre("pack"));
    EXPECT_TRUE(service.removeDirectory(service.writablePath() + "pack"));
    EXPECT_THAT(service.list(service.writablePath()), ElementsAre());
}

TEST(PropertyList, ReadsAsJsonOrFailsWithOneLine) {
    test::writeFile("good.plist", "<plist><dict><key>a</key><array><integer>1</integer><real>0.5</real><true/>"
                                  "<string>x &amp; y</string></array></dict></plist>");
    EXPECT_EQ(files().readPropertyList("good.plist").dump(), R"({"a":[1,0.5,true,"x & y"]})");

    // The key has no value after it, so the list is malformed. It must end like the absent file:
    // an empty result and one line that names the file.
    test::writeFile("odd.plist", "<plist><dict><key>a</key></dict></plist>");
    for (const char* name : {"odd.plist", "absent.plist"}) {
        const test::LogCapture log;
        EXPECT_TRUE(files().readPropertyList(name).is_null());
        EXPECT_THAT(log.lines, ElementsAre(HasSubstr(name)));
    }
}

TEST(Path, OnlyOneHarmlessComponentIsAPlainName) {
    EXPECT_TRUE(path::isPlainName("whale..2.zip"));
    // Besides the names that lead elsewhere, an empty name, one with a zero byte inside and one of
    // 300 characters are refused. Two dots within a longer name, as above, are harmless.
    for (const std::string& name : {""s, "."s, ".."s, "a/b"s, "a\\b"s, "a\0b"s, std::string(300, 'a')})
        EXPECT_FALSE(path::isPlainName(name)) << name;
}

} // namespace
