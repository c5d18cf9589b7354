/*
 * Plays short generated tones through the game's audio controller and checks the mix, the handles
 * and the order of callbacks. The fixture writes the clips before launching, because each test
 * needs them as resources, and sets up localization after each launch. Loudness is measured
 * relative to one tone at full volume, so expected values are products of the volumes on the way.
 * Callbacks append one letter each to a shared string, which shows both what fired and in which
 * order.
 */
#include "audio/AudioController.h"
#include "audio/ButtonClickSound.h"
#include "audio/Outdated.h"
#include "engine/device/Preferences.h"
#include "engine/timeline/TimelinePlayer.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "framework/services/PauseManager.h"
#include "support/GameTest.h"
#include "support/Tone.h"

namespace audio {
namespace {

using enum StreamGroup;

class AudioTest : public GameTest {
protected:
    void SetUp() override {
        // The argument is the length in seconds, so "one" lasts one second and "two" two. The
        // timings in the tests below rest on these lengths.
        WriteResource("Sounds/NonLanguage/one.wav", Tone(1));
        WriteResource("Sounds/NonLanguage/two.wav", Tone(2));
        WriteResource("Sounds/MultiLanguage/English/line.wav", Tone(2.6));
        LaunchWithSounds();
    }

    void LaunchWithSounds(std::string_view objects = "[]") {
        LaunchBare(objects);
        ZUB::InitLocalization::Init();
        Frames(10);
    }

    /// The next second of the mix, against one tone at full volume.
    float Heard() {
        // Measuring moves the game on by a second, so each call uses up a second of whatever is
        // playing and two calls in a row hear different parts.
        Seconds(1);
        return engine::SoundListener::Loudness() / ToneLoudness;
    }

    engine::Action Note(char mark) {
        return [this, mark] { events += mark; };
    }

    /// A handler that fails, then one that notes 'H'.
    template <class List>
    void FailThenHear(List& list) {
        // The cast to the list's own handler type, around a lambda that takes any arguments, lets
        // this work for events of different signatures. The failing handler goes in first, so an H
        // proves that the list carried on after it.
        list.Add(typename List::Handler([](auto&&... /*args*/) { throw std::runtime_error("broken"); }));
        list.Add(typename List::Handler([this](auto&&... /*args*/) { events += 'H'; }));
    }

