/*
 * Checks that the store keeps its values through restarts, full disks, damaged or foreign files,
 * stale logs and things that are not regular files. Most cases lay out files on disk, open a Store
 * on them under a LogCapture, and compare the log lines, the values read and the files left
 * behind. What the store cannot use is expected under a ".damaged" name, with one line in the log.
 * Many cases turn on SQLite's write-ahead log: flush may leave changes in the "-wal" file beside
 * the main one, while checkpoint moves them into the main file.
 */
#include "engine/store/Store.h"
#include "engine/file/Files.h"
#include "support/LogCapture.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace engine;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

/// A connection of its own to a database file, as another program or a later version of the game would hold.
struct Database {
    explicit Database(const std::string& path) {
        sqlite3_open(path.c_str(), &handle);
        // In this mode a change goes to the "-wal" file first, and closing the last connection
        // folds it into the main file and deletes the log. Tests that need the log copy it while
        // the Database is still alive.
        run("PRAGMA journal_mode = WAL");
    }
    // A copy would close the same handle a second time.
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database() { sqlite3_close(handle); }

    // Returns nothing because ASSERT_EQ leaves the function with a bare return. That is also why
    // the constructor goes through here.
    void run(const std::string& sql) {
        ASSERT_EQ(sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    }
    // Gives the first column of the first row, or an empty string when there is no row. The text
    // is copied before sqlite3_finalize, which frees the buffer it lies in.
    std::string text(const std::string& sql) {
        sqlite3_stmt* row = nullptr;
        sqlite3_prepare_v2(handle, sql.c_str(), -1, &row, nullptr);
        std::string result =
            sqlite3_step(row) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(row, 0)) : "";
        sqlite3_finalize(row);
        return result;
    }

    sqlite3* handle = nullptr;
};

/// A store file holding `count` values, all of them in its main file.
std::string storeWithValues(const std::string& name, int count) {
    const std::string file = files().writablePath() + name;
    Store store;
    store.open(file);
    for (int index = 0; index < count; ++index)
        store.setInt("value" + std::to_string(index), index);
    EXPECT_TRUE(store.checkpoint());
    return file;
}

/// Opens the store at `file`, which is to be set aside with one line that names it.
void openExpectingItSetAside(Store& subject, const std::string& file) {
    // Starts capturing just before the open, so lines from earlier steps do not count. ElementsAre
    // fails on a second line as well as on none.
    const test::LogCapture log;
    subject.open(file);
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr(file)));
}

