/*
 * Plays music and effects through the two audio managers and checks the engine's own record of
 * volumes, states and started sounds. Time moves only by runFrames and runFor, so fades and delays
 * can be examined midway. takeSounds returns the names started since it was last called, which is
 * why several tests call it just to discard earlier ones.
 */
#include "engine/audio/Audio.h"
#include "Stage.h"
#include "engine/layout/Timelines.h"
#include "engine/store/Store.h"
#include "framework/CtlAudioMgr.h"
#include "framework/PzCoreAudio.h"
#include "framework/VelmConfig.h"
#include "framework/util/Layouts.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;
using enum Audio::State;

namespace {

const std::string kGarden = "music_garden.mp3";
const std::string kHarbour = "music_harbour.mp3";

PzCoreAudio& sound() {
    return *PzCoreAudio::instance();
}

TEST(SoundManager, SwitchesAndVolumesLastIntoTheNextRun) {
    sound().setEFSoundVolume(0.5f);
    // A volume of -1 means the manager's own effect volume, here 0.5, while 0.25 is used as given.
    EXPECT_EQ(audio().volume(sound().playEFSound("btn.mp3", -1)), 0.5f);
    EXPECT_EQ(audio().volume(sound().playEFSound("btn.mp3", 0.25f)), 0.25f);
    EXPECT_FALSE(sound().switchEFSound());
    // A stored 1 means switched off. The music key stays absent because that switch was not
    // touched, and the next run then takes music as on.
    EXPECT_EQ(store().getInt("KEY_SOUND"), 1);
    EXPECT_FALSE(store().has("KEY_MUSIC"));
    takeSounds();

    // Starting from true shows that initCoreAudio itself turns layout sounds off to match the
    // stored switch.
    VelmConfig::setCCBAudioEnable(true);
    PzCoreAudio nextRun;
    nextRun.initCoreAudio();
    EXPECT_EQ(nextRun.playEFSound("btn.mp3"), 0);
    EXPECT_THAT(takeSounds(), IsEmpty());
    EXPECT_FALSE(VelmConfig::getCCBAudioEnable());
    EXPECT_EQ(nextRun.efSoundVolume, 0.5f);
    EXPECT_TRUE(nextRun.bgMusicOn);
}

TEST(SoundManager, TimelineSoundsFollowTheEffectsSwitch) {
    writeFile("chime.ccbi", "layer\ntimeline ring\n  sound 0:btn.mp3\n");
    const Ref<Node> layout = putOnStage(loadFromCCB("chime.ccbi"));
    const auto ring = [&] {
        takeSounds();
        timelinesOf(*layout)->play("ring");
        runFrames(2);
        return takeSounds();
    };
    sound().switchEFSound();
    EXPECT_THAT(ring(), IsEmpty());
    sound().switchEFSound();
    EXPECT_THAT(ring(), ElementsAre("btn.mp3"));
}

TEST(SoundManager, SwitchingMusicOnResumesPausedTracksAndStartsTheOthers) {
    sound().playBGMusic(kGarden, true);
    const int garden = sound().curBgId;
    sound().switchBGMusic();
    EXPECT_EQ(audio().state(garden), Paused);
    takeSounds();
    sound().playBGMusic(kHarbour, true);
    // With music off no track starts, so there is no current id, yet the harbour track is
    // remembered for the next switch.
    EXPECT_EQ(sound().curBgId, -1);

    sound().switchBGMusic();
    EXPECT_EQ(audio().state(garden), Playing);
    // The garden track resumes under its old id, so only the harbour counts as newly started.
    EXPECT_THAT(takeSounds(), ElementsAre(kHarbour));
    const int harbour = sound().bgTracks.at(kHarbour);
    sound().stopAllBG();
    EXPECT_EQ(audio().state(harbour), Stopped);
}

TEST(SoundManager, AFadeOutPausesAndAFadeInClimbsToTheMusicVolume) {
    sound().playBGMusic(kGarden, true);
    const int id = sound().curBgId;
    sound().fadeOutAllMusic();
    runFor(1.55);
    // The figures fit steps of 0.1 every half second: three steps by 1.55 s take 1.0 down to 0.7,
    // and the fade-in reaches 0.3 in the same time.
    EXPECT_NEAR(audio().volume(id), 0.7, 0.001);
    runFor(4);
    EXPECT_EQ(audio().state(id), Paused);

    sound().fadeInAllMusic();
    runFor(1.55);
    EXPECT_EQ(audio().state(id), Playing);
    EXPECT_NEAR(audio().volume(id), 0.3, 0.001);
    // A volume changed in mid-fade becomes the fade's new goal, and the timer ends there.
    sound().setBGMusicVolume(0.5f);
    runFor(4);
    EXPECT_EQ(audio().volume(id), 0.5f);
    EXPECT_FALSE(scheduler().isScheduled(&sound(), "PzBGMUSICIN" + std::to_string(id)));
}

TEST(SecondaryAudio, LimitsDelaysAndFadesEffects) {
    CtlAudioMgr& manager = *CtlAudioMgr::getInstance();
    EXPECT_FLOAT_EQ(audio().volume(manager.playEffectWithDecVolume("btn.mp3", 0.8f)), 0.4f);
    EXPECT_GT(manager.playEffect("btn.mp3", 500), 0);
    runFor(0.4);
    // At 0.4 s the 500 ms gap has not passed, so the result is 0; at 0.6 s the effect plays again.
    EXPECT_EQ(manager.playEffect("btn.mp3", 500), 0);
    runFor(0.2);
    EXPECT_GT(manager.playEffect("btn.mp3", 500), 0);

    takeSounds();
    manager.playEffectForDelay("move.mp3", 0.5f);
    runFor(0.4);
    // The second request restarts the wait: the sound is due at 0.9 s, is still silent at 0.8 s,
    // and plays once.
    manager.playEffectForDelay("move.mp3", 0.5f);
    runFor(0.4);
    EXPECT_THAT(takeSounds(), IsEmpty());
    runFor(1);
    EXPECT_THAT(takeSounds(), ElementsAre("move.mp3"));

    const int id = manager.playEffect(kGarden);
    manager.stopEffectFadeOut(id);
    runFor(0.65);
    EXPECT_NEAR(audio().volume(id), 0.1, 0.001);
    runFor(0.1);
    EXPECT_EQ(audio().state(id), Stopped);
}

TEST(SecondaryAudio, FadesFromOneTrackToTheNext) {
    CtlAudioMgr& manager = *CtlAudioMgr::getInstance();
    manager.setMusicEnabled(false);
    manager.playMusic(kGarden);
    EXPECT_THAT(takeSounds(), IsEmpty());
    // Ids count up, so a throwaway sound tells those of the tracks that follow.
    const int garden = audio().play("btn.mp3") + 1;
    const int harbour = garden + 1;
    manager.setMusicEnabled(true);
    // Enabling music starts the track that was asked for while it was disabled.
    EXPECT_FLOAT_EQ(audio().volume(garden), 0.6f);

    manager.playMusicFadeOutIn(kHarbour);
    runFor(1.4);
    // A tenth of 0.6 is left at 1.4 s. The harbour track starts only once the garden track has
    // stopped.
    EXPECT_NEAR(audio().volume(garden), 0.06, 0.001);
    runFor(0.15);
    EXPECT_EQ(audio().state(garden), Stopped);
    EXPECT_EQ(audio().state(harbour), Playing);
    runFor(2.25);
    EXPECT_FLOAT_EQ(audio().volume(harbour), 0.6f);

    manager.setBackgroundMusicVolumeOut();
    runFor(2);
    EXPECT_EQ(audio().volume(harbour), 0);
    manager.setBackgroundMusicVolumeIn();
    runFor(1.1);
    EXPECT_NEAR(audio().volume(harbour), 0.5, 0.001);
}

} // namespace
