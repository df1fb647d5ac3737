/*
 * Unpacks archives made by outside programs and checks what is left on disk, for good, damaged,
 * oversized and hostile input. The fixture packs a small source tree, puts the archive in the
 * writable folder or the assets, and calls loadZIP. A successful unpack deletes the archive from
 * the writable folder and a failed one keeps it, so loops that pack or write again depend on which
 * of the two happened. Listings cover the parent of the writable folder too, so that a file that
 * escapes is seen.
 */
#include "TorvaneSdk/TorVaneClass/Tool/TorvaneTool.h"
#include "TorvaneSdk/TorVaneClass/Tool/ZipEntry.h"
#include "engine/file/Files.h"
#include "support/LogCapture.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <set>

using namespace testing;
using engine::files;

namespace {

/// The archives come from the `zip` program and from Python, not from the library that reads them.
class ArchiveTest : public Test {
protected:
    void SetUp() override {
        files().mount(assets, writable);
        files().createDirectory(source + "fox/parts");
        files().write(source + "fox/picture", picture);
        files().write(source + "fox/parts/empty", "");
    }

    // ASSERT_EQ leaves just this function when a command fails; the calling test is marked as
    // failed but goes on.
    static void run(const std::string& command) { ASSERT_EQ(std::system(command.c_str()), 0) << command; }

    void zipTo(const std::string& path, const std::string& options) const {
        // Packing from inside the source folder makes the entry names start with "fox/" and not
        // with the full path.
        run("cd '" + source + "' && zip -qr " + options + " '" + path + "' fox");
    }

    /// `name` is a Python expression.
    void zipOneEntry(const std::string& name) const {
        // The name goes in as an expression, so callers bring their own quotes and can build
        // awkward names, such as a backslash from chr(92), without shell escapes. Mode 'w'
        // replaces an earlier archive.
        run("/usr/bin/python3 -c \"import zipfile as z; a = z.ZipFile('" + archive + "', 'w'); a.writestr(z.ZipInfo(" +
            name + "), 'x'); a.close()\"");
    }

    std::set<std::string> everythingStored() const {
        std::set<std::string> paths;
        // Walks `home` and not `writable`, since an entry named "../out" would land one level up.
        // The set sorts the paths, so they can be compared in a fixed order.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(home))
            paths.insert(entry.path().string().substr(home.size()));
        return paths;
    }

    /// The archive unpacks into its folder, with every file and folder that it holds and nothing else.
    void expectFoxUnpackedWhole() const {
        ASSERT_TRUE(tool.loadZIP("fox.zip", "secret", "fox"));
        EXPECT_EQ(files().read(writable + "fox/picture"), picture);
        EXPECT_THAT(everythingStored(),
                    ElementsAre("files", "files/fox", "files/fox/parts", "files/fox/parts/empty", "files/fox/picture"));
    }

    // Members are initialised in the order of declaration: `picture` needs `tool`, `writable`
    // needs `home`, and `archive` needs `writable`.
    const TorvaneTool& tool = *TorvaneTool::getInstance();
    const std::string picture = tool.randomString(5000);
    const std::string source = test::scratchFolder("source");
    const std::string assets = test::scratchFolder("assets");
    const std::string home = test::scratchFolder("home");
    const std::string writable = home + "files/";
    const std::string archive = writable + "fox.zip";
};

TEST_F(ArchiveTest, UnpacksAPasswordArchiveAndDeletesIt) {
    zipTo(archive, "-P secret");
    expectFoxUnpackedWhole();
}

TEST_F(ArchiveTest, AnArchiveOfFilesOnlyGetsItsFoldersMade) {
    // As `zip` makes it from a list of file names: no entry of its own for "fox/" or "fox/parts/".
    zipTo(archive, "-D -P secret");
    expectFoxUnpackedWhole();

    // A folder is made only where one can be: not in place of a file that an earlier entry wrote.
    files().removeDirectory(writable + "fox");
    run("/usr/bin/python3 -c \"import zipfile as z; a = z.ZipFile('" + archive +
        "', 'w'); a.writestr('fox/parts', 'a file'); a.writestr('fox/parts/picture', 'x'); a.close()\"");
    EXPECT_FALSE(tool.loadZIP("fox.zip", "", "fox"));
    EXPECT_EQ(files().read(writable + "fox/parts"), "a file");
}

// With sizes of 64 bits, as `zip -fz` writes them: the directory gives 4294967295 and the real size further on.
TEST_F(ArchiveTest, AnArchiveWithSixtyFourBitSizesUnpacks) {
    for (const std::string options : {"-fz -P secret", "-fz -0 -P secret", "-fz -D"}) {
        SCOPED_TRACE(options);
        // The unpack before this deleted the archive. Otherwise `zip` would update the old one and
        // mix the options of two rounds.
        zipTo(archive, options);
        expectFoxUnpackedWhole();
        files().removeDirectory(writable + "fox");
    }

    // Such sizes are held to the same bounds, and a refusal says so whatever the kit's log mode.
    run("head -c 9000000 /dev/zero > '" + source + "fox/parts/zeros'");
    zipTo(archive, "-fz -P secret");
    const test::LogCapture log;
    EXPECT_FALSE(tool.loadZIP("fox.zip", "secret", "fox"));
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("fox/parts/zeros holds 9000000 bytes")));
}