TEST(Store, KeepsEachKindOfValueAcrossRuns) {
    const std::string file = files().writablePath() + "test.db";
    {
        Store first;
        first.open(file);
        first.setBool("flag", true);
        // A key that would end the statement if it were pasted into the SQL; it has to come back
        // as an ordinary key.
        first.setInt("'; DROP TABLE entries; --", -7);
        first.setFloat("share", 0.1f);
        // The s suffix keeps the zero byte and what follows it; a plain literal would be cut after
        // "12".
        first.setString("bytes", "12\0\xff"s);
        first.setInt("gone", 1);
        // Flushing first puts "gone" into the file, so the removal has to delete a stored entry
        // and not merely forget a pending one.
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
    // A value of another kind gives the default. The bytes begin with "12", so a lenient
    // conversion would show up as 12.
    EXPECT_EQ(second.getInt("bytes", 5), 5);
    EXPECT_FALSE(second.has("gone"));
}

TEST(Store, AFullDiskIsLoggedOnceAndLosesNothing) {
    const std::string file = files().writablePath() + "test.db";
    Store subject;
    subject.open(file);
    subject.setString("save", "old");
    ASSERT_TRUE(subject.flush());

    // Writing past the size limit raises SIGXFSZ, which ends the process by default. Ignored, it
    // lets the write fail with an error, much as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit drops to one byte; the hard one stays unlimited so that the soft one can
    // be raised again.
    rlimit limit{.rlim_cur = 1, .rlim_max = RLIM_INFINITY};
    const test::LogCapture log;
    subject.setString("save", "new");
    setrlimit(RLIMIT_FSIZE, &limit);
    // The second flush runs only if the first fails, so two failures in a row have to share one
    // log line.
    const bool flushed = subject.flush() || subject.flush();
    // The limit is lifted before any check, since it holds for the whole process and would also
    // stop test output that goes to a file.
    limit.rlim_cur = RLIM_INFINITY;
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_FALSE(flushed);
    EXPECT_EQ(log.lines.size(), 1u);
    // The new value is still pending after the failures, and this flush writes it without another
    // setString.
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
    // Copies the main file without its log, so the value is found only if the checkpoint really
    // moved it there.
    fs::copy_file(file, alone);
    Store copy;
    copy.open(alone);
    EXPECT_EQ(copy.getString("save"), "whole");

    const test::LogCapture log;
    // 4096 bytes of 'x' carry no SQLite header, so the next open cannot read the file as a
    // database.
    files().write(alone, std::string(4096, 'x'));
    copy.open(alone);
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(fs::exists(alone + ".damaged"));
    EXPECT_FALSE(copy.has("save"));
}

/// Another database's log, put beside `file`.
void putForeignLogBeside(const std::string& file) {
    const std::string folder = test::scratchFolder("other");
    {
        Database other(folder + "other.db");
        other.run("CREATE TABLE scores (name TEXT, score INTEGER); INSERT INTO scores VALUES ('a', 1)");
        // Has to happen while other is open: its closing would delete the log. An existing log of
        // the store is overwritten.
        fs::copy_file(folder + "other.db-wal", file + "-wal", fs::copy_options::overwrite_existing);
    }
    fs::remove_all(folder);
}

/// A main file that holds the store as the game wrote it, beside a log that does not fit it.
struct MismatchedLog {
    const char* name;
    /// Makes the pair at `file`; gives the value of "value0" that the main file holds.
    json11::Json (*make)(const std::string& file);
};

json11::Json withAForeignLog(const std::string& file) {
    // Makes its store under a fixed name, so file has to be "engine.db" in the writable folder.
    // The main file's "value0" is 0.
    storeWithValues("engine.db", 40);
    putForeignLogBeside(file);
    return 0;
}

json11::Json withAStaleLogThatWouldEmptyIt(const std::string& file) {
    const std::string early = files().writablePath() + "early-wal";
    {
        Store running;
        running.open(file);
        // Taken right after opening, this log knows the store without values. Laid over the later
        // main file, it would bring that empty state back.
        fs::copy_file(file + "-wal", early);
        for (int index = 0; index < 40; ++index)
            running.setInt("value" + std::to_string(index), index);
        EXPECT_TRUE(running.checkpoint());
    }
    // Waits until running is closed, because closing would fold in or delete whatever log lies
    // there.
    fs::copy_file(early, file + "-wal", fs::copy_options::overwrite_existing);
    return 0;
}

// The later log lays its pages over a main file that they never belonged with: together they read as neither state.
json11::Json restoredFromABackupBesideALaterLog(const std::string& file) {
    const std::string backup = files().writablePath() + "backup.db";
    const std::string laterLog = files().writablePath() + "later-wal";
    {
        Store running;
        running.open(file);
        // Writes the values from up to but not including to, and one long "progress" value. The
        // sizes change from call to call, so the data is laid out differently on the pages each
        // time.
        const auto fill = [&running](int from, int to, std::size_t size, char letter, std::size_t progressSize) {
            for (int index = from; index < to; ++index)
                running.setString("value" + std::to_string(index), std::string(size, letter));
            running.setString("progress", std::string(progressSize, letter));
        };
        fill(0, 40, 300, 'a', 20000);
        EXPECT_TRUE(running.checkpoint());
        fs::copy_file(file, backup);
        fill(0, 40, 500, 'b', 30000);
        EXPECT_TRUE(running.checkpoint());
        fill(40, 60, 800, 'c', 25000);
        for (int index = 0; index < 10; ++index)
            running.remove("value" + std::to_string(index));
        // A flush rather than a checkpoint, so that the 'c' values and the removals stay in the
        // log that is copied next.
        EXPECT_TRUE(running.flush());
        fs::copy_file(file + "-wal", laterLog);
    }
    // The pair is now the backup with 40 values of 300 'a' and a log written two rounds later.
    // Read together, "value0" would be missing or garbled and "value40" might appear.
    fs::copy_file(backup, file, fs::copy_options::overwrite_existing);
    fs::copy_file(laterLog, file + "-wal", fs::copy_options::overwrite_existing);
    return std::string(300, 'a');
}

TEST(Store, ALogThatDoesNotFitItsMainFileIsSetAsideAloneAndTheMainFilesValuesPlayOn) {
    const MismatchedLog cases[] = {
        {"another database's log", withAForeignLog},
        {"a stale log that would empty the store", withAStaleLogThatWouldEmptyIt},
        {"a main file restored from a backup beside a later log", restoredFromABackupBesideALaterLog},
    };
    for (const MismatchedLog& mismatched : cases) {
        SCOPED_TRACE(mismatched.name);
        const std::string file = files().writablePath() + "engine.db";
        const json11::Json first = mismatched.make(file);
        // With this argument file_size reports a missing file as a huge number instead of
        // throwing, so the size comparison below simply fails.
        std::error_code error;
        // Taken before the open, to show later that the log was moved aside whole and not cut
        // short.
        const auto logBefore = fs::file_size(file + "-wal");

        Store subject;
        {
            const test::LogCapture log;
            subject.open(file);
            EXPECT_THAT(log.lines, ElementsAre(HasSubstr(file + "-wal")));
        }
        // Comparing the dumped text works for the cases that expect a number and for the one that
        // expects a string.
        EXPECT_EQ(subject.get("value0").dump(), first.dump());
        EXPECT_TRUE(subject.has("value39"));
        // Only the later log holds this key, so finding it would mean that part of that log had
        // been applied.
        EXPECT_FALSE(subject.has("value40"));
        EXPECT_FALSE(fs::exists(file + ".damaged"));
        EXPECT_EQ(fs::file_size(file + ".damaged-wal", error), logBefore);

        // The store has to be fully usable afterwards: it saves, and the next open finds nothing
        // more to complain about.
        subject.setInt("later", 1);
        ASSERT_TRUE(subject.checkpoint());
        const test::LogCapture log;
        subject.open(file);
        EXPECT_THAT(log.lines, ElementsAre());
        EXPECT_EQ(subject.getInt("later"), 1);
        EXPECT_TRUE(subject.has("value39"));
        // Opening another file makes the store let go of this one before the folder is emptied.
        // The next case uses the same name and needs a clean start.
        subject.open(files().writablePath() + "closed.db");
        for (const std::string& name : files().list(files().writablePath()))
            fs::remove_all(files().writablePath() + name, error);
    }
}

TEST(Store, AForeignLogBesideAMainFileThatHoldsNoTableYetIsSetAsideWithIt) {
    // A store killed before its first checkpoint keeps its table in its log alone.
    const std::string file = files().writablePath() + "engine.db";
    const std::string killed = files().writablePath() + "killed.db";
    {
        Store running;
        running.open(file);
        running.setInt("value0", 0);
        ASSERT_TRUE(running.flush());
        // Copied while running is open, because its closing would fold the log, and the table with
        // it, into the main file.
        fs::copy_file(file, killed);
    }
    putForeignLogBeside(killed);

    Store subject;
    // With no table in the main file there is nothing to keep, so here the pair is set aside
    // together and the store starts empty.
    openExpectingItSetAside(subject, killed);
    EXPECT_FALSE(subject.has("value0"));
    EXPECT_TRUE(fs::exists(killed + ".damaged"));
    EXPECT_TRUE(fs::exists(killed + ".damaged-wal"));
    subject.setInt("later", 1);
    EXPECT_TRUE(subject.checkpoint());
}

TEST(Store, AFolderOfAnyLengthThatTheSystemTakesHoldsTheStore) {
    // The store's library takes paths of about 500 bytes; the system takes 4096.
    for (const std::size_t length : {495u, 600u, 3900u}) {
        SCOPED_TRACE(length);
        std::string folder = test::scratchFolder("long");
        // Grows the path by names of at most 200 characters, since a single name may not exceed
        // 255 bytes. For 495 the folder ends at 496 bytes at most, and "engine.db" takes the path
        // past 500.
        while (folder.size() < length)
            folder += std::string(std::min<std::size_t>(200, length - folder.size()), 'f') + "/";
        fs::create_directories(folder);
        const std::string file = folder + "engine.db";
        EXPECT_TRUE(Store::canReach(file));
        {
            const test::LogCapture log;
            Store subject;
            subject.open(file);
            subject.setString("progress", "kept");
            EXPECT_TRUE(subject.flush());
            subject.open(file);
            EXPECT_EQ(subject.getString("progress"), "kept");
            EXPECT_TRUE(subject.isSaving());
            EXPECT_THAT(log.lines, ElementsAre());
        }
        EXPECT_TRUE(fs::is_regular_file(file));
        putForeignLogBeside(file);
        Store subject;
        {
            const test::LogCapture log;
            subject.open(file);
            EXPECT_THAT(log.lines, ElementsAre(HasSubstr("does not fit its main file")));
        }
        EXPECT_EQ(subject.getString("progress"), "kept");
        subject.open(files().writablePath() + "closed.db");
        fs::remove_all(test::scratchFolder("long"));
    }
    // A folder deeper than the system's paths reach, made one step at a time.
    const std::string top = test::scratchFolder("deep");
    std::string beyond = top;
    int folder = ::open(top.c_str(), O_PATH | O_DIRECTORY);
    // A path of more than 4096 bytes is refused as a whole, so each folder is made and opened
    // relative to the one before. The exchange closes the outer descriptor once the inner one is
    // open.
    while (beyond.size() < 4200) {
        const std::string name(200, 'f');
        ASSERT_EQ(mkdirat(folder, name.c_str(), 0700), 0);
        const int inner = openat(folder, name.c_str(), O_PATH | O_DIRECTORY);
        ::close(std::exchange(folder, inner));
        beyond += name + "/";
    }
    ::close(folder);
    EXPECT_FALSE(Store::canReach(beyond + "engine.db"));
    // A folder that does not exist yet still counts as reachable; it is the length that decides.
    EXPECT_TRUE(Store::canReach(top + "missing/engine.db"));
    std::error_code error;
    fs::remove_all(top, error);
}

TEST(Store, ALogLeftByAKilledRunIsTheStoresOwnAndIsApplied) {
    const std::string file = storeWithValues("engine.db", 40);
    const std::string killed = files().writablePath() + "killed.db";
    {
        Store running;
        running.open(file);
        running.setString("value0", "changed");
        running.setString("more", std::string(20000, 'm'));
        ASSERT_TRUE(running.flush());
        // Copying both files while running is open gives the state a killed process leaves: a main
        // file with the old values and a log that belongs to it.
        fs::copy_file(file, killed);
        fs::copy_file(file + "-wal", killed + "-wal");
    }

    const test::LogCapture log;
    Store subject;
    subject.open(killed);
    EXPECT_THAT(log.lines, ElementsAre());
    EXPECT_EQ(subject.getString("value0"), "changed");
    EXPECT_EQ(subject.getInt("value39"), 39);
    EXPECT_EQ(subject.getString("more").size(), 20000u);
    EXPECT_FALSE(fs::exists(killed + ".damaged"));
}

TEST(Store, AForeignDatabaseInPlaceOfTheStoreIsSetAsideAndAnEmptyOneIsNot) {
    {
        // Closed at the end of the block, so the foreign table lies in the main file and no log is
        // left beside it.
        Database other(files().writablePath() + "foreign.db");
        other.run("CREATE TABLE scores (name TEXT)");
    }
    // One capture spans all three opens, so the single expected line also shows that the missing
    // file and the store's own file caused none.
    const test::LogCapture log;
    Store subject;
    subject.open(files().writablePath() + "foreign.db");
    subject.open(files().writablePath() + "new.db");
    subject.setInt("kept", 1);
    ASSERT_TRUE(subject.checkpoint());
    subject.open(files().writablePath() + "new.db");
    EXPECT_EQ(subject.getInt("kept"), 1);
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("foreign.db")));
    EXPECT_TRUE(fs::exists(files().writablePath() + "foreign.db.damaged"));
}

