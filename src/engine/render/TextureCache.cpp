#include "engine/render/TextureCache.h"

#include "engine/core/Log.h"
#include "engine/core/Options.h"
#include "engine/file/Files.h"
#include "engine/file/Path.h"
#include "engine/render/Image.h"

#include <SDL_cpuinfo.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {

namespace {

/// The name that layouts give a picture that was deliberately left out.
constexpr std::string_view kNoPicture = "(null).tiff";

std::string locate(const std::string& file) {
    std::string path = files().fullPath(file);
    if (path.empty() && options().webpFallback)
        path = files().fullPath(path::withExtension(file, ".webp"));
    return path;
}

/// Whether an image may be decoded: a download that claims more pixels than it may have is not, since its pixels
/// would cost what it claims. `file` names it in the log; without it, nothing is logged.
bool mayDecode(const std::string& path, std::string_view bytes, const std::string* file) {
    const std::size_t largest = options().largestDownloadedImagePixels;
    if (largest == 0 || !path.starts_with(files().writablePath()))
        return true;
    const auto size = Image::sizeIn(bytes);
    if (!size || static_cast<std::size_t>(size->first) * static_cast<std::size_t>(size->second) <= largest)
        return true;
    if (file)
        logError("the image %s claims %d x %d pixels, more than the %zu that a download may have", file->c_str(),
                 size->first, size->second, largest);
    return false;
}

/// Nothing when the image may not be decoded; an empty text, which decodes to nothing, when it cannot be read.
std::optional<std::string> readToDecode(const std::string& path, const std::string* file) {
    std::string bytes = files().read(path).value_or("");
    return mayDecode(path, bytes, file) ? std::optional(std::move(bytes)) : std::nullopt;
}

/// An image that waits for a loading thread. Whoever needs it before a thread has taken it up decodes it at once, so
/// that what is needed now does not queue behind what is needed later.
class Decoding {
public:
    explicit Decoding(std::string bytes)
        : _task([bytes = std::move(bytes)] {
              std::optional<Image> image = Image::decode(bytes);
              if (image)
                  image->measure();
              return image;
          }),
          _result(_task.get_future()) {}

    /// Also waits for a thread that is at it.
    void run() {
        std::call_once(_started, [this] { _task(); });
    }
    /// Also once taken.
    bool isReady() const {
        return !_result.valid() || _result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
    /// Once only.
    std::optional<Image> take() {
        run();
        return _result.get();
    }

private:
    std::once_flag _started;
    std::packaged_task<std::optional<Image>()> _task;
    std::future<std::optional<Image>> _result;
};

} // namespace

/// The background loads in the order asked. Only decoding runs on its threads: the file service and its asset index
/// belong to the main thread.
class TextureCache::Loader {
public:
    struct Request {
        std::string file;
        std::string path;
        Completion completion;
        /// Null when there was nothing to decode.
        std::shared_ptr<Decoding> image;

        bool isReady() const { return !image || image->isReady(); }
    };

    std::shared_ptr<Decoding> decode(std::string bytes) {
        auto job = std::make_shared<Decoding>(std::move(bytes));
        // With no thread to take it, the work is the main thread's.
        if (_threads.empty()) {
            job->run();
            return job;
        }
        const std::scoped_lock lock(_mutex);
        _jobs.push_back(job);
        _wake.notify_one();
        return job;
    }

    std::deque<Request> requests;

private:
    /// Enough for the few large sheets that a scene asks for at once.
    static constexpr int kThreads = 4;

    void work(const std::stop_token& stop) {
        std::unique_lock lock(_mutex);
        while (_wake.wait(lock, stop, [this] { return !_jobs.empty(); })) {
            const std::shared_ptr<Decoding> job = std::move(_jobs.front());
            _jobs.pop_front();
            lock.unlock();
            job->run();
            lock.lock();
        }
    }

    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::deque<std::shared_ptr<Decoding>> _jobs;
    std::vector<std::jthread> _threads = startThreads();

