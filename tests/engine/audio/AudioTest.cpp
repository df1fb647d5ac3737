#include "engine/audio/Audio.h"
#include "engine/core/Journal.h"
#include "engine/core/Options.h"
#include "engine/file/Files.h"
#include "support/Frames.h"
#include "support/LogCapture.h"
#include "support/Printers.h"
#include "support/Sandbox.h"
#include "support/Sounds.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>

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
        {"a wave whose chunk of metadata claims 2 GB",
         test::waveOfSilence(8000, 1000).insert(36, std::string("LIST\0\0\0\x80", 8))},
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

} // namespace