TEST(ZipSizes, ASaturatedSizeIsTakenFromItsSixtyFourBitField) {
    using namespace std::string_literals;
    constexpr std::uint64_t kSaturated = 0xffffffff;
    // An extra block of another kind, then the block of wide sizes with 5,000 and 6,000.
    const std::string other = "\x75\x78\x03\x00"s + "abc";
    // The `s` suffix keeps the zero bytes, at which a plain C string would end. The pieces are
    // joined with + because letters such as "abc" right after \x00 would be read as part of the
    // escape.
    const std::string wide = "\x01\x00\x10\x00"s + "\x88\x13\0\0\0\0\0\0"s + "\x70\x17\0\0\0\0\0\0"s;
    // Sizes are given as compressed, then uncompressed, but the wide block holds the uncompressed
    // one first and has fields just for saturated sizes. So two saturated sizes give 6000 and
    // 5000, while a saturated compressed size alone takes the first field, 5000. A block that is
    // cut short or absent gives no sizes.
    const std::tuple<sdk::ZipSizes, std::string, std::optional<std::pair<std::uint64_t, std::uint64_t>>> cases[] = {
        {{12, 34}, "", std::pair(12, 34)},
        {{12, kSaturated}, other + wide, std::pair(12, 5000)},
        {{kSaturated, kSaturated}, other + wide, std::pair(6000, 5000)},
        {{kSaturated, 34}, wide, std::pair(5000, 34)},
        {{kSaturated, kSaturated}, wide.substr(0, 12), std::nullopt},
        {{12, kSaturated}, other, std::nullopt},
        {{12, kSaturated}, wide.substr(0, 10), std::nullopt},
    };
    for (const auto& [recorded, extra, expected] : cases) {
        const auto sizes = sdk::readZipSizes(recorded, extra);
        ASSERT_EQ(sizes.has_value(), expected.has_value()) << recorded.compressed << ", " << recorded.uncompressed;
        if (sizes) {
            EXPECT_EQ(std::pair(sizes->compressed, sizes->uncompressed), *expected);
        }
    }
}

TEST_F(ArchiveTest, APasswordOpensAPlainArchiveToo) {
    zipTo(archive, "");
    ASSERT_TRUE(tool.loadZIP("fox.zip", "secret"));
    EXPECT_EQ(files().read(writable + "fox/picture"), picture);
}

// A missing archive must not leave an empty or partial file behind. One found in the assets is
// unpacked into the writable folder, and the asset itself stays.
TEST_F(ArchiveTest, FallsBackToTheAssetsAndLeavesNothingForAMissingArchive) {
    EXPECT_FALSE(tool.loadZIP("fox.zip", ""));
    EXPECT_THAT(everythingStored(), ElementsAre("files"));

    zipTo(assets + "fox.zip", "");
    EXPECT_TRUE(tool.loadZIP("fox.zip", ""));
    EXPECT_EQ(files().read(writable + "fox/picture"), picture);
    EXPECT_TRUE(files().exists(assets + "fox.zip"));
}

TEST_F(ArchiveTest, ADamagedArchiveFailsAndKeepsTheGoodFile) {
    files().createDirectory(writable + "fox");
    files().write(writable + "fox/picture", "good");
    const auto expectFailure = [&](const std::string& bytes, const std::string& password) {
        files().write(archive, bytes);
        EXPECT_FALSE(tool.loadZIP("fox.zip", password));
        EXPECT_EQ(files().read(writable + "fox/picture"), "good");
        EXPECT_TRUE(files().exists(archive));
    };

    // Without compression, only the checksum can tell that the bytes are wrong.
    for (const std::string level : {"-0", "-9"}) {
        SCOPED_TRACE(level);
        zipTo(source + level + ".zip", level + " -P secret");
        std::string bytes = *files().read(source + level + ".zip");
        expectFailure(bytes, "wrong");
        expectFailure(bytes, "");
        // Cutting 30 bytes removes the record at the end of the archive, through which a reader
        // finds the directory.
        expectFailure(bytes.substr(0, bytes.size() - 30), "secret");
        // The picture makes up the bulk of the archive, so the middle byte lies in its data and
        // not in a header.
        bytes[bytes.size() / 2] ^= 1;
        expectFailure(bytes, "secret");
    }
}

