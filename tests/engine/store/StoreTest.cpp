#include "engine/store/Store.h"
#include "engine/file/Files.h"
#include "support/LogCapture.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

namespace {

using namespace engine;
using namespace std::string_literals;

TEST(Store, KeepsEachKindOfValueAcrossRuns) {
    const std::string file = files().writablePath() + "test.db";
    {
        Store first;
        first.open(file);
        first.setBool("flag", true);
        first.setInt("'; DROP TABLE entries; --", -7);
        first.setFloat("share", 0.1f);
        first.setString("bytes", "12\0\xff"s);
        first.setInt("gone", 1);
        ASSERT_TRUE(first.flush());
        first.remove("gone");
        ASSERT_TRUE(first.flush());
    }
    Store second;
    second.open(file);
    EXPECT_TRUE(second.getBool("flag"));
    EXPECT_EQ(second.getInt("'; DROP TABLE entries; --"), -7);
    EXPECT_EQ(second.getFloat("share"), 0.1f);
    EXPECT_EQ(second.getString("bytes"), "12\0\xff"s);
    EXPECT_EQ(second.getInt("bytes", 5), 5);
    EXPECT_FALSE(second.has("gone"));
}

TEST(Store, AFullDiskIsLoggedOnceAndLosesNothing) {
    const std::string file = files().writablePath() + "test.db";
    Store subject;
    subject.open(file);
    subject.setString("save", "old");
    ASSERT_TRUE(subject.flush());

    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{.rlim_cur = 1, .rlim_max = RLIM_INFINITY};
    const test::LogCapture log;
    subject.setString("save", "new");
    setrlimit(RLIMIT_FSIZE, &limit);
    const bool flushed = subject.flush() || subject.flush();
    limit.rlim_cur = RLIM_INFINITY;
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_FALSE(flushed);
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(subject.flush());
    subject.open(file);
    EXPECT_EQ(subject.getString("save"), "new");
}

TEST(Store, ACheckpointLeavesEveryValueInTheMainFileAndADamagedOneIsStillSetAside) {
    namespace fs = std::filesystem;
    const std::string file = files().writablePath() + "test.db";
    Store subject;
    subject.open(file);
    subject.setString("save", "whole");
    ASSERT_TRUE(subject.checkpoint());
    EXPECT_TRUE(!fs::exists(file + "-wal") || fs::file_size(file + "-wal") == 0);

    const std::string alone = files().writablePath() + "alone.db";
    fs::copy_file(file, alone);
    Store copy;
    copy.open(alone);
    EXPECT_EQ(copy.getString("save"), "whole");

    const test::LogCapture log;
    files().write(alone, std::string(4096, 'x'));
    copy.open(alone);
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(fs::exists(alone + ".damaged"));
    EXPECT_FALSE(copy.has("save"));
}

} // namespace
