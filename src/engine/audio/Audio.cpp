/*
 * Plays sounds by id on the channels of the sound card, and keeps their time itself. Playing loads
 * a clip, takes a free channel and stores a voice; each tick counts the voices down by frame time,
 * calls back for those that ended, then deals with at most one waiting preload. Loaded clips are
 * shared through a cache by full path until they are unloaded. Files from outside the assets are
 * judged before they are opened: a preload waits for that over several frames, while playing one
 * directly waits on the spot.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/SoundCard.h"
#include "engine/audio/SoundJudge.h"
#include "engine/core/Journal.h"
#include "engine/core/Log.h"
#include "engine/core/Options.h"
#include "engine/file/Files.h"
#include "engine/file/Path.h"

#include <algorithm>
#include <deque>
#include <map>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct Voice {
    std::shared_ptr<Clip> clip;
    int channel = 0;
    bool loop = false;
    bool paused = false;
    float volume = 1;
    // Counted down by tick() only while the voice is neither paused nor looping.
    float secondsLeft = 0;
    std::function<void()> onFinish;
};

struct Preload {
    std::string file;
    std::function<void(bool)> done;
};

// Playing, preloading and unloading all choose through this, so that they agree on which file a
// name means: "a.mp3" becomes "a.ogg" if the option is set and that file exists.
std::string preferredFile(const std::string& file) {
    const std::string ogg = path::withExtension(file, ".ogg");
    return options().preferOgg && files().exists(ogg) ? ogg : file;
}

float clampVolume(float volume) {
    // Written so that NaN, which fails the comparison, becomes 0 as well.
    return volume > 0 ? std::min(volume, 1.0f) : 0;
}

/// What all the sounds held decoded at once may take: the game's own take some 6 MB, and would take 36 MB with every
/// one of its musics decoded beside them.
constexpr std::size_t kMostDecodedBytes = 96 << 20;
// 176400 bytes a second, so the limit above holds about 570 s of sound.
constexpr std::size_t kDecodedBytesPerSecond = 44100 * 2 * 2;

/// A file of a pack's or an ad's, which the decoders see only once a process of their own has judged it.
bool isFromOutside(const std::string& fullPath) {
    return !fullPath.starts_with(Files::kAssetRoot);
}

bool isBeneath(const std::string& fullPath, const std::string& folder) {
    // The closing slash keeps a folder "/packs/a" from matching "/packs/ab/x.ogg".
    const std::string prefix = folder.ends_with('/') ? folder : folder + "/";
    return fullPath.starts_with(prefix);
}

// nameOf() dereferences what it finds here without a check, so each verdict needs a row.
constexpr std::pair<SoundVerdict, std::string_view> kVerdictNames[] = {
    {SoundVerdict::Plays, "plays"},
    {SoundVerdict::NotASound, "not a sound"},
    {SoundVerdict::TooLong, "too long"},
    {SoundVerdict::EndsItsDecoder, "ends its decoder"},
};

} // namespace

class Audio::Mixer {
public:
    std::map<int, Voice> voices;
    std::map<std::string, std::shared_ptr<Clip>> clipsByPath;
    std::deque<Preload> preloads;
    int lastId = 0;
    bool suspended = false;

    Voice* find(int id) {
        const auto entry = voices.find(id);
        return entry != voices.end() ? &entry->second : nullptr;
    }

    // Returns the cached clip or loads, checks and caches a new one; null on failure. Failures are
    // not cached, so the next call tries the file again.
    std::shared_ptr<Clip> load(const std::string& file) {
        const std::string path = files().fullPath(file);
        if (const auto known = clipsByPath.find(path); known != clipsByPath.end())
            return known->second;
        auto bytes = files().readRequired(file);
        if (!bytes)
            return nullptr;
        // Opened with the first file that could be read, and only once, whatever came of it.
        if (!std::exchange(_cardIsOpen, true))
            soundCard::open();
        SoundJudgement judgement;
        std::shared_ptr<Clip> clip;
        if (isFromOutside(path)) {
            // Uses what a preload's judging found, if it has ended and was for these bytes;
            // otherwise the caller waits here for a judging.
            auto judged = judgedForAPreload(path, *bytes);
            judgement = judged ? std::move(*judged) : soundJudge::now(*bytes);
            clip = judgement.plays() ? Clip::open(std::move(*bytes), judgement.seconds) : nullptr;
            // The judging passed but the clip did not open, so the finding is replaced to make the
            // log line true.
            if (!clip && judgement.plays())
                judgement.finding = "is no sound that the mixer decodes";
        } else {
            clip = Clip::decode(std::move(*bytes), &judgement);
        }
        if (!clip) {
            logError("%s %s, and is not played", file.c_str(), judgement.finding.c_str());
            return nullptr;
        }
        // Checked before the clip enters the cache, or its bytes would be counted twice.
        if (!fitsDecoded(clip->decodedBytes())) {
            logError("%s is not played: the sounds held decoded would take more than %zu MB", file.c_str(),
                     kMostDecodedBytes >> 20);
            return nullptr;
        }
        clipsByPath[path] = clip;
        return clip;
    }

    /// Whether a file from outside that is to be preloaded waits for a process to judge it, which no frame waits for;
    /// starts the judging when none has. A file judged before is loaded at once.
    bool awaitsItsJudging(const std::string& file) {
        const std::string path = files().fullPath(file);
        // An entry without a judgement is still being judged, so the preload is asked about again
        // on the next tick.
        if (const auto judging = _judging->find(path); judging != _judging->end())
            return !judging->second.judgement;
        if (!isFromOutside(path) || clipsByPath.contains(path))
            return false;
        auto bytes = files().read(file);
        std::string fingerprint = bytes ? soundJudge::fingerprintOf(*bytes) : "";
        if (!bytes || soundJudge::recalled(fingerprint))
            return false;
        (*_judging)[path] = {.fingerprint = std::move(fingerprint)};
        // The answer may come after the mixer is gone, hence the weak pointer, or after load() has
        // taken the entry out, hence the check, without which the subscript would create it anew.
        soundJudge::later(std::move(*bytes), [judging = std::weak_ptr(_judging), path](SoundJudgement judged) {
            if (const auto waiting = judging.lock(); waiting && waiting->contains(path))
                (*waiting)[path].judgement = std::move(judged);
        });
        return true;
    }

    /// What the judging for a preload found, when it judged these very bytes: one that is not kept, as a judging
    /// that did not finish, is not judged again in the frame that loads it.
    std::optional<SoundJudgement> judgedForAPreload(const std::string& path, const std::string& bytes) {
        // Taken out of the map, so that a finding serves one load. If the file's bytes have
        // changed since, the fingerprints differ and the finding is dropped.
        const auto judging = _judging->extract(path);
        if (!judging || judging.mapped().fingerprint != soundJudge::fingerprintOf(bytes))
            return std::nullopt;
        return judging.mapped().judgement;
    }

    bool fitsDecoded(std::size_t bytes) const {
        std::size_t held = 0;
        for (const auto& [path, clip] : clipsByPath)
            held += clip->decodedBytes();
        // Clips can be decoded after they were cached, so the sum may pass the limit. The `min`
        // then leaves 0 bytes of room instead of letting the unsigned subtraction wrap round.
        return bytes <= kMostDecodedBytes - std::min(held, kMostDecodedBytes);
    }

    /// Channels are taken in turn, so that the tail of a sound that has just ended is not cut off.
    std::optional<int> takeChannel(const Clip& clip) {
        if (clip.canStream() && isFree(soundCard::kStreamChannel))
            return soundCard::kStreamChannel;
        // A long one is never decoded whole; a short one is, to play beside the stream, within what may be held.
        const auto wouldDecode = static_cast<std::size_t>(clip.seconds() * kDecodedBytesPerSecond);
        // The estimate counts only while nothing of the clip is decoded: 20 s would need 3528000
        // bytes. Once decoded, it is already part of what is held and needs no more room.
        if (clip.canStream() && (!clip.mayBeDecoded() || (clip.decodedBytes() == 0 && !fitsDecoded(wouldDecode))))
            return std::nullopt;
        // Starts after the channel given out last and tries each one once; with all of them taken
        // there is no channel, and play() fails.
        for (int tries = 0; tries < soundCard::kChannels; ++tries)
            if (_lastChannel = (_lastChannel + 1) % soundCard::kChannels; isFree(_lastChannel))
                return _lastChannel;
        return std::nullopt;
    }

    void setPaused(Voice& voice, bool paused) const {
        // Keeps only what the caller asked for. Suspension is added for the card alone, so that
        // the end of a suspension does not wake sounds paused by hand.
        voice.paused = paused;
        soundCard::setPaused(voice.channel, paused || suspended);
    }

    // The card is stopped first, since erasing a voice loses its channel number. `matches` is
    // asked twice about a voice and must answer alike. Finish callbacks are not called.
    void stopWhere(const std::function<bool(const Voice&)>& matches) {
        for (const auto& [id, voice] : voices)
            if (matches(voice))
                soundCard::stop(voice.channel);
        std::erase_if(voices, [&](const auto& entry) { return matches(entry.second); });
    }

private:
    // A channel belongs to its voice until the voice is removed, so a paused sound keeps its
    // channel.
    bool isFree(int channel) const {
        return std::ranges::none_of(voices, [channel](const auto& entry) { return entry.second.channel == channel; });
    }

    struct Judging {
        std::string fingerprint;
        std::optional<SoundJudgement> judgement;
    };
    /// By full path, the files judged for a preload, and what their judging found once it has ended.
    std::shared_ptr<std::map<std::string, Judging>> _judging = std::make_shared<std::map<std::string, Judging>>();
    bool _cardIsOpen = false;
    int _lastChannel = 0;
};

Audio::Audio() : _mixer(std::make_unique<Mixer>()) {}

Audio::~Audio() {
    stopAll();
}

int Audio::play(const std::string& file, bool loop, float volume) {
    const std::string chosen = preferredFile(file);
    const auto clip = _mixer->load(chosen);
    const auto channel = clip ? _mixer->takeChannel(*clip) : std::nullopt;
    if (!channel)
        return kFailed;

    const int id = ++_mixer->lastId;
    Voice& voice =
        _mixer->voices[id] = {.clip = clip, .channel = *channel, .loop = loop, .secondsLeft = clip->seconds()};
    // Set before the sound starts, so that it does not begin at the volume the channel had before.
    setVolume(id, volume);
    soundCard::play(*channel, *clip, loop);
    // Also silences a sound that is started while the game is suspended.
    _mixer->setPaused(voice, false);
    journal().record({{"sound", chosen}});
    return id;
}

void Audio::pause(int id) {
    if (Voice* voice = _mixer->find(id))
        _mixer->setPaused(*voice, true);
}

void Audio::resume(int id) {
    if (Voice* voice = _mixer->find(id))
        _mixer->setPaused(*voice, false);
}

void Audio::stop(int id) {
    if (const auto entry = _mixer->voices.extract(id))
        soundCard::stop(entry.mapped().channel);
}

void Audio::pauseAll() {
    for (auto& [id, voice] : _mixer->voices)
        _mixer->setPaused(voice, true);
}

void Audio::resumeAll() {
    for (auto& [id, voice] : _mixer->voices)
        _mixer->setPaused(voice, false);
}

void Audio::stopAll() {
    _mixer->stopWhere([](const Voice&) { return true; });
}

Audio::State Audio::state(int id) const {
    const Voice* voice = _mixer->find(id);
    return !voice ? State::Stopped : voice->paused ? State::Paused : State::Playing;
}

void Audio::setVolume(int id, float volume) {
    if (Voice* voice = _mixer->find(id)) {
        voice->volume = clampVolume(volume);
        soundCard::setVolume(voice->channel, voice->volume);
    }
}

float Audio::volume(int id) const {
    const Voice* voice = _mixer->find(id);
    return voice ? voice->volume : 0;
}

void Audio::setFinishCallback(int id, std::function<void()> callback) {
    if (Voice* voice = _mixer->find(id))
        voice->onFinish = std::move(callback);
}

void Audio::preload(const std::string& file, std::function<void(bool)> done) {
    _mixer->preloads.push_back({preferredFile(file), std::move(done)});
}

void Audio::unload(const std::string& file) {
    const std::string chosen = preferredFile(file);
    const std::string path = files().fullPath(chosen);
    // Waiting preloads are kept by file name but loaded clips by full path, so each needs a test
    // of its own.
    _unloadWhere([&](const std::string& waiting) { return waiting == chosen; },
                 [&](const std::string& loaded) { return loaded == path; });
}

void Audio::unloadBeneath(const std::string& folder) {
    const auto beneath = [&folder](const std::string& fullPath) { return isBeneath(fullPath, folder); };
    _unloadWhere([&](const std::string& waiting) { return beneath(files().fullPath(waiting)); }, beneath);
}

void Audio::_unloadWhere(const std::function<bool(const std::string&)>& waitingMatches,
                         const std::function<bool(const std::string&)>& loadedMatches) {
    // One still waiting would be loaded after this, and then held for as long as the program runs.
    std::vector<Preload> dropped;
    for (auto waiting = _mixer->preloads.begin(); waiting != _mixer->preloads.end();) {
        if (waitingMatches(waiting->file)) {
            dropped.push_back(std::move(*waiting));
            waiting = _mixer->preloads.erase(waiting);
        } else {
            ++waiting;
        }
    }
    // Holds the clips until their voices are stopped below, and tells which voices those are.
    std::vector<std::shared_ptr<Clip>> unloaded;
    std::erase_if(_mixer->clipsByPath, [&](const auto& entry) {
        if (!loadedMatches(entry.first))
            return false;
        unloaded.push_back(entry.second);
        return true;
    });
    _mixer->stopWhere([&](const Voice& voice) { return std::ranges::find(unloaded, voice.clip) != unloaded.end(); });
    // Called last, when queue, cache and voices are all up to date, so a callback may preload or
    // play again.
    for (const Preload& preload : dropped)
        if (preload.done)
            preload.done(false);
}

void Audio::setSuspended(bool suspended) {
    _mixer->suspended = suspended;
    // Sets each voice to the state it already has, which makes the card take up the new
    // suspension.
    for (auto& [id, voice] : _mixer->voices)
        _mixer->setPaused(voice, voice.paused);
}

void Audio::finishJudgings() {
    soundJudge::finishPending();
}

void Audio::tick(float seconds) {
    // Comes first, so that a judging that has ended can let its preload load in this same tick.
    soundJudge::poll();
    // Collected before any callback runs, since a callback may play or stop sounds and so change
    // the map being walked.
    std::vector<int> finished;
    for (auto& [id, voice] : _mixer->voices)
        if (!voice.loop && !voice.paused && (voice.secondsLeft -= seconds) <= 0)
            finished.push_back(id);
    for (const int id : finished)
        if (const auto entry = _mixer->voices.extract(id); entry && entry.mapped().onFinish)
            entry.mapped().onFinish();

    // Only the front one is looked at: while it waits for its judging, those behind it wait too,
    // and so they load in the order asked for.
    if (!_mixer->preloads.empty() && !_mixer->awaitsItsJudging(_mixer->preloads.front().file)) {
        // Taken off the queue before it loads, since `done` may add preloads or drop them.
        const Preload next = std::move(_mixer->preloads.front());
        _mixer->preloads.pop_front();
        const bool loaded = _mixer->load(next.file) != nullptr;
        if (next.done)
            next.done(loaded);
    }
}

Audio& audio() {
    // Never deleted, so it can still be used while other static objects are destroyed at exit.
    static auto& instance = *new Audio;
    return instance;
}

SoundJudgement judgeSoundBytes(std::string bytes) {
    return soundJudge::now(bytes);
}

void judgeSoundLater(std::string bytes, std::function<void(SoundJudgement)> done) {
    soundJudge::later(std::move(bytes), std::move(done));
}

SoundVerdict judgeSound(std::string bytes) {
    return judgeSoundBytes(std::move(bytes)).verdict;
}

std::string_view nameOf(SoundVerdict verdict) {
    return std::ranges::find(kVerdictNames, verdict, &std::pair<SoundVerdict, std::string_view>::first)->second;
}

// A text that is not in the table, such as a damaged one, gives no verdict rather than a default.
std::optional<SoundVerdict> soundVerdictNamed(std::string_view name) {
    const auto* named = std::ranges::find(kVerdictNames, name, &std::pair<SoundVerdict, std::string_view>::second);
    return named != std::end(kVerdictNames) ? std::optional(named->first) : std::nullopt;
}

} // namespace engine
