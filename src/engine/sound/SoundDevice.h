#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/sound/Decoder.h"
#include "engine/sound/SoundClip.h"

namespace engine {

class ReadAhead;

/// The sound card, or without a window a mixer that writes to memory. That one mixes on a thread of its own,
/// from a call of `Mix` until the next use of the sound library, which waits for it: the library is never
/// used by both threads at once, so the mix is the same as one made in place.
class SoundDevice {
public:
    static constexpr int SampleRate = 44100;

    explicit SoundDevice(bool inMemory);
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

    bool IsOpen() const { return context != nullptr; }

    /// Starts to mix that much more sound, if it is mixed in memory.
    void Mix(double seconds);
    /// Waits for the mix that `Mix` started. Comes before every other use of the sound library.
    void Settle();
    /// Counts the mixes in memory.
    std::uint64_t Mixes() const { return mixes; }
    /// Whether no source can have changed by itself since `Mixes` gave `mark`: none has been mixed in memory
    /// since. On a sound card they play all the time.
    bool StillSince(std::uint64_t mark) const { return MixesInMemory() && mark == mixes; }
    bool MixesInMemory() const { return mixer.joinable(); }
    /// The root mean square of the last second mixed in memory.
    float Loudness();

    /// The whole clip, decoded at first use.
    ALuint BufferOf(const SoundClip& clip);

private:
    friend class ReadAhead;

    struct Block {
        int samples = 0;
        double energy = 0;
    };

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::map<std::filesystem::path, ALuint> buffers;

    /// The mixer thread's own work.
    void MixInMemory();
    /// The reader thread's own work.
    void ReadAheadOnThread();
    void Render(int samples);
    /// Wakes the other thread, which sleeps or is about to.
    void Wake();

    /// Whether `ready` comes true within a short while of looking: much less than a frame, and more than a
    /// mix takes.
    template <class Ready>
    static bool LookFor(Ready ready) {
        constexpr auto While = std::chrono::microseconds(150);
        constexpr int LooksBetweenClocks = 64;
        const auto until = std::chrono::steady_clock::now() + While;
        do {
            for (int look = 0; look < LooksBetweenClocks; ++look) {
                if (ready()) return true;
                Pause();
            }
        } while (std::chrono::steady_clock::now() < until);
        return ready();
    }
    /// Lets the other thread of the core run a moment, while looking.
    static void Pause() {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#elif defined(__aarch64__)
        asm volatile("yield");
#endif
    }

    double samplesOwed = 0;
    std::uint64_t mixes = 0;
    std::vector<float> mixed;
    std::deque<Block> lastSecond;
    int lastSecondSamples = 0;

    /// Each side looks at `samplesToMix` for a while before it sleeps on `handedOver`, and the other wakes
    /// it only when it sleeps: the next frame's mix mostly comes while the mixer thread still looks, and
    /// then costs no call into the system.
    std::mutex handOver;
    std::condition_variable handedOver;
    /// Still to mix, or 0 when the mixer thread waits.
    std::atomic<int> samplesToMix = 0;
    std::atomic<bool> closing = false;
    std::atomic<bool> mixerAsleep = false;
    std::atomic<bool> settleAsleep = false;
    std::thread mixer;

    /// The streams to read ahead, first come first read, which the reader thread takes a piece at a time.
    /// It reads the piece without the lock, so that none waits for it but the stream that it is of.
    std::mutex readingAheadLock;
    std::condition_variable readAheadWanted;
    std::condition_variable pieceRead;
    std::deque<ReadAhead*> readingAhead;
    const ReadAhead* reading = nullptr;
    bool stopReading = false;
    std::thread reader;
};

/// The next samples of a stream, read before they are wanted by the device's reader thread, a piece at a
/// time, and what it has not read yet when they are wanted is read then. The stream is left alone until they
/// are taken. One that loops goes on from the start when it comes to the end.
class ReadAhead {
public:
    using Samples = std::vector<std::int16_t>;

    ReadAhead(SoundDevice& device, Decoder& stream, std::int64_t count, bool loop = false);
    /// Opens the file into `stream` first, at `firstSample`, so that not even the opening, which reads the
    /// codec's tables, is left to the caller. `stream` is left alone until the samples are taken.
    ReadAhead(SoundDevice& device, std::optional<Decoder>& stream, std::filesystem::path file,
              std::int64_t firstSample, std::int64_t count);
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;
    ~ReadAhead();

    /// The same samples as `stream.Read(count)`, once only.
    Samples Take();
    /// Whether the reader thread has read them all, so that taking them costs nothing.
    bool IsRead() const;
    /// Until the reader thread has read them all.
    void AwaitRead();

private:
    friend class SoundDevice;

    /// Leaves the reader thread's list, after the piece that it may be reading.
    void Withdraw();
    /// False once all is read.
    bool ReadPiece();

    SoundDevice& device;
    /// Null until the file is opened.
    Decoder* stream = nullptr;
    struct Opening {
        std::optional<Decoder>& into;
        std::filesystem::path file;
        std::int64_t firstSample;
    };
    std::optional<Opening> opening;
    std::int64_t left;
    bool loop = false;
    /// The last piece came to the end, and a loop went back to the start: if the next reads nothing either,
    /// the stream has nothing to read.
    bool rewound = false;
    Samples samples;
};

/// One clip sounding on the device. A long one is opened and decoded as it goes by the reader thread, so that
/// starting it delays no frame: on a sound card it sounds once its first blocks are read, mostly in the frame
/// that asks or the next; mixed in memory it waits for them where it starts, so that the mix is the same
/// whatever the threads do.
class Voice {
public:
    Voice(SoundDevice& device, const SoundClip& clip, std::int64_t firstSample);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    /// Every frame. A pitch of 0 holds it.
    void Follow(float gain, float pitch, bool loop);
    bool IsSounding() const;

private:
    /// True when it queued anything.
    bool Refill(bool loop);

    /// What the source was last given: a new one has a gain and a pitch of 1, and does not loop.
    struct Settings {
        float gain = 1;
        float pitch = 1;
        bool loop = false;

        bool operator==(const Settings&) const = default;
    };

    SoundDevice& device;
    ALuint source = 0;
    Settings applied;
    /// What the last call of `Follow` asked, and the device's mixes then.
    std::optional<Settings> followed;
    std::uint64_t followedAtMix = 0;
    /// A long clip, which the reader thread opens as it reads the first blocks: untouched until they are
    /// taken.
    bool streamed = false;
    bool opened = false;
    std::optional<Decoder> stream;
    /// The stream's next blocks; none once a stream that does not loop has ended.
    std::optional<ReadAhead> ahead;
    std::vector<ALuint> buffers;
    std::vector<ALuint> spare;
};

}  // namespace engine