TEST_F(ArchiveTest, NoDamagedByteYieldsWrongContent) {
    files().write(source + "fox/picture", "picture, picture, picture");
    zipTo(archive, "-X -P secret");
    const std::string good = *files().read(archive);
    for (std::size_t position = 0; position < good.size(); ++position) {
        std::string damaged = good;
        damaged[position] ^= '\x80';
        files().write(archive, damaged);
        // The result is ignored on purpose: damage to a field such as a timestamp may do no harm,
        // and a damaged name may put the file elsewhere. What counts is that the picture is either
        // absent or right.
        tool.loadZIP("fox.zip", "secret", "fox");
        EXPECT_THAT(files().read(writable + "fox/picture"), AnyOf(Eq(std::nullopt), "picture, picture, picture"))
            << position;
        files().removeDirectory(writable + "fox");
    }
}

TEST_F(ArchiveTest, AShortWriteIsAFailure) {
    zipTo(archive, "");
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // The limit is 2500 bytes for a picture of 5000, so the write fails halfway, as on a full
    // disk.
    const rlimit fullDisk{picture.size() / 2, limit.rlim_max};
    // By default this signal ends the process when a file passes the limit; ignored, it lets the
    // write return an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    const bool unpacked = tool.loadZIP("fox.zip", "");
    // Restored before the checks, so that the limit does not affect files written later.
    setrlimit(RLIMIT_FSIZE, &limit);
    EXPECT_FALSE(unpacked);
    EXPECT_FALSE(files().exists(writable + "fox/picture"));
}

TEST_F(ArchiveTest, AnArchiveFarBeyondWhatAPackHoldsIsRefused) {
    // Entries of zeros, `count` of them, each of `megabytes`.
    const auto zipZeros = [&](int count, int megabytes) {
        run("/usr/bin/python3 -c \"import zipfile as z; a = z.ZipFile('" + archive +
            "', 'w', z.ZIP_DEFLATED); a.writestr('fox/', ''); [a.writestr(f'fox/{n}', bytes(" +
            std::to_string(megabytes << 20) + ")) for n in range(" + std::to_string(count) + ")]; a.close()\"");
    };
    // The rows try three bounds. Four entries of 8 MB pass, but one of 9 MB is too large, five of
    // 7 MB are too much together, and 257 empty ones are too many. Zeros pack so well that the
    // archive's own size gives no warning.
    const std::tuple<int, int, bool> archives[] = {{4, 8, true}, {1, 9, false}, {5, 7, false}, {257, 0, false}};
    for (const auto& [count, megabytes, unpacks] : archives) {
        zipZeros(count, megabytes);
        EXPECT_EQ(tool.loadZIP("fox.zip", "", "fox"), unpacks) << count << " of " << megabytes << " MB";
        files().removeDirectory(writable + "fox");
        files().removeFile(archive);
    }
}

TEST_F(ArchiveTest, HostileNamesWriteNothing) {
    // The names are an empty one, four ways to climb out of the folder, an absolute path and a
    // path 600 folders deep. None may leave even a folder behind.
    for (const std::string& name :
         std::vector<std::string>{"''", "'../out'", "'./../out'", "'fox/../../out/'", "'" + home + "out'",
                                  "'..' + chr(92) + 'out'", "'a/' * 600"}) {
        zipOneEntry(name);
        EXPECT_FALSE(tool.loadZIP("fox.zip", "")) << name;
        EXPECT_THAT(everythingStored(), ElementsAre("files", "files/fox.zip")) << name;
    }

    // With a folder given, entries outside it are refused. "fox2/" shows that sharing the first
    // letters with "fox" is not enough.
    for (const char* name : {"'save.json'", "'fox2/'"}) {
        zipOneEntry(name);
        EXPECT_FALSE(tool.loadZIP("fox.zip", "", "fox")) << name;
        EXPECT_THAT(everythingStored(), ElementsAre("files", "files/fox.zip")) << name;
    }

    // The archive's own name is held to the folder as well: the file exists one level up, yet it
    // is neither unpacked nor deleted.
    files().rename(archive, home + "fox.zip");
    EXPECT_FALSE(tool.loadZIP("../fox.zip", ""));
    EXPECT_THAT(everythingStored(), ElementsAre("files", "fox.zip"));
}

} // namespace