    std::string events;
};

TEST_F(AudioTest, VolumesAndMutesReachTheMixAndOnlySavedOnesTheNextLaunch) {
    AudioController::PlayMusic("two", 0.8F);
    GameSettings::SetMusicVol(0.5F);
    // 0.8 for the sound times 0.5 for the setting leaves a factor of 0.3 for music itself: 0.12.
    EXPECT_NEAR(Heard(), 0.12, 0.005);
    AudioController::MuteStreams(MUSIC, true);
    Frames();  // the mixer eases a change of volume
    EXPECT_NEAR(Heard(), 0, 0.005);
    AudioController::SetVolume(0.5F, true);
    // Stored values of the wrong kind, a word for a volume and 2 for a mute. The effect heard at
    // 0.4 after the relaunch shows that neither is taken.
    engine::Preferences::SetString("zubgroupvolumeFX", "loud");
    engine::Preferences::SetInt("zubgroupmutedFX", 2);

    Quit();
    LaunchWithSounds();
    const PlayingSound music = AudioController::PlayMusic("two");
    // 0.5 from the music setting times 0.5 from the overall volume times 0.3 is 0.075. The mute of
    // the music group did not survive the relaunch, or this would be silent.
    EXPECT_NEAR(Heard(), 0.075, 0.005);
    music.Stop();
    AudioController::PlaySound("two");
    // Effects play at 0.8, halved here by the saved overall volume.
    EXPECT_NEAR(Heard(), 0.4, 0.005);
}

TEST_F(AudioTest, AHandleEndsWithItsSoundAndNeverReachesTheNextOne) {
    const PlayingSound first = AudioController::PlaySound("one").OnComplete(Note('C')).OnStop(Note('S'));
    Seconds(0.9);
    EXPECT_EQ(events, "");
    Seconds(0.2);
    // At the natural end the stop handler runs before the completion handler.
    EXPECT_EQ(events, "SC");
    EXPECT_TRUE(first == PlayingSound::Empty());

    // Stopping early does not count as completing, so the exclamation mark must never turn up.
    AudioController::PlaySound("two", VOICE).OnComplete(Note('!')).Stop();
    AudioController::PlaySound("two");
    // The handle's sound is over, so the volume and the stop leave the new "two" alone. A
    // completion handler added this late runs at once, so nobody waits in vain.
    first.Volume(0).Stop().OnComplete(Note('L'));
    EXPECT_NEAR(Heard(), 0.8, 0.01);
    EXPECT_EQ(events, "SCL");
}

TEST_F(AudioTest, MusicIsTakenOverOrReplacedUnlessItsEndIsAwaited) {
    const PlayingSound first = AudioController::PlayMusic("two");
    Seconds(0.5);
    // Asking for the music that is already playing keeps it going: 2 - 0.5 leaves 1.5 seconds,
    // where a restart would show 2.
    EXPECT_NEAR(AudioController::PlayMusic("two", 0.5F).TimeLeft(), 1.5, 0.05);

    const PlayingSound second = AudioController::PlayMusic("one", 1, false);
    EXPECT_FALSE(first.IsPlaying());
    second.OnComplete(Note('C'));
    // Someone now waits for the end of "one", so the request for other music is refused with an
    // error instead of cutting it off.
    AudioController::PlayMusic("two");
    EXPECT_TRUE(second.IsPlaying());
    EXPECT_EQ(TakeErrors("cannot be stopped due to SOLO"), 1);
}

TEST_F(AudioTest, FadesAreCutToTheTimeLeftAndSpareTheNextSound) {
    const PlayingSound sound = AudioController::PlaySound("two", VOICE);
    // The name matches regardless of case. Only 2 seconds are left, so the 5 second fade is cut to
    // 2 and the first second falls from 1 to 0.5. The root mean square of that slope is the square
    // root of 1.75 / 3, about 0.76.
    EXPECT_EQ(AudioController::StopSound("TWO", 5), 1);
    EXPECT_NEAR(Heard(), 0.76, 0.03) << "from 1 down to a half";
    sound.Stop();
    // This one loops and has no end to shorten the fade, so it gets the full 5 seconds: still
    // playing at 4.8, gone at 5.2.
    AudioController::PlaySound("two", VOICE, 1, true);
    EXPECT_NEAR(Heard(), 1, 0.01);
    AudioController::StopSound("two", 5);
    Seconds(4.8);
    EXPECT_TRUE(AudioController::IsSoundPlaying("two", VOICE));
    Seconds(0.4);
    EXPECT_FALSE(AudioController::IsSoundPlaying("two", VOICE));
}

TEST_F(AudioTest, ASequenceKeepsItsPausesAndSkipsMissingClips) {
    // "||1" is a pause of one second. The missing clip takes no time, so the seconds run: one,
    // pause, two, two, pause. The last pause belongs to the sequence, and completion waits for it.
    AudioController::PlaySound(AudioController::Names{"one", "||1", "nothing", "two", "||1"}, VOICE)
        .OnComplete(Note('C'));
    TakeErrors("nothing");
    Frames(2);
    for (const int expected : {1, 0, 1, 1, 0}) {
        EXPECT_EQ(events, "");
        EXPECT_NEAR(Heard(), expected, 0.3);
    }
    Seconds(0.2);
    EXPECT_EQ(events, "C");
}

TEST_F(AudioTest, StoppingAGroupSurvivesStreamsThatLeaveAndSoundsThatStart) {
    for (int i = 0; i < 3; ++i) {
        AudioController::PlaySound("two", &engine::Object::Create("Own").Add<engine::SoundSource>(), FX, 1,
                                   true);
    }
    AudioController::PlaySound("two").OnStop([] {
        // These start while the group is being released, so its streams change in the middle of
        // the walk. They play at volume 0, so any loudness measured at the end must come from a
        // sound that was not stopped.
        for (int i = 0; i < 20; ++i) AudioController::PlaySound("one", FX, 0);
    });
    AudioController::PlaySound("two");
    AudioController::Release(FX);
    EXPECT_FALSE(AudioController::IsSoundPlaying("two", FX));
    EXPECT_TRUE(AudioController::IsSoundPlaying("one", FX));
    EXPECT_NEAR(Heard(), 0, 0.005);
}

TEST_F(AudioTest, ThePauseHoldsEverythingButTheClick) {
    AudioController::PlaySound("one").OnComplete(Note('C'));
    ZUB::PauseManager::SetPause(true);
    // Longer than the clip itself. Its completion comes only after the pause is lifted, so paused
    // time is not counted.
    Seconds(2);
    EXPECT_NEAR(Heard(), 0, 0.001);
    ButtonClickSound::Play();
    EXPECT_GT(Heard(), 0.01);
    EXPECT_EQ(events, "");
    ZUB::PauseManager::SetPause(false);
    Seconds(1.1);
    EXPECT_EQ(events, "C");
}

TEST_F(AudioTest, ASceneChangeStopsAllButTheMusicAndGatesNewSounds) {
    Quit();
    AddScene("Next");
    LaunchWithSounds();
    const PlayingSound music = AudioController::PlayMusic("two");
    // A looping effect has no end of its own, so its silence after the switch can only come from
    // the scene change.
    const PlayingSound effect = AudioController::PlaySound("two", FX, 1, true);
    ZUB::SceneManagement::SceneLoaderBase::OnScreenObscured().Add(
        [this] { events += AudioController::PlaySound("one").IsPlaying() ? "played" : "refused"; });
    ZUB::SceneManagement::SceneLoaderBase::SwitchToScene("Next");
    Seconds(4);
    EXPECT_EQ(events, "refused");
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_TRUE(AudioController::PlaySound("one").IsPlaying());
}

TEST_F(AudioTest, MistakesAreLoggedAndWhoeverWaitsGoesOn) {
    // The clip does not exist, yet the completion handler still runs, so a caller that waits for
    // the sound is not stuck.
    AudioController::Play("nothing").OnComplete(Note('C')).Start();
    TakeErrors("nothing");
    AudioHandler request = AudioController::Play("two");
    request.Start().Loops(3);
    // The group is fixed once the sound has started, but the volume is not: 0.8 times 0.5 gives
    // 0.4.
    request.Group(1).Volume(0.5F);
    EXPECT_EQ(TakeErrors("Set repetitions not supported"), 1);
    EXPECT_EQ(TakeErrors("Can't be changed Group after start"), 1);
    EXPECT_NEAR(Heard(), 0.4, 0.01);
    EXPECT_EQ(events, "C");
}

TEST_F(AudioTest, AFailingListenerIsLoggedAndTheOnesAfterItStillHear) {
    using ZUB::Audio::AudioStreamContainer;
    AudioStreamContainer& music = AudioController::GetGroup(MUSIC);
    AudioStreamContainer& sounds = AudioController::GetGroup(FX);
    // One row for each event: the text expected in the error, the step that adds the two handlers,
    // and the step that makes the event fire.
    struct List {
        std::string place;
        std::function<void()> listen;
        std::function<void()> change;
    };
    const std::vector<List> lists{
        {"Audio group MUSIC", [&] { FailThenHear(music.OnGroupVolumeChanged); },
         [&] { music.SetVolume(0.5F); }},
        {"Audio group FX", [&] { FailThenHear(sounds.OnStopSound); }, [&] { sounds.StopSounds(); }},
        {"Audio group FX", [&] { FailThenHear(sounds.OnSoundPlayingRequest); },
         [&] { sounds.IsSoundPlaying("elsewhere"); }},
        {"Vibration", [&] { FailThenHear(Vibration::OnVibroEnabled()); },
         [] { Vibration::SetEnabled(true); }},
        {"SafeEvent", [&] { FailThenHear(music.groupMuted); }, [&] { music.Mute(false); }},
    };
    for (const List& list : lists) {
        list.listen();
        list.change();
        // The exchange empties the string again, so each row is judged on its own letters.
        EXPECT_EQ(std::exchange(events, ""), "H") << list.place;
        EXPECT_EQ(TakeErrors(list.place + " runtime_error - broken"), 1) << list.place;
    }
}

TEST_F(AudioTest, ATimelineBlendsItsClipsAndStretchesAForeignRecording) {
    Quit();
    LaunchWithSounds(R"([{"name": "Show", "components": {"TimelinePlayer": {"staging": {"length": 9}},
        "AudioPlayTrack": {"group": 1, "clips": [
            {"start": 1, "duration": 3, "blendIn": 1,
             "AudioPlayClip": {"clip": "Sounds/NonLanguage/one", "loop": true, "volume": 0.8}},
            {"start": 5, "AudioPlayName": {"clipName": "line", "allow_stretching": true, "standard_duration": 2}}]}}}])");
    Find("Show").Require<engine::TimelinePlayer>().Play();
    EXPECT_NEAR(Heard(), 0, 0.01);
    // The clip fades in from 0 to 0.8 between seconds 1 and 2, and the root mean square of a
    // straight rise from zero is its peak divided by the square root of 3, about 0.46.
    EXPECT_NEAR(Heard(), 0.8 / std::sqrt(3), 0.03);
    EXPECT_NEAR(Heard(), 0.8, 0.01);
    Seconds(2.1);
    EXPECT_FALSE(AudioController::IsSoundPlaying("one", VOICE));
    // The recording lasts 2.6 seconds against a standard of 2, which would need a pitch of 1.3;
    // the stretch stops at 1.15.
    EXPECT_FLOAT_EQ(AudioController::GetGroup(VOICE).GetPlaying("line").value().Pitch(), 1.15F);
}

TEST_F(AudioTest, VibrationFollowsItsSwitchAndGivesUpOnAMissingPlugIn) {
    Quit();
    options.platform = engine::Platform::Android;
    LaunchWithSounds();
    Vibration::InstallStandIn();
    ButtonClickSound::Play();
    Vibration::SetEnabled(false, true);
    ButtonClickSound::Play();
    EXPECT_EQ(Logged("vibrates for 20 ms"), 1);

    Quit();
    LaunchWithSounds();
    EXPECT_FALSE(Vibration::IsEnabled());
    // The plug-in is not installed in this launch. Vibrating finds that out, and from then on
    // switching it on has no effect.
    Vibration::SetEnabled(true);
    Vibration::Vibrate(20);
    Vibration::SetEnabled(true);
    EXPECT_FALSE(Vibration::IsEnabled());
}

}  // namespace
}  // namespace audio