    std::vector<std::jthread> startThreads() {
        // SDL works out what the processor can do on first use, and a thread that asks meanwhile can read it half
        // done: the sound card, finding no SSE2 there, has no way to convert a sound and takes every file for no
        // sound. Decoding an image asks, so the answer is settled here, before any loading thread starts.
        SDL_SIMDGetAlignment();
        std::vector<std::jthread> threads;
        try {
            for (int thread = 0; thread < kThreads; ++thread)
                threads.emplace_back([this](const std::stop_token& stop) { work(stop); });
        } catch (const std::system_error& error) {
            // A limit on threads or on memory: those that started do the work, or else the main thread does.
            logError("%zu of the %d threads that load pictures could be started (%s)", threads.size(), kThreads,
                     error.what());
        }
        return threads;
    }
};

struct TextureCache::Batched {
    Ref<Texture> texture;
    std::shared_ptr<Decoding> image;
};

TextureCache& textures() {
    static auto* const instance = new TextureCache;
    return *instance;
}

TextureCache::TextureCache() = default;
TextureCache::~TextureCache() = default;

Texture* TextureCache::load(const std::string& file) {
    if (const std::string path = locate(file); !path.empty())
        return loadFrom(path, file);
    if (file == kNoPicture)
        return nullptr;
    reportMissingAsset(file);
    return options().emptyPicture.empty() ? nullptr : loadExact(options().emptyPicture);
}

Texture* TextureCache::loadExact(const std::string& file) {
    if (const std::string path = locate(file); !path.empty())
        return loadFrom(path, file);
    reportMissingAsset(file);
    return nullptr;
}

Texture* TextureCache::loadFrom(const std::string& path, const std::string& file) {
    if (const auto cached = _textures.find(path); cached != _textures.end())
        return cached->second;
    if (_openBatches > 0)
        if (Texture* texture = keepDecoding(path, file))
            return texture;
    return readAndKeep(path, file);
}

Texture* TextureCache::readAndKeep(const std::string& path, const std::string& file) {
    const auto bytes = readToDecode(path, &file);
    return bytes ? keep(path, file, Image::decode(*bytes)) : nullptr;
}

struct TextureCache::Preload {
    std::string file;
    std::string path;
    Ref<Texture> texture;
    std::shared_ptr<Decoding> image;
};

Texture* TextureCache::keepDecoding(const std::string& path, const std::string& file) {
    // A downloaded image may be damaged, and its callers take a null texture for that, as when a close picture did
    // not load; downloads live in the writable folder, and are read whole there and then.
    if (path.starts_with(files().writablePath()))
        return nullptr;
    settleBatched(true);
    Preload decoding{file, path, {}, {}};
    Texture* texture = startDecoding(path, file, decoding);
    if (texture)
        _batched.push_back({decoding.texture, decoding.image});
    return texture;
}

Ref<Texture> TextureCache::startDecoding(const std::string& path, const std::string& file, Preload& preload) {
    std::string bytes = files().read(path).value_or("");
    const auto size = Image::sizeIn(bytes);
    if (!size)
        return nullptr;
    const std::shared_ptr<Decoding> decoding = loader().decode(std::move(bytes));
    // Sprites have been placed by the size in the header, so pixels of another size would not fit them.
    auto pixels = [image = decoding, file, size = *size]() -> std::optional<Image> {
        std::optional<Image> decoded = image->take();
        if (decoded && decoded->width() == size.first && decoded->height() == size.second)
            return decoded;
        logError("the image %s is damaged", file.c_str());
        return std::nullopt;
    };
    Ref<Texture>& texture = _textures[path];
    texture = make<Texture>(size->first, size->second, std::move(pixels), file);
    preload.texture = texture;
    preload.image = decoding;
    return texture;
}

void TextureCache::preload(const std::vector<std::string>& files) {
    for (const std::string& file : files)
        _preloads.push_back({file, {}, {}, {}});
}

bool TextureCache::startNextPreload() {
    while (!_preloads.empty()) {
        Preload& next = _preloads.front();
        const std::string path = locate(next.file);
        if (!path.empty() && !_textures.contains(path) && !path.starts_with(files().writablePath()) &&
            startDecoding(path, next.file, next))
            return true;
        _preloads.pop_front();
    }
    return false;
}

bool TextureCache::advancePreloads(std::size_t bytes) {
    releasePreloadsHeldElsewhere();
    // One at a time, so that no more than one image's decoded copy waits for its bands.
    while (!_preloads.empty() && _preloads.front().image) {
        Preload& current = _preloads.front();
        if (current.texture->isSent()) {
            // Something drew with it before the last band went, and holds it or held it: its own rules apply.
        } else if (!current.image->isReady()) {
            return true;
        } else if (current.texture->uploadPart(bytes) > 0) {
            if (current.texture->isSent()) {
                if (current.texture->referenceCount() == 2)
                    _preloaded.push_back(current.texture);
                _preloads.pop_front();
            }
            return true;
        }
        // Drawn already, or there is no device to send to and the pixels wait for the first draw.
        _preloads.pop_front();
    }
    return startNextPreload();
}

void TextureCache::prefetch(const std::vector<std::string>& files) {
    if (_openBatches == 0)
        return loadTogether(files);
    for (const std::string& file : files)
        if (const std::string path = locate(file); !path.empty() && !_textures.contains(path))
            keepDecoding(path, file);
}

TextureCache::Batch::Batch() {
    ++textures()._openBatches;
}

TextureCache::Batch::~Batch() {
    if (--textures()._openBatches == 0)
        textures().settleBatched(false);
}

void TextureCache::settleBatched(bool readyOnly) {
    std::erase_if(_batched, [readyOnly](const Batched& batched) {
        if (readyOnly && !batched.image->isReady())
            return false;
        batched.texture->settle();
        return true;
    });
}

Texture* TextureCache::keep(const std::string& path, const std::string& file, std::optional<Image> image) {
    if (!image) {
        logError("the image %s is damaged", file.c_str());
        return nullptr;
    }
    Ref<Texture>& texture = _textures[path];
    if (texture)
        texture->replace(std::move(*image));
    else
        texture = make<Texture>(std::move(*image), file);
    return texture;
}

Texture* TextureCache::reload(const std::string& file) {
    const std::string path = locate(file);
    return path.empty() ? load(file) : readAndKeep(path, file);
}

Texture* TextureCache::find(const std::string& file) const {
    const auto cached = _textures.find(locate(file));
    return cached != _textures.end() ? cached->second.get() : nullptr;
}

void TextureCache::remove(const std::string& file) {
    // A file that was deleted meanwhile has no path any more.
    if (const std::string path = locate(file); !path.empty())
        _textures.erase(path);
    else
        std::erase_if(_textures, [&](const auto& entry) { return entry.second->name() == file; });
}

void TextureCache::removeUnused() {
    std::erase_if(_textures, [](const auto& entry) { return entry.second->referenceCount() == 1; });
#ifdef __GLIBC__
    // Pixels are freed in blocks of megabytes by several threads, which the allocator would otherwise keep.
    malloc_trim(0);
#endif
}

void TextureCache::clear() {
    _textures.clear();
}

void TextureCache::loadTogether(const std::vector<std::string>& files) {
    struct Pending {
        std::string path;
        std::string file;
        std::shared_ptr<Decoding> image;
    };
    std::vector<Pending> pending;
    const auto isPending = [&](const std::string& path) { return std::ranges::count(pending, path, &Pending::path); };
    for (const std::string& file : files)
        if (std::string path = locate(file); !path.empty() && !_textures.contains(path) && !isPending(path))
            if (auto bytes = readToDecode(path, nullptr))
                pending.push_back({path, file, loader().decode(std::move(*bytes))});
    for (Pending& each : pending)
        if (std::optional<Image> image = each.image->take(); image && !_textures.contains(each.path))
            keep(each.path, each.file, std::move(image));
}

TextureCache::Loader& TextureCache::loader() {
    if (!_loader)
        _loader = std::make_unique<Loader>();
    return *_loader;
}

void TextureCache::loadAsync(const std::string& file, Completion completion) {
    loader();
    Loader::Request request{file, locate(file), std::move(completion), {}};
    if (request.path.empty())
        reportMissingAsset(file);
    else if (!_textures.contains(request.path)) {
        // One that may not be decoded is left to the completion, which reports it.
        if (auto bytes = readToDecode(request.path, nullptr))
            request.image = _loader->decode(std::move(*bytes));
    }
    _loader->requests.push_back(std::move(request));
}

void TextureCache::releasePreloadsHeldElsewhere() {
    // What something else holds is kept as its holder sees fit; what the cache alone still holds is let go with it.
    std::erase_if(_preloaded, [](const Ref<Texture>& texture) { return texture->referenceCount() != 2; });
}

void TextureCache::poll() {
    // Not only while preloads advance: a screen opened after they are done takes them over too.
    releasePreloadsHeldElsewhere();
    complete(false);
}

void TextureCache::finishLoads() {
    // Preloads too, so that the same frames send the same bands whatever the threads are at.
    for (const Preload& preload : _preloads)
        if (preload.image)
            preload.image->run();
    complete(true);
}

void TextureCache::complete(bool wait) {
    if (!_loader)
        return;
    auto& requests = _loader->requests;
    // Loads that a completion asks for wait for the next call.
    for (auto left = requests.size(); left > 0 && !requests.empty() && (wait || requests.front().isReady()); --left) {
        Loader::Request request = std::move(requests.front());
        requests.pop_front();
        Ref<Texture> texture;
        if (request.image && !_textures.contains(request.path))
            texture = keep(request.path, request.file, request.image->take());
        else if (!request.path.empty())
            texture = loadFrom(request.path, request.file);
        if (request.completion)
            request.completion(texture);
    }
}

} // namespace engine
