#include "engine/core/Tallies.h"
#include "engine/sound/SoundSource.h"
#include "support/GameTest.h"
#include "support/Tone.h"

namespace engine {
namespace {

constexpr float Tolerance = 0.005F;

class SoundTest : public GameTest {
protected:
    SoundTest() {
        WriteResource("tones/short.wav", Tone(2));
        WriteResource("tones/streamed.wav", Tone(4));
    }

    static SoundSource& SourceOf(std::string_view path) {
        auto& source = Object::Create("Source").Add<SoundSource>();
        source.SetClip(SoundClip::Find(path));
        return source;
    }
};

TEST_F(SoundTest, AClipSoundsForItsLengthOverItsPitchAndLoopsWithoutAGap) {
    LaunchBare();
    for (const char* path : {"tones/short", "tones/streamed"}) {
        SCOPED_TRACE(path);
        SoundSource& source = SourceOf(path);
        const float length = source.Clip().Length();
        source.pitch = 1.25F;
        source.Play(0.5F);
        Seconds((length - 0.5) / 1.25 - 0.05);
        EXPECT_TRUE(source.IsPlaying());
        EXPECT_NEAR(SoundListener::Loudness(), ToneLoudness, Tolerance);
        Seconds(0.1);
        EXPECT_FALSE(source.IsPlaying());
        Seconds(1.1);
        EXPECT_NEAR(SoundListener::Loudness(), 0, Tolerance);

        source.pitch = 1;
        source.loop = true;
        source.Play();
        Seconds(length + 0.5);
        EXPECT_NEAR(SoundListener::Loudness(), ToneLoudness, 0.001);
        source.Stop();
    }
}

TEST_F(SoundTest, VolumesMultiplyAndThePauseHoldsThePosition) {
    LaunchBare();
    SoundSource& source = SourceOf("tones/streamed");
    source.volume = 0.8F;
    source.mixerGroup = std::make_shared<MixerGroup>(0.5F);
    SoundListener::SetVolume(0.5F);
    source.Play();
    Seconds(1);
    EXPECT_NEAR(SoundListener::Loudness(), ToneLoudness * 0.2, 0.001);

    SoundListener::SetPaused(true);
    Seconds(5);
    EXPECT_NEAR(source.Position(), 1, 0.02);
    EXPECT_LT(SoundListener::Loudness(), 0.0001);
    source.ignoreListenerPause = true;
    Seconds(1.1);
    EXPECT_NEAR(SoundListener::Loudness(), ToneLoudness * 0.2, 0.001);
}

TEST_F(SoundTest, ACorruptClipIsListedUnreadThenLoggedOnceAndEndsAtOnce) {
    WriteResource("tones/torn.ogg", "OggS and nothing more");
    LaunchBare();
    EXPECT_EQ(SoundClip::List("tones").size(), 3U);
    EXPECT_EQ(Logged("torn"), 0);
    SoundSource& source = SourceOf("tones/torn");
    source.Play();
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(TakeErrors("torn.ogg"), 1);
}

TEST_F(SoundTest, AShortClipIsDecodedAheadOneAFrameAfterTheLoadAndSoundsAsAnyOther) {
    WriteResource("tones/torn.ogg", "OggS and nothing more");
    LaunchBare();
    const auto held = [] { return Service<HeldMemory>().sounds; };
    const std::int64_t before = held();
    // Only the last is short and sound: the stream decodes as it plays, and the torn one not at all.
    for (const char* path : {"tones/streamed", "tones/torn", "tones/short"})
        SoundSource::DecodeAhead(SoundClip::Find(path));
    Frames(3);
    EXPECT_EQ(held(), before);
    EXPECT_EQ(TakeErrors("torn.ogg"), 1);
    Frames(1);
    constexpr std::int64_t ShortBytes = 2 * 44100 * 2;
    EXPECT_EQ(held() - before, ShortBytes);

    SoundSource& source = SourceOf("tones/short");
    source.Play();
    Seconds(1);
    EXPECT_NEAR(SoundListener::Loudness(), ToneLoudness, Tolerance);
    EXPECT_EQ(held() - before, ShortBytes);
}

TEST_F(SoundTest, EveryShippedClipCanBeHeard) {
    LaunchBare();
    const std::vector<SoundClip> clips = SoundClip::List("Sounds");
    ASSERT_FALSE(clips.empty());
    SoundSource& source = SourceOf("");
    for (const SoundClip& clip : clips) {
        source.SetClip(clip);
        source.Play();
        Seconds(1);
        EXPECT_GT(SoundListener::Loudness(), 0.002) << clip.File();
    }
}

}  // namespace
}  // namespace engine