TEST(Store, AStoreOfALaterVersionWithAnotherColumnStillSaves) {
    const std::string file = storeWithValues("engine.db", 2);
    {
        Database later(file);
        later.run("ALTER TABLE entries ADD COLUMN changed INTEGER DEFAULT 0; UPDATE entries SET changed = 7");
    }
    {
        const test::LogCapture log;
        Store subject;
        subject.open(file);
        EXPECT_EQ(subject.getInt("value1"), 1);
        subject.setInt("value1", 10);
        subject.setString("added", "yes");
        EXPECT_TRUE(subject.flush());
        EXPECT_THAT(log.lines, ElementsAre());
    }
    {
        Store again;
        again.open(file);
        EXPECT_EQ(again.getInt("value1"), 10);
        EXPECT_EQ(again.getString("added"), "yes");
    }
    Database later(file);
    // The entry was rewritten from 1 to 10, yet the unknown column keeps its 7. Deleting and
    // inserting the row again would have reset it to the default 0.
    EXPECT_EQ(later.text("SELECT changed FROM entries WHERE key = 'value1'"), "7");
}

/// What the store makes of something odd in place of its file or of its log: it sets that aside, with one line, and
/// goes on in a file of its own, without waiting and without writing anywhere else.
struct OddFile {
    const char* name;
    // Added to the store's path, and also to the ".damaged" name: "-wal" ends up as
    // "engine.db.damaged-wal". Empty means the main file itself.
    const char* suffix;
    // The second path lies in another folder. A link may point there, and what is there must stay
    // as it was.
    void (*make)(const std::string& path, const std::string& outside);
};

