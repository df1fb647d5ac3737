#pragma once

#include "engine/render/Texture.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Keeps one texture per image file, by its full path, and loads files at once or in the background.
class TextureCache {
public:
    /// Gets null when the file is missing or damaged.
    using Completion = std::function<void(Texture*)>;

    /// While one lives, an image file outside the writable folder that `load` has to read comes at once as a texture
    /// of its size, and is decoded on the loading threads beside the others; it gets its pixels when something draws with it, or else when the
    /// last batch ends. So the many images of a scene that is being built are decoded side by side.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };

    TextureCache();
    ~TextureCache();

    /// A missing file gives the default empty picture, if one is set; otherwise, like a damaged one, null.
    Texture* load(const std::string& file);
    /// As `load`, but nothing stands in for a missing file.
    Texture* loadExact(const std::string& file);
    /// Decodes the files that are not cached side by side on the loading threads, and waits for them. Missing and
    /// damaged files are left to the next `load`, which reports them.
    void loadTogether(const std::vector<std::string>& files);
    /// Has the files that are not cached decoded: in a batch, with their pixels to come; otherwise side by side at
    /// once, as `loadTogether`.
    void prefetch(const std::vector<std::string>& files);
    /// Decodes on the loading threads. Completions run in `poll`, in the order asked, also for a cached file.
    void loadAsync(const std::string& file, Completion completion);
    /// Readies images that a screen will soon show, beside the frames: `advancePreloads` reads one file at a time, has
    /// it decoded on the loading threads and sends its pixels to the device a band at a time. Each is cached from the
    /// moment its file is read (one asked for before it is ready is finished then), and kept until something else
    /// holds it too. Files that are cached, missing or downloaded are left out.
    void preload(const std::vector<std::string>& files);
    /// Does about `bytes` of that work, waiting for no thread. False once none is left.
    bool advancePreloads(std::size_t bytes);
    /// Reads the file anew, into the cached texture if there is one.
    Texture* reload(const std::string& file);
    /// Null unless it is cached.
    Texture* find(const std::string& file) const;

    void remove(const std::string& file);
    /// Drops the textures that only the cache holds, and gives the memory that is free back to the system.
    void removeUnused();
    void clear();

    /// Completes the background loads that are ready, and gives up the cache's hold on preloads that something else
    /// now holds. Called once per frame.
    void poll();
    /// Waits for all background loads asked for so far, and completes them; and for the decoding of the preloads
    /// whose files have been read.
    void finishLoads();

private:
    class Loader;

    Loader& loader();
    void complete(bool wait);
    Texture* loadFrom(const std::string& path, const std::string& file);
    Texture* readAndKeep(const std::string& path, const std::string& file);
    Texture* keep(const std::string& path, const std::string& file, std::optional<Image> image);
    /// Null when the file cannot be an image, which the usual load then reports, or is a download.
    Texture* keepDecoding(const std::string& path, const std::string& file);
    struct Preload;
    /// Reads the file and keeps a texture of its size, whose pixels the loading threads decode; null as for
    /// `keepDecoding`.
    Ref<Texture> startDecoding(const std::string& path, const std::string& file, Preload& preload);
    bool startNextPreload();
    void releasePreloadsHeldElsewhere();
    /// All of them, or those whose pixels are ready, so that their decoded copies go early.
    void settleBatched(bool readyOnly);

    std::map<std::string, Ref<Texture>> _textures;
    std::unique_ptr<Loader> _loader;
    int _openBatches = 0;
    struct Batched;
    std::vector<Batched> _batched;
    std::deque<Preload> _preloads;
    std::vector<Ref<Texture>> _preloaded;
};

TextureCache& textures();

} // namespace engine
