#include "engine/audio/Audio.h"

#include "engine/audio/SoundCard.h"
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
    float secondsLeft = 0;
    std::function<void()> onFinish;
};

struct Preload {
    std::string file;
    std::function<void(bool)> done;
};

std::string preferredFile(const std::string& file) {
    const std::string ogg = path::withExtension(file, ".ogg");
    return options().preferOgg && files().exists(ogg) ? ogg : file;
}

float clampVolume(float volume) {
    return volume > 0 ? std::min(volume, 1.0f) : 0;
}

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

    std::shared_ptr<Clip> load(const std::string& file) {
        const std::string path = files().fullPath(file);
        if (const auto known = clipsByPath.find(path); known != clipsByPath.end())
            return known->second;
        auto bytes = files().readRequired(file);
        if (!bytes)
            return nullptr;
        if (!std::exchange(_cardIsOpen, true))
            soundCard::open();
        SoundVerdict verdict = SoundVerdict::NotASound;
        auto clip = Clip::decode(std::move(*bytes), &verdict);
        if (clip)
            clipsByPath[path] = clip;
        else if (verdict == SoundVerdict::TooLong)
            logError("%s plays longer than the %d s that a sound may, and is not played", file.c_str(),
                     kLongestSoundSeconds);
        else
            logError("%s is not a sound", file.c_str());
        return clip;
    }

    /// Channels are taken in turn, so that the tail of a sound that has just ended is not cut off.
    std::optional<int> takeChannel(const Clip& clip) {
        if (clip.canStream() && isFree(soundCard::kStreamChannel))
            return soundCard::kStreamChannel;
        for (int tries = 0; tries < soundCard::kChannels; ++tries)
            if (_lastChannel = (_lastChannel + 1) % soundCard::kChannels; isFree(_lastChannel))
                return _lastChannel;
        return std::nullopt;
    }

    void setPaused(Voice& voice, bool paused) const {
        voice.paused = paused;
        soundCard::setPaused(voice.channel, paused || suspended);
    }

    void stopWhere(const std::function<bool(const Voice&)>& matches) {
        for (const auto& [id, voice] : voices)
            if (matches(voice))
                soundCard::stop(voice.channel);
        std::erase_if(voices, [&](const auto& entry) { return matches(entry.second); });
    }

private:
    bool isFree(int channel) const {
        return std::ranges::none_of(voices, [channel](const auto& entry) { return entry.second.channel == channel; });
    }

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
    setVolume(id, volume);
    soundCard::play(*channel, *clip, loop);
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
    // One still waiting would be loaded after this, and then held for as long as the program runs.
    std::vector<Preload> dropped;
    for (auto waiting = _mixer->preloads.begin(); waiting != _mixer->preloads.end();) {
        if (waiting->file == chosen) {
            dropped.push_back(std::move(*waiting));
            waiting = _mixer->preloads.erase(waiting);
        } else {
            ++waiting;
        }
    }
    if (const auto entry = _mixer->clipsByPath.extract(files().fullPath(chosen)))
        _mixer->stopWhere([&](const Voice& voice) { return voice.clip == entry.mapped(); });
    for (const Preload& preload : dropped)
        if (preload.done)
            preload.done(false);
}

void Audio::setSuspended(bool suspended) {
    _mixer->suspended = suspended;
    for (auto& [id, voice] : _mixer->voices)
        _mixer->setPaused(voice, voice.paused);
}

void Audio::tick(float seconds) {
    std::vector<int> finished;
    for (auto& [id, voice] : _mixer->voices)
        if (!voice.loop && !voice.paused && (voice.secondsLeft -= seconds) <= 0)
            finished.push_back(id);
    for (const int id : finished)
        if (const auto entry = _mixer->voices.extract(id); entry && entry.mapped().onFinish)
            entry.mapped().onFinish();

    if (!_mixer->preloads.empty()) {
        const Preload next = std::move(_mixer->preloads.front());
        _mixer->preloads.pop_front();
        const bool loaded = _mixer->load(next.file) != nullptr;
        if (next.done)
            next.done(loaded);
    }
}

Audio& audio() {
    static auto& instance = *new Audio;
    return instance;
}

SoundVerdict judgeSound(std::string bytes) {
    return Clip::judge(std::move(bytes));
}

} // namespace engine
