/*
 * Checks the asset cipher and the index that leads asset names to renamed files. The fixture
 * writes a small package into the writable folder, with an enciphered JSON index and a Java side
 * that answers with the key. The tests then read through `files()`, so that name lookup, search
 * paths, deciphering and the cache are covered together.
 */
#include "app/BigFile.h"

#include "app/AssetCipher.h"
#include "support/JavaRecorder.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

const std::string kKey = "com.example.game";

// Uses the cipher under test, so these files would agree with any change to it. The fixed bytes in
// the first test are what pins the key stream.
std::string enciphered(std::string bytes) {
    applyAssetCipher(kKey, bytes);
    return bytes;
}

class AssetIndexTest : public testing::Test {
protected:
    AssetIndexTest() {
        files().mount(folder, files().writablePath());
        files().createDirectory(folder + "bin/Data");
        // "path" leads an asset's name to its real file. "decode" marks files by being listed
        // there: the entry with value 0 is still deciphered.
        ship("bin/Data/mainData", enciphered(R"({
            "path": {"res/secret.txt": {"fileName": "bin/Data/1"}, "open.txt": {"fileName": "bin/Data/2"},
                     "lost.txt": {"fileName": "bin/Data/3"}, "res/lost.txt": {"fileName": "bin/Data/2"}},
            "decode": {"bin/Data/1": 0}})"));
        ship("bin/Data/1", enciphered("secret"));
        ship("bin/Data/2", "open");
        ship("loose.txt", "loose");
        test::javaSide().answer("getPackageName", kKey);
    }

    void ship(const std::string& name, const std::string& bytes) { files().write(folder + name, bytes); }

    const std::string folder = files().writablePath() + "package/";
};

TEST(AssetCipher, HasItsOwnKeyStream) {
    std::string bytes = "Plaintext";
    applyAssetCipher("Key", bytes);
    EXPECT_EQ(bytes, "\xAF\x1E\x23\x29\x9C\x70\x7D\xE8\xE4");
}

TEST_F(AssetIndexTest, RenamedFilesAreFoundAndMarkedOnesDeciphered) {
    BigFile::getInstance();
    files().addSearchPath("res");
    EXPECT_EQ(files().read("secret.txt"), "secret");
    // The mark belongs to the real file, so a direct read is deciphered too.
    EXPECT_EQ(files().read("bin/Data/1"), "secret");
    EXPECT_EQ(files().read("open.txt"), "open");
    EXPECT_EQ(files().read("loose.txt"), "loose");
    // "lost.txt" leads to a file that was not written, so the search goes on to "res/lost.txt" and
    // ends at "bin/Data/2".
    EXPECT_EQ(files().read("lost.txt"), "open") << "a missing file lets the search go on";
}

TEST_F(AssetIndexTest, AnEmptyOrWrongKeyLeavesEveryFileAsItIs) {
    for (const std::string key : {"", "another.package"}) {
        test::javaSide().answer("getPackageName", key);
        BigFile index(false);
        files().setAssetIndex(&index);
        // Without a readable index the name leads nowhere, and the package has no file called
        // "open.txt".
        EXPECT_FALSE(files().exists("open.txt"));
        EXPECT_EQ(files().read("bin/Data/1"), enciphered("secret"));
        files().setAssetIndex(nullptr);
    }
}

TEST_F(AssetIndexTest, TheCacheAnswersUntilItIsCleared) {
    BigFile index(true);
    files().setAssetIndex(&index);
    EXPECT_EQ(files().read("res/secret.txt"), "secret");
    ship("bin/Data/1", enciphered("changed"));
    EXPECT_EQ(files().read("res/secret.txt"), "secret");
    index.clearDataCache();
    EXPECT_EQ(files().read("res/secret.txt"), "changed");
}

} // namespace
