#include <chrono>
#include <cmath>
#include <fstream>
#include <optional>
#include <thread>

#include "engine/core/Tallies.h"
#include "engine/device/TemporaryFolder.h"
#include "engine/sound/Decoder.h"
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

/// A clip held whole is left alone while it plays as it was asked: a change of volume or the pause must still
/// reach it.
TEST_F(SoundTest, AWholeClipTakesAChangeOfVolumeAndThePauseWhileItPlays) {
    LaunchBare();
    SoundSource& source = SourceOf("tones/short");
    source.Play();
    Seconds(0.5);
    source.volume = 0.5F;
    Seconds(1);
    EXPECT_NEAR(SoundListener::Loudness(), ToneLoudness * 0.5, Tolerance);

    SoundListener::SetPaused(true);
    Seconds(2);
    EXPECT_LT(SoundListener::Loudness(), 0.0001);
    EXPECT_NEAR(source.Position(), 1.5, 0.02);
    SoundListener::SetPaused(false);
    Seconds(0.4);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_GT(SoundListener::Loudness(), 0.1 * ToneLoudness);
    Seconds(0.3);
    EXPECT_FALSE(source.IsPlaying());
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
    // Only the last is short and sound: the stream decodes as it plays, and the torn one not at all. A clip
    // asked again while it waits, as each prop of a kind asks for its sounds, takes no frame more.
    for (const char* path : {"tones/streamed", "tones/torn", "tones/streamed", "tones/short"})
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

TEST(DecoderTest, ReadsEachKindOfWaveAsTheSameLevels) {
    // Half and all of the way down, in each channel, then half of the way up, in each encoding.
    struct Kind {
        const char* name;
        std::uint16_t encoding;
        int bits;
        std::vector<std::uint32_t> levels;
    };
    const std::vector<Kind> kinds{
        {"8-bit", 1, 8, {64, 0, 192}},
        {"16-bit", 1, 16, {0xC000, 0x8000, 0x4000}},
        {"24-bit", 1, 24, {0xC00000, 0x800000, 0x400000}},
        {"32-bit", 1, 32, {0xC0000000, 0x80000000, 0x40000000}},
        {"floats", 3, 32, {0xBF000000, 0xBF800000, 0x3F000000}},
        {"extensible", 0xFFFE, 16, {0xC000, 0x8000, 0x4000}},
    };
    const TemporaryFolder folder;
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        std::string bytes;
        const auto put = [&bytes](std::uint32_t value, int count) {
            for (int i = 0; i < count; ++i) bytes += static_cast<char>(value >> (8 * i));
        };
        const bool extensible = kind.encoding == 0xFFFE;
        const int width = kind.bits / 8;
        bytes += "RIFF";
        put(0, 4);
        bytes += "WAVEfmt ";
        put(extensible ? 40 : 16, 4);
        put(kind.encoding, 2);
        put(2, 2);
        put(8000, 4);
        put(8000 * 2 * width, 4);
        put(2 * width, 2);
        put(kind.bits, 2);
        if (extensible) {
            put(22, 2);
            put(kind.bits, 2);
            put(3, 4);
            put(1, 2);  // the subformat: plain samples
            bytes += std::string(14, '\0');
        }
        // A chunk of an odd size, with its padding byte, before the samples.
        bytes += "note";
        put(3, 4);
        bytes += std::string(4, 'x');
        bytes += "data";
        put(static_cast<std::uint32_t>(kind.levels.size() * 2 * width) + 64, 4);
        for (const std::uint32_t level : kind.levels) {
            put(level, width);
            put(level, width);
        }
        const auto path = folder.Path() / "kind.wav";
        std::ofstream(path, std::ios::binary) << bytes;

        Decoder decoder(path);
        EXPECT_EQ(decoder.Channels(), 2);
        EXPECT_EQ(decoder.SampleRate(), 8000);
        // The data chunk says more than the file holds.
        EXPECT_EQ(decoder.SampleCount(), 3);
        EXPECT_EQ(decoder.Read(8), (std::vector<std::int16_t>{-16383, -16383, -32767, -32767, 16383, 16383}));
        decoder.Seek(2);
        EXPECT_EQ(decoder.Read(1), (std::vector<std::int16_t>{16383, 16383}));
        EXPECT_TRUE(decoder.Read(1).empty());
    }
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

using SoundThreads = SoundTest;

/// The reader thread reads a stream ahead in pieces, and what it has not read is read when it is taken;
/// either way the samples are those of one read, up to the end of the file, or on from its start for a loop.
/// The reader may open the stream too, at the sample asked.
TEST_F(SoundThreads, AStreamReadAheadGivesTheSamplesOfOneRead) {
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
    constexpr std::int64_t Length = FileSamples / 2;

    SoundDevice device(true);
    ASSERT_TRUE(device.IsOpen());
    // Taken at once, or after a pause that lets the reader read some of it or all, while the mixer mixes, or
    // once the reader has read it all. The long loop goes round twice.
    enum class Kind { Plain, Loop, Opens };
    const struct {
        std::int64_t start, count;
        int mixesBefore;
        Kind kind;
        bool awaited;
    } cases[] = {
        {0, 2000, 0, Kind::Plain, false},   {0, 2000, 8, Kind::Plain, false},
        {700, 1200, 3, Kind::Plain, false}, {1500, 4000, 8, Kind::Plain, true},
        {2400, 200, 0, Kind::Loop, false},  {1500, 4000, 3, Kind::Loop, true},
        {700, 1200, 0, Kind::Opens, false}, {2000, 1000, 8, Kind::Opens, true},
    };
    for (const auto& [start, count, mixesBefore, kind, awaited] : cases) {
        SCOPED_TRACE(testing::Message() << start << "+" << count << " after " << mixesBefore << " of kind "
                                        << static_cast<int>(kind));
        Decoder once(path);
        once.Seek(start);
        auto expected = once.Read(count);
        while (kind == Kind::Loop && expected.size() < 2 * static_cast<std::size_t>(count)) {
            once.Seek(0);
            const auto more = once.Read(count - static_cast<std::int64_t>(expected.size() / 2));
            expected.insert(expected.end(), more.begin(), more.end());
        }
        const std::int64_t reaches = kind == Kind::Loop ? count : std::min(count, Length - start);
        ASSERT_EQ(expected.size(), 2 * static_cast<std::size_t>(reaches));

        std::optional<Decoder> stream;
        std::optional<ReadAhead> ahead;
        if (kind == Kind::Opens) {
            ahead.emplace(device, stream, path, start, count);
        } else {
            stream.emplace(path);
            stream->Seek(start);
            ahead.emplace(device, *stream, count, kind == Kind::Loop);
        }
        for (int mix = 0; mix < mixesBefore; ++mix) {
            device.Mix(0.01);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        device.Settle();
        if (awaited) {
            ahead->AwaitRead();
            EXPECT_TRUE(ahead->IsRead());
        }
        EXPECT_EQ(ahead->Take(), expected);
        // The stream is left where one read would leave it.
        ASSERT_TRUE(stream);
        EXPECT_EQ(stream->Read(1), once.Read(1));
    }

    // A loop of a stream with nothing in it ends rather than going round for ever.
    const auto empty = folder.Path() / "empty.wav";
    std::ofstream(empty, std::ios::binary) << Tone(0);
    Decoder nothing(empty);
    ReadAhead round(device, nothing, 100, true);
    EXPECT_TRUE(round.Take().empty());
}

/// Mixed in memory, a stream that the reader thread opens sounds from the frame that asks for it, as one read
/// in place would; one stopped while it is being opened is let go.
TEST_F(SoundThreads, AStreamSoundsFromTheFrameThatAsksAndStopsWhileItIsOpened) {
    LaunchBare();
    SoundSource& source = SourceOf("tones/streamed");
    for (int start = 0; start < 20; ++start) {
        source.Play();
        Frames(1);
        source.Stop();
    }
    Seconds(1);
    source.Play();
    Seconds(0.5);
    EXPECT_NEAR(SoundListener::Loudness(), ToneLoudness * std::sqrt(0.5F), 0.001);
}

}  // namespace
}  // namespace engine
