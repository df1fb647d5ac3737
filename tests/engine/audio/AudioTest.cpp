#include "engine/audio/Audio.h"
#include "engine/core/Journal.h"
#include "engine/core/Options.h"
#include "engine/file/Files.h"
#include "support/Frames.h"
#include "support/LogCapture.h"
#include "support/Printers.h"
#include "support/Sandbox.h"
#include "support/Sounds.h"

#include "engine/audio/SoundCard.h"
#include "engine/audio/SoundJudge.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>
#include <unistd.h>

namespace {

using namespace engine;
using State = Audio::State;

TEST(Audio, ASoundEndsWithTheFramesAndALoopGoesOn) {
    const int effect = audio().play("popup.mp3");
    const int music = audio().play("music_morning.mp3", true, 0.5f);
    ASSERT_GT(effect, 0);
    ASSERT_GT(music, 0);
    int finished = 0;
    audio().setFinishCallback(effect, [&] { ++finished; });

    audio().pause(effect);
    test::runFor(5);
    EXPECT_EQ(audio().state(effect), State::Paused);
    audio().resume(effect);
    test::runFor(120);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(audio().state(effect), State::Stopped);

    for (const int unknown : {effect, 0, Audio::kFailed})
        audio().stop(unknown);
    EXPECT_EQ(audio().state(music), State::Playing);
    EXPECT_EQ(audio().volume(music), 0.5f);
}

TEST(Audio, AMissingOrDamagedSoundFailsWithOneLine) {
    test::writeFile("short.mp3", "not a sound");
    test::writeFile("long.mp3", std::string(200000, 'x'));
    for (const char* file : {"absent.mp3", "short.mp3", "long.mp3"}) {
        const test::LogCapture log;
        EXPECT_EQ(audio().play(file), Audio::kFailed);
        EXPECT_THAT(log.lines, testing::ElementsAre(testing::HasSubstr(file)));
    }
}

TEST(Audio, PrefersAnOggTwinWhenToldTo) {
    const std::string sound = files().read("popup.mp3").value();
    for (const char* file : {"twin.mp3", "twin.ogg", "single.mp3"})
        test::writeFile(file, sound);
    audio().play("twin.mp3");
    options().preferOgg = true;
    audio().play("twin.mp3");
    audio().play("single.mp3");
    EXPECT_EQ(json11::Json(journal().take()).dump(),
              R"([{"sound":"twin.mp3"},{"sound":"twin.ogg"},{"sound":"single.mp3"}])");
}

// Before any sound plays, as when a downloaded pack is checked: the card that plays later is chosen as it would have
// been.
TEST(Audio, WhetherBytesPlayIsKnownBeforeTheCardOpensAndLeavesItClosed) {
    ASSERT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
    const char* driverBefore = SDL_GetHint(SDL_HINT_AUDIODRIVER);
    const std::string effect = files().read("popup.mp3").value();
    const std::string music = files().read("music_morning.mp3").value();
    EXPECT_EQ(judgeSound(effect), SoundVerdict::Plays);
    EXPECT_EQ(judgeSound(music), SoundVerdict::Plays);
    for (const std::string& damaged : {effect.substr(0, 100), music.substr(0, 100), std::string(200000, 'x')})
        EXPECT_EQ(judgeSound(damaged), SoundVerdict::NotASound) << damaged.size();

    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    EXPECT_EQ(SDL_GetHint(SDL_HINT_AUDIODRIVER) == nullptr, driverBefore == nullptr);
    EXPECT_GT(audio().play("popup.mp3"), 0);
    EXPECT_EQ(judgeSound(effect), SoundVerdict::Plays);
    EXPECT_NE(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
}

TEST(Audio, WhetherBytesPlayLeavesTheDriverThatTheProgramChoseInPlace) {
    ASSERT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
    // As a window without a screen chooses the silent driver, over whatever the environment says.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "disk", SDL_HINT_OVERRIDE);
    EXPECT_EQ(judgeSound(files().read("popup.mp3").value()), SoundVerdict::Plays);
    const char* driver = SDL_GetHint(SDL_HINT_AUDIODRIVER);
    EXPECT_STREQ(driver ? driver : "", "disk");
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

// However few bytes a sound has, what costs is what it decodes to: such a sound is refused before it is decoded, or as
// soon as what it decodes to passes what the longest sound may.
TEST(Audio, ASoundIsJudgedByHowLongItPlays) {
    const std::pair<const char*, std::string> tooLong[] = {
        {"an hour of FLAC", test::silence(3600, test::kFlacOfFewBytes)},
        {"an hour of FLAC large enough to stream", test::silence(3600, "-c:a flac -frame_size 1024 -f flac")},
        {"six minutes of Ogg", test::silence(6 * 60, "-c:a libvorbis -q:a -1 -f ogg")},
        {"FLAC of twenty minutes whose header claims one second",
         test::withOneSecondClaimed(test::silence(20 * 60, test::kFlacOfFewBytes))},
        {"a module that loops for ever", test::moduleThatLoops()},
        {"50 KB of a wave at 1 Hz", test::waveOfSilence(1, 50'000)},
    };
    EXPECT_EQ(judgeSound(test::silence(4 * 60, "-c:a libvorbis -q:a -1 -f ogg")), SoundVerdict::Plays);
    for (const auto& [name, bytes] : tooLong) {
        ASSERT_FALSE(bytes.empty()) << name;
        EXPECT_LT(bytes.size(), 400'000u) << name;
        EXPECT_EQ(judgeSound(bytes), SoundVerdict::TooLong) << name;
        test::writeFile("long.mp3", bytes);
        const test::LogCapture log;
        EXPECT_EQ(audio().play("long.mp3"), Audio::kFailed) << name;
        EXPECT_THAT(log.lines, testing::ElementsAre(testing::HasSubstr("long.mp3 plays longer than the 300 s")))
            << name;
    }
}

// As a house ad's screen does when it closes before its sounds are loaded.
TEST(Audio, AnUnloadDropsAPreloadThatStillWaits) {
    std::vector<std::pair<std::string, bool>> done;
    for (const char* file : {"popup.mp3", "move.mp3"})
        audio().preload(file, [&done, file](bool loaded) { done.emplace_back(file, loaded); });
    audio().unload("popup.mp3");
    test::runFor(3);
    EXPECT_THAT(done, testing::ElementsAre(testing::Pair("popup.mp3", false), testing::Pair("move.mp3", true)));
}

// The mixer keeps a count of channels in 8 bits and divides by it: 256 channels would end the program, in the very
// check that should refuse them. Such a header is refused before any decoder sees it, with a line that says what it
// gives.
TEST(Audio, AHeaderWithFieldsThatTheMixerCannotTakeIsRefusedBeforeItIsDecoded) {
    const std::pair<std::string, std::string> unplayable[] = {
        {test::waveOf(256, 8000, 16, 200), "gives 256 channels, where the mixer takes 1 to 8"},
        {test::waveOf(256, 8000, 16, 200, true), "gives 256 channels"},
        {test::aiffOf(256, 8000, 200), "gives 256 channels"},
        {test::waveOf(2, 0, 16, 200), "gives 0 samples a second"},
        {test::aiffOf(1, 0, 200), "gives 0 samples a second"},
        {test::waveOf(1, 8000, 12, 200), "gives 12 bits a sample"},
        {test::waveOf(1, 8000, 16, 200).replace(32, 2, "\x01\x00", 2), "gives frames of 1 bytes"},
        {test::waveOfSilence(8000, 1000).insert(36, std::string("LIST\0\0\0\x80", 8)),
         "has a chunk \"LIST\" that claims 2147483648 bytes, in a file of 1052"},
    };
    for (const auto& [bytes, finding] : unplayable) {
        const SoundJudgement judged = judgeSoundBytes(bytes);
        EXPECT_EQ(judged.verdict, SoundVerdict::NotASound) << finding;
        EXPECT_THAT(judged.finding, testing::HasSubstr(finding));
        for (const char* name : {"odd.wav", "odd.bin"}) {
            test::writeFile(name, bytes);
            const test::LogCapture log;
            EXPECT_EQ(audio().play(name), Audio::kFailed) << finding;
            EXPECT_THAT(log.lines, testing::ElementsAre(testing::HasSubstr(std::string(name) + " " + finding)));
        }
    }
    // The edges of what it takes.
    for (const std::string& plays : {test::waveOf(8, 384'000, 16, 2000), test::waveOf(8, 384'000, 24, 2000, true),
                                     test::aiffOf(8, 44100, 2000), test::waveOf(1, 8000, 32, 2000)})
        EXPECT_EQ(judgeSound(plays), SoundVerdict::Plays);
}

void endTheDecoder(std::string_view bytes) {
    if (bytes.starts_with("RIFF") && bytes.find("raise 8") != std::string_view::npos)
        std::raise(SIGFPE);
    if (bytes.starts_with("RIFF") && bytes.find("raise 11") != std::string_view::npos)
        *static_cast<volatile int*>(nullptr) = 0;
    while (bytes.starts_with("RIFF") && bytes.find("never ends") != std::string_view::npos)
        pause();
}

// The decoders are C libraries with faults of their own: a sound from outside that ends whatever decodes it costs that
// sound alone, with one line, and is not judged again.
TEST(Audio, ASoundThatEndsItsDecoderEndsOnlyTheProcessThatJudgesIt) {
    setDecoderHook(&endTheDecoder);
    for (const char* signal : {"raise 8", "raise 11"}) {
        const std::string bytes = test::waveOfSilence(8000, 4000) + signal;
        const SoundJudgement judged = judgeSoundBytes(bytes);
        EXPECT_EQ(judged.verdict, SoundVerdict::EndsItsDecoder) << signal;
#ifdef __SANITIZE_ADDRESS__
        // The sanitizer's own handler takes the fault and ends the process with a status instead.
        EXPECT_THAT(judged.finding, testing::StartsWith("ends the decoder that judges it, with "));
#else
        EXPECT_EQ(judged.finding, "ends the decoder that judges it, with signal " + std::string(signal).substr(6));
#endif
        EXPECT_EQ(soundJudge::recalled(soundJudge::fingerprintOf(bytes))->verdict, SoundVerdict::EndsItsDecoder);
        test::writeFile("ends.mp3", bytes);
        const test::LogCapture log;
        EXPECT_EQ(audio().play("ends.mp3"), Audio::kFailed);
        EXPECT_THAT(log.lines, testing::ElementsAre(testing::HasSubstr("ends.mp3 ends the decoder that judges it")));
    }
    // Judged later, on a later frame; a run that must repeat waits for it before its next frame.
    std::vector<SoundVerdict> told;
    judgeSoundLater(test::waveOfSilence(8000, 4000) + "raise 8 again",
                    [&](SoundJudgement judged) { told.push_back(judged.verdict); });
    judgeSoundLater(files().read("popup.mp3").value(), [&](SoundJudgement judged) { told.push_back(judged.verdict); });
    EXPECT_TRUE(told.empty());
    test::runFrames(1);
    EXPECT_THAT(told, testing::ElementsAre(SoundVerdict::EndsItsDecoder, SoundVerdict::Plays));
    setDecoderHook(nullptr);
    EXPECT_EQ(judgeSound(test::waveOfSilence(8000, 4000) + "raise 11"), SoundVerdict::EndsItsDecoder);
    EXPECT_GT(audio().play("popup.mp3"), 0);
}

TEST(Audio, ASoundWhoseJudgingNeverEndsIsRefusedInTime) {
    setDecoderHook(&endTheDecoder);
    const auto began = std::chrono::steady_clock::now();
    const SoundJudgement judged = judgeSoundBytes(test::waveOfSilence(8000, 4000) + "never ends");
    EXPECT_EQ(judged.verdict, SoundVerdict::EndsItsDecoder);
    EXPECT_EQ(judged.finding, "does not finish being judged within 10 s");
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(soundJudge::kMostSeconds + 2));
    setDecoderHook(nullptr);
}

// A preload of a sound from outside that nothing judged yet waits for its judging on later frames, not in one.
TEST(Audio, APreloadWaitsForItsJudgingWithoutHoldingUpAFrame) {
    setDecoderHook(&endTheDecoder);
    test::writeFile("slow.wav", test::waveOfSilence(8000, 4000) + "never ends");
    test::writeFile("fine.wav", test::waveOfSilence(8000, 4000));
    std::vector<std::pair<std::string, bool>> done;
    for (const char* file : {"slow.wav", "fine.wav"})
        audio().preload(file, [&done, file](bool loaded) { done.emplace_back(file, loaded); });
    // Judged in the frame, it would end only after the judging's deadline, and be told as not loaded. Frames of a
    // run that must repeat wait for it; those of the window do not.
    for (int frame = 0; frame < 3; ++frame)
        stepFrame(Pace::Live);
    EXPECT_TRUE(done.empty());
    audio().unload("slow.wav");
    // The next waits for the judging before it, which ends at its deadline.
    for (int frame = 0; frame < 1500 && done.size() < 2; ++frame) {
        stepFrame(Pace::Live);
        usleep(10'000);
    }
    EXPECT_THAT(done, testing::ElementsAre(testing::Pair("slow.wav", false), testing::Pair("fine.wav", true)));
    setDecoderHook(nullptr);
}

// The card's thread holds its lock while it mixes; a judging process copied from this one in that moment would wait
// for the lock for ever, since no thread of its own holds it.
TEST(Audio, ASoundIsJudgedApartWhileTheCardMixes) {
    ASSERT_GT(audio().play("music_morning.mp3", true), 0);
    SDL_AudioDeviceID card = 2;
    while (card < 10 && SDL_GetAudioDeviceStatus(card) == SDL_AUDIO_STOPPED)
        ++card;
    ASSERT_LT(card, 10u);
    std::atomic<bool> locked = false;
    std::thread mixing([&] {
        SDL_LockAudioDevice(card);
        locked = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        SDL_UnlockAudioDevice(card);
    });
    while (!locked)
        std::this_thread::yield();
    const SoundJudgement judged = judgeSoundBytes(test::waveOfSilence(8000, 4000));
    mixing.join();
    EXPECT_EQ(judged.verdict, SoundVerdict::Plays) << judged.finding;
}

// A header may give no length at all, as a FLAC stream's of "unknown" length does: it is weighed by what it holds.
TEST(Audio, ASoundWhoseHeaderGivesNoLengthIsWeighedByWhatItHolds) {
    const std::string flac = test::withNoLengthClaimed(test::noise(40, "-c:a flac -f flac"));
    ASSERT_GT(flac.size(), 200'000u);
    const SoundJudgement judged = judgeSoundBytes(flac);
    EXPECT_EQ(judged.verdict, SoundVerdict::Plays) << judged.finding;
    EXPECT_NEAR(judged.seconds, 40, 0.5);
    test::writeFile("unknown.flac", flac);
    EXPECT_GT(audio().play("unknown.flac"), 0);
    EXPECT_EQ(judgeSound(test::withNoLengthClaimed(test::silence(20 * 60, test::kFlacOfFewBytes))),
              SoundVerdict::TooLong);
}

// An 8 KB file may decode to 50 MB: a long sound plays as a stream, and what the short ones hold decoded has a bound
// as a whole.
TEST(Audio, WhatTheSoundsHeldDecodedTakeIsBoundedAsAWhole) {
    const std::string longOne = test::silence(295, test::kFlacOfFewBytes);
    ASSERT_LT(longOne.size(), 20'000u);
    soundCard::open();
    const auto clip = Clip::open(longOne, 295);
    ASSERT_TRUE(clip);
    EXPECT_TRUE(clip->canStream());
    EXPECT_EQ(clip->decodedBytes(), 0u);

    const std::string minute = test::silence(59, test::kFlacOfFewBytes);
    int played = 0;
    const test::LogCapture log;
    for (int copy = 0; copy < 12; ++copy) {
        const std::string name = "minute" + std::to_string(copy) + ".flac";
        test::writeFile(name, minute);
        played += audio().play(name) > 0;
    }
    // 10 MB each, within 96 MB in all.
    EXPECT_EQ(played, 9);
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr(
                               "minute9.flac is not played: the sounds held decoded would take more than 96 MB")));
    audio().unloadBeneath(files().writablePath());
    test::writeFile("minute.flac", minute);
    EXPECT_GT(audio().play("minute.flac"), 0);
}

// What a pack or an ad loaded is given back when it ends, by any name and in any subfolder.
TEST(Audio, EverythingLoadedBeneathAFolderIsGivenBack) {
    const std::string effect = files().read("popup.mp3").value();
    for (const char* name : {"pack/theme.mp3", "pack/snd/chime.wav", "pack/snd/deep/filler.bin", "other/kept.mp3"})
        test::writeFile(name, effect);
    const std::string pack = files().writablePath() + "pack";
    std::vector<int> ids;
    for (const char* name : {"pack/theme.mp3", "pack/snd/chime.wav", "other/kept.mp3"})
        ids.push_back(audio().play(files().writablePath() + name, true));
    std::vector<bool> loaded;
    audio().preload(pack + "/snd/deep/filler.bin", [&](bool done) { loaded.push_back(done); });
    audio().preload(pack + "/theme.mp3", [&](bool done) { loaded.push_back(done); });
    audio().unloadBeneath(pack);
    EXPECT_EQ(audio().state(ids[0]), Audio::State::Stopped);
    EXPECT_EQ(audio().state(ids[1]), Audio::State::Stopped);
    EXPECT_EQ(audio().state(ids[2]), Audio::State::Playing);
    EXPECT_THAT(loaded, testing::ElementsAre(false, false));
}

} // namespace
