// The asset index: tells the engine's file service where each renamed asset lies, and deciphers those that are shipped
// enciphered. tools/pack_assets.py writes it; without one, assets are read as they stand.
#pragma once

#include "engine/core/Object.h"
#include "engine/file/Files.h"

#include <map>
#include <span>

class BigFile : public engine::Object, public engine::AssetIndex {
public:
    /// The first call reads the index and hands it to the file service.
    static BigFile* getInstance();

    /// Reads the index. With `keepDeciphered`, a file is deciphered only once.
    explicit BigFile(bool keepDeciphered);

    bool needDecode(const std::string& fullPath) const;
    /// Turns the logical place of an asset into its real one.
    void targetFileNameFromDirAndFile(std::string& directory, std::string& fileName) const;
    void rc4_crypt(std::span<char> bytes) const;

    /// The cache knows files by their bare names.
    std::optional<std::string> getDataFromCache(const std::string& path) const;
    void saveDataToCache(const std::string& path, const std::string& bytes);
    void clearDataCache() { cache.clear(); }

    void remap(std::string& directory, std::string& fileName) override;
    std::optional<std::string> cached(const std::string& fullPath) override;
    void decode(const std::string& fullPath, std::string& bytes) override;

    static inline BigFile* s_sharedBigFile = nullptr;
    static inline bool inited = false;

private:
    void loadIndex();

    /// There is an index file, and a key to it.
    bool active = false;
    std::string assetRoot;
    std::string indexPath;
    std::string cipherKey;
    json11::Json pathMap;
    json11::Json decodeMap;
    bool cacheEnabled;
    bool configLoaded = false;
    std::map<std::string, std::string> cache;
};
