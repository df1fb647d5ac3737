/*
 * Reads an enciphered index once and then answers the file service from it: remap turns a logical
 * place into the real one, and decode deciphers the files that the index lists. Both lookups go by
 * the path below the asset root. The package name is the key for the index and for the files
 * alike. Without an index file or a key the object stays inactive, and paths and bytes pass
 * through unchanged.
 */
#include "app/BigFile.h"

#include "app/AssetCipher.h"
#include "engine/core/Log.h"
#include "engine/file/Path.h"
#include "framework/JavaBridge.h"

using namespace engine;

namespace {

constexpr const char* kIndexFile = "bin/Data/mainData";

} // namespace

BigFile* BigFile::getInstance() {
    if (!inited) {
        static BigFile index(false);
        // Built without keeping deciphered bytes, so the shared index stores nothing in its cache
        // by way of decode.
        s_sharedBigFile = &index;
        inited = true;
        // Registered only after construction, so the constructor's own search for and reading of
        // the index do not pass through an index that is still half built.
        files().setAssetIndex(&index);
    }
    return s_sharedBigFile;
}

BigFile::BigFile(bool keepDeciphered)
    : indexPath(files().fullPath(kIndexFile)), cipherKey(CP::strArgVoid("a/a/a/platform", "getPackageName")),
      cacheEnabled(keepDeciphered) {
    active = !indexPath.empty() && !cipherKey.empty();
    if (active)
        loadIndex();
}

void BigFile::loadIndex() {
    // What precedes the index's relative name is the root: "assets/bin/Data/mainData" gives
    // "assets/".
    if (const size_t at = indexPath.find(kIndexFile); at != std::string::npos)
        assetRoot = indexPath.substr(0, at);

    // A file that cannot be read becomes empty text, which parses as null. Both maps are then
    // null, every lookup misses, and assets are read as they stand.
    std::string bytes = files().read(indexPath).value_or("");
    rc4_crypt(bytes);
    const json11::Json index = json11::Json::parse(bytes);
    if (index.is_null())
        logError("%s is damaged, or was packed for another package name", indexPath.c_str());
    pathMap = index["path"];
    decodeMap = index["decode"];
    configLoaded = true;
}

bool BigFile::needDecode(const std::string& fullPath) const {
    return active && fullPath.starts_with(assetRoot) && !decodeMap[fullPath.substr(assetRoot.size())].is_null();
}

void BigFile::targetFileNameFromDirAndFile(std::string& directory, std::string& fileName) const {
    const std::string logical = directory + fileName;
    if (!active || !configLoaded || !logical.starts_with(Files::kAssetRoot))
        return;
    const json11::Json& entry = pathMap[logical.substr(Files::kAssetRoot.size())];
    if (entry.is_null())
        return;
    const std::string real = std::string(Files::kAssetRoot) + entry["fileName"].string_value();
    // Both parts are taken from the real path, because the index may move a file to another folder
    // as well as rename it.
    directory = path::directory(real);
    fileName = path::fileName(real);
}

void BigFile::rc4_crypt(std::span<char> bytes) const {
    applyAssetCipher(cipherKey, bytes);
}

std::optional<std::string> BigFile::getDataFromCache(const std::string& path) const {
    const auto entry = cache.find(path::fileName(path));
    return entry == cache.end() ? std::nullopt : std::optional(entry->second);
}

void BigFile::saveDataToCache(const std::string& path, const std::string& bytes) {
    if (cacheEnabled)
        cache[path::fileName(path)] = bytes;
}

void BigFile::remap(std::string& directory, std::string& fileName) {
    targetFileNameFromDirAndFile(directory, fileName);
}

std::optional<std::string> BigFile::cached(const std::string& fullPath) {
    return getDataFromCache(fullPath);
}

void BigFile::decode(const std::string& fullPath, std::string& bytes) {
    if (!needDecode(fullPath))
        return;
    // Deciphered before it is cached, so cached bytes are plain and must not go through the cipher
    // again.
    rc4_crypt(bytes);
    saveDataToCache(fullPath, bytes);
}
