#include <fstream>

#include "engine/core/Tallies.h"
#include "engine/device/TemporaryFolder.h"
#include "engine/sound/SoundDevice.h"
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

/// Without a sound card the mixer thread reads a stream ahead in pieces, and the rest is read when it is
/// taken; either way the samples are those of one read, up to the end of the file.
TEST_F(SoundTest, AStreamReadAheadGivesTheSamplesOfOneRead) {
    LaunchBare();
    const TemporaryFolder folder;
    const auto path = folder.Path() / "stream.wav";
    // A stereo pattern that never repeats, so that a piece out of place or a lost one shows.
    constexpr std::int64_t FileSamples = 5000;
    std::string bytes = Tone(FileSamples / 44100.0);
    // Two channels, each half as long: the channels, the bytes a second and those of a sample of both.
    bytes[22] = 2;
    constexpr std::uint32_t BytesASecond = 44100 * 4;
    for (int i = 0; i < 4; ++i)
        bytes[static_cast<std::size_t>(28 + i)] = static_cast<char>(BytesASecond >> (8 * i));
    bytes[32] = 4;
    for (std::int64_t i = 0; i < FileSamples; ++i) {
        const auto value = static_cast<std::uint16_t>(i * 7919 % 65521);
        bytes[static_cast<std::size_t>(44 + 2 * i)] = static_cast<char>(value & 0xFF);
        bytes[static_cast<std::size_t>(45 + 2 * i)] = static_cast<char>(value >> 8);
    }
    std::ofstream(path, std::ios::binary) << bytes;

    SoundDevice device(true);
    ASSERT_TRUE(device.IsOpen());
    const struct {
        std::int64_t start, count;
        int mixesBefore;
    } cases[] = {{0, 2000, 0}, {0, 2000, 8}, {700, 1200, 3}, {1500, 4000, 8}};
    for (const auto& [start, count, mixesBefore] : cases) {
        SCOPED_TRACE(testing::Message() << start << "+" << count << " after " << mixesBefore);
        Decoder once(path);
        once.Seek(start);
        const auto expected = once.Read(count);
        ASSERT_EQ(expected.size(), 2 * static_cast<std::size_t>(std::min(count, FileSamples / 2 - start)));

        Decoder stream(path);
        stream.Seek(start);
        ReadAhead ahead(device, stream, count);
        for (int mix = 0; mix < mixesBefore; ++mix) device.Mix(0.01);
        device.Settle();
        EXPECT_EQ(ahead.Take(), expected);
        EXPECT_TRUE(stream.Read(1).empty() == (start + count >= FileSamples / 2));
    }
}

}  // namespace
}  // namespace engine