/// A store that holds a value, made before `part` of it.
void storeBeside(const std::string& part) {
    Store store;
    // Cuts at the last dash, so "engine.db-journal" gives "engine.db" and dashes earlier in the
    // path do no harm.
    store.open(part.substr(0, part.rfind('-')));
    store.setString("save", "before");
    EXPECT_TRUE(store.checkpoint());
}

TEST(Store, NeitherBlocksOnNorWritesThroughWhatIsNotARegularFile) {
    const OddFile cases[] = {
        {"a pipe as the file", "", [](const std::string& path, const std::string&) { mkfifo(path.c_str(), 0600); }},
        {"a pipe as the log", "-wal", [](const std::string& path, const std::string&) { mkfifo(path.c_str(), 0600); }},
        {"a dangling link", "",
         [](const std::string& path, const std::string& outside) { fs::create_symlink(outside, path); }},
        {"a link to a store", "",
         [](const std::string& path, const std::string& outside) {
             // The target is a valid store, so following the link would work without an error;
             // only the later checks reveal it.
             fs::copy_file(storeWithValues("outside.db", 3), outside);
             fs::create_symlink(outside, path);
         }},
        {"a link as the log", "-wal",
         [](const std::string& path, const std::string& outside) { fs::create_symlink(outside, path); }},
        {"a pipe as the journal", "-journal",
         [](const std::string& path, const std::string&) {
             storeBeside(path);
             mkfifo(path.c_str(), 0600);
         }},
        {"a link as the journal", "-journal",
         [](const std::string& path, const std::string& outside) {
             storeBeside(path);
             files().write(outside, std::string(4096, 'j'));
             fs::create_symlink(outside, path);
         }},
    };
    // A store that waits for a pipe would wait for ever.
    alarm(60);
    for (const OddFile& odd : cases) {
        SCOPED_TRACE(odd.name);
        const std::string folder = test::scratchFolder("odd");
        const std::string file = folder + "engine.db";
        const std::string outside = test::scratchFolder("outside") + "target";
        odd.make(file + odd.suffix, outside);
        // A missing target counts as 0 bytes, so data written through the dangling link shows up
        // as growth.
        const auto outsideBefore = fs::exists(outside) ? fs::file_size(outside) : 0;

        const test::LogCapture log;
        Store subject;
        subject.open(file);
        subject.setString("save", "here");
        EXPECT_TRUE(subject.checkpoint());
        EXPECT_THAT(log.lines, ElementsAre(HasSubstr(file + odd.suffix)));
        // symlink_status looks at the entry itself; fs::status would follow a link and accept its
        // target as a regular file.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
        EXPECT_EQ(fs::exists(outside) ? fs::file_size(outside) : 0, outsideBefore);
        // A link that was set aside may still dangle, and a plain exists on its path would then
        // say that nothing is there.
        EXPECT_TRUE(fs::exists(fs::symlink_status(file + ".damaged" + odd.suffix)));
        subject.open(file);
        EXPECT_EQ(subject.getString("save"), "here");
        fs::remove_all(folder);
        fs::remove_all(fs::path(outside).parent_path());
    }
    // Cancels the pending alarm, which would otherwise end the process during a later test.
    alarm(0);
}

TEST(Store, APipeThatCannotBeSetAsideIsNeverOpenedAndTheValuesAreStillRead) {
    // A name that has no room left for the set-aside suffix, as a read-only folder would leave none.
    const std::string file = files().writablePath() + std::string(245, 'n');
    alarm(60);
    for (const char* part : {"-wal", "-journal"}) {
        SCOPED_TRACE(part);
        storeBeside(file + part);
        mkfifo((file + part).c_str(), 0600);

        const test::LogCapture log;
        Store subject;
        subject.open(file);
        subject.setString("later", "lost");
        // Nothing can be saved beside the pipe, and the store says so through the result, while
        // "save" from the earlier run is still readable.
        EXPECT_FALSE(subject.checkpoint());
        EXPECT_EQ(subject.getString("save"), "before");
        EXPECT_THAT(log.lines, ElementsAre(HasSubstr("cannot be set aside; nothing will be saved"),
                                           HasSubstr("from a copy, for this run only")));
        EXPECT_TRUE(fs::is_fifo(fs::symlink_status(file + part)));
        // Clears the way for the next round, in which storeBeside opens the same store again.
        fs::remove(file + part);
    }
    alarm(0);
}

} // namespace
