#include "engine/file/Files.h"
#include "engine/file/Path.h"
#include "support/LogCapture.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

namespace {

using namespace engine;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

/// A file service whose assets a test can write.
struct FileService : testing::Test {
    FileService() { service.mount(files().writablePath() + "shipped", files().writablePath() + "own"); }

    Files service;
};

TEST_F(FileService, LooksAlongTheSearchPathsAndRemembersNoFailure) {
    service.addSearchPath("res");
    EXPECT_FALSE(service.exists("a.txt"));
    test::writeFile("shipped/res/a.txt", "shipped");
    EXPECT_EQ(service.fullPath("a.txt"), "assets/res/a.txt");

    ASSERT_TRUE(service.write(service.writablePath() + "a.txt", "own"));
    service.addSearchPath(service.writablePath(), true);
    EXPECT_EQ(service.read("a.txt"), "own");
    EXPECT_EQ(service.read("assets/res/a.txt"), "shipped");
    EXPECT_FALSE(service.exists("a.txt\0.png"s));
}

TEST_F(FileService, GoesThroughTheAssetIndex) {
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
    EXPECT_EQ(service.read(own), "saved from " + own);
    index.cache = "at hand";
    EXPECT_EQ(service.read("a.txt"), "at hand");
}

TEST_F(FileService, AFailedWriteKeepsTheOldFile) {
    const std::string file = service.writablePath() + "save";
    ASSERT_TRUE(service.write(file, "old"));
    service.createDirectory(file + ".draft");

    const test::LogCapture log;
    EXPECT_FALSE(service.write(file, "new"));
    EXPECT_EQ(service.read(file), "old");
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr(file)));
}

TEST_F(FileService, NeverRemovesTheWritableFolder) {
    service.createDirectory(service.writablePath() + "pack");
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

    test::writeFile("odd.plist", "<plist><dict><key>a</key></dict></plist>");
    for (const char* name : {"odd.plist", "absent.plist"}) {
        const test::LogCapture log;
        EXPECT_TRUE(files().readPropertyList(name).is_null());
        EXPECT_THAT(log.lines, ElementsAre(HasSubstr(name)));
    }
}

TEST(Path, OnlyOneHarmlessComponentIsAPlainName) {
    EXPECT_TRUE(path::isPlainName("whale..2.zip"));
    for (const std::string& name : {""s, "."s, ".."s, "a/b"s, "a\\b"s, "a\0b"s, std::string(300, 'a')})
        EXPECT_FALSE(path::isPlainName(name)) << name;
}

} // namespace
