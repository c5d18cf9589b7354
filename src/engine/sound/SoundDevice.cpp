#include "engine/sound/SoundDevice.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <span>
#include <utility>

#include <alsa/error.h>
#include <malloc.h>

#include "engine/core/Service.h"
#include "engine/core/Tallies.h"
#include "engine/sound/ZeroPages.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

namespace engine {
namespace {

constexpr int Channels = 2;
/// A stream runs about a second ahead, which outlasts the load of a scene.
constexpr int StreamBuffers = 4;
constexpr int StreamBufferSamples = 16384;
/// While the next block is still being read ahead, a stream with this many queued plays on for a while yet.
/// A new one starts with as many, read in one go.
constexpr std::size_t QueuedToWaitFor = 2;

void Fill(ALuint buffer, const Decoder& decoder, std::span<const std::int16_t> samples) {
    alBufferData(buffer, decoder.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(samples[0])), decoder.SampleRate());
}

ALint Query(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

/// Bytes in blocks that the allocator has handed out, on every thread.
std::int64_t HeapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
}

void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

/// Without a sound card both libraries would print a page of their own errors before the game says, in one
/// line, that it runs silently. A log level set in the environment still wins.
ALCdevice* OpenSoundCard() {
    constexpr bool KeepSet = false;
    setenv("ALSOFT_LOGLEVEL", "0", static_cast<int>(KeepSet));
    snd_lib_error_set_handler(IgnoreAlsaError);
    return alcOpenDevice(nullptr);
}

}  // namespace

SoundDevice::SoundDevice(bool inMemory)
    : device(inMemory ? alcLoopbackOpenDeviceSOFT(nullptr) : OpenSoundCard()) {
    if (!device) return;
    // No effects are used, and every voice would keep room for them.
    std::vector<ALCint> attributes{ALC_MAX_AUXILIARY_SENDS, 0};
    if (inMemory) {
        attributes.insert(attributes.end(),
                          {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                           ALC_FREQUENCY, SampleRate, ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE});
    }
    attributes.push_back(0);
    const std::int64_t before = HeapInUse();
    const std::vector<AddressRange> mappedBefore = AnonymousMappings();
    context = alcCreateContext(device, attributes.data());
    alcMakeContextCurrent(context);
    HeldMemory& held = Service<HeldMemory>();
    held.soundContext = HeapInUse() - before;
    // The library makes room for 256 voices, whatever the game asks for, and clears it all, which makes all
    // of it resident (7.4 MB), although a dozen voices at most ever sound. The pages that are still all zeros
    // go back to the system, while the card's mixer is held so that nothing writes to them meanwhile.
    if (context) {
        if (!inMemory) alcDevicePauseSOFT(device);
        held.soundContextReleased = GiveBackZeroPages(AddedRanges(mappedBefore, AnonymousMappings()));
        if (!inMemory) alcDeviceResumeSOFT(device);
    }
    if (inMemory && context) mixer = std::thread(&SoundDevice::MixInMemory, this);
    if (context) reader = std::thread(&SoundDevice::ReadAheadOnThread, this);
}

SoundDevice::~SoundDevice() {
    if (reader.joinable()) {
        {
            const std::scoped_lock lock(readingAheadLock);
            stopReading = true;
        }
        readAheadWanted.notify_one();
        reader.join();
    }
    if (mixer.joinable()) {
        Settle();
        closing = true;
        Wake();
        mixer.join();
    }
    for (const auto& [file, buffer] : buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    if (device) alcCloseDevice(device);
}

void SoundDevice::Mix(double seconds) {
    if (!mixer.joinable()) return;
    Settle();
    samplesOwed += seconds * SampleRate;
    const auto samples = static_cast<int>(std::lround(samplesOwed));
    if (samples <= 0) return;
    samplesOwed -= samples;
    ++mixes;
    samplesToMix = samples;
    if (mixerAsleep) Wake();
}

void SoundDevice::Wake() {
    // Taken once the change is made, so that a thread between its last look and its sleep cannot miss it.
    { const std::scoped_lock lock(handOver); }
    handedOver.notify_all();
}

void SoundDevice::Settle() {
    if (!mixer.joinable() || LookFor([this] { return samplesToMix == 0; })) return;
    std::unique_lock lock(handOver);
    settleAsleep = true;
    handedOver.wait(lock, [this] { return samplesToMix == 0; });
    settleAsleep = false;
}

void SoundDevice::MixInMemory() {
    const auto handed = [this] { return samplesToMix > 0 || closing; };
    while (true) {
        if (!LookFor(handed)) {
            std::unique_lock lock(handOver);
            mixerAsleep = true;
            handedOver.wait(lock, handed);
            mixerAsleep = false;
        }
        if (closing) return;
        Render(samplesToMix);
        samplesToMix = 0;
        if (settleAsleep) Wake();
    }
}

void SoundDevice::ReadAheadOnThread() {
    std::unique_lock lock(readingAheadLock);
    while (true) {
        readAheadWanted.wait(lock, [this] { return stopReading || !readingAhead.empty(); });
        if (stopReading) return;
        ReadAhead* const ahead = readingAhead.front();
        reading = ahead;
        lock.unlock();
        const bool more = ahead->ReadPiece();
        lock.lock();
        // Only this thread takes one off the front while it is being read.
        if (!more) readingAhead.pop_front();
        reading = nullptr;
        pieceRead.notify_all();
    }
}

void SoundDevice::Render(int samples) {
    mixed.resize(static_cast<std::size_t>(samples) * Channels);
    alcRenderSamplesSOFT(device, mixed.data(), samples);

    lastSecond.push_back({samples, std::transform_reduce(mixed.begin(), mixed.end(), mixed.begin(), 0.0F)});
    lastSecondSamples += samples;
    while (lastSecondSamples - lastSecond.front().samples >= SampleRate) {
        lastSecondSamples -= lastSecond.front().samples;
        lastSecond.pop_front();
    }
}

float SoundDevice::Loudness() {
    Settle();
    double energy = 0;
    for (const Block& block : lastSecond) energy += block.energy;
    return static_cast<float>(std::sqrt(energy / (std::max(lastSecondSamples, SampleRate) * Channels)));
}

ALuint SoundDevice::BufferOf(const SoundClip& clip) {
    ALuint& buffer = buffers[clip.File()];
    if (buffer == 0) {
        Decoder decoder = clip.Decode();
        alGenBuffers(1, &buffer);
        const auto samples = decoder.Read(decoder.SampleCount());
        Fill(buffer, decoder, samples);
        Service<HeldMemory>().sounds += static_cast<std::int64_t>(samples.size() * sizeof(samples[0]));
    }
    return buffer;
}

Voice::Voice(SoundDevice& device, const SoundClip& clip, std::int64_t firstSample) : device(device) {
    device.Settle();
    alGenSources(1, &source);
    if (clip.Length() <= SoundClip::LongestDecodedWhole) {
        alSourcei(source, AL_BUFFER, static_cast<ALint>(device.BufferOf(clip)));
        alSourcei(source, AL_SAMPLE_OFFSET, static_cast<ALint>(firstSample));
        return;
    }
    streamed = true;
    ahead.emplace(device, stream, clip.File(), firstSample, QueuedToWaitFor * StreamBufferSamples);
    buffers.resize(StreamBuffers);
    alGenBuffers(StreamBuffers, buffers.data());
    spare = buffers;
}

Voice::~Voice() {
    device.Settle();
    alDeleteSources(1, &source);
    alDeleteBuffers(static_cast<ALsizei>(buffers.size()), buffers.data());
}

void Voice::Follow(float gain, float pitch, bool loop) {
    // Asked again as it was last, it would do nothing if nothing was mixed since, nor for a clip held whole
    // whatever was mixed: a mix only plays that on, or to its end, and leaves a held one held.
    const Settings asked{gain, pitch, loop};
    if (followed == asked && (!streamed || device.StillSince(followedAtMix))) return;
    followed = asked;
    followedAtMix = device.Mixes();
    device.Settle();
    const ALint state = Query(source, AL_SOURCE_STATE);
    if (pitch <= 0) {
        if (state == AL_PLAYING) alSourcePause(source);
        return;
    }
    // Each change makes the mixer work out the voice's gains again, so only changes are passed on.
    if (std::exchange(applied.gain, gain) != gain) alSourcef(source, AL_GAIN, gain);
    if (std::exchange(applied.pitch, pitch) != pitch) alSourcef(source, AL_PITCH, pitch);
    if (!streamed && std::exchange(applied.loop, loop) != loop)
        alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);

    // A stream that stopped with more to come ran dry in a stall; one whose first blocks are still being read
    // has nothing to play yet.
    const bool refilled = streamed && Refill(loop);
    const bool queued = !streamed || spare.size() < buffers.size();
    if (queued && state != AL_PLAYING && (state != AL_STOPPED || refilled)) alSourcePlay(source);
}

bool Voice::IsSounding() const {
    device.Settle();
    return Query(source, AL_SOURCE_STATE) == AL_PLAYING;
}

bool Voice::Refill(bool loop) {
    for (ALint played = Query(source, AL_BUFFERS_PROCESSED); played > 0; --played) {
        alSourceUnqueueBuffers(source, 1, &spare.emplace_back());
    }
    const std::size_t before = spare.size();
    while (!spare.empty()) {
        // A stream that has ended begins again if it is now asked to loop.
        if (!ahead && !loop) break;
        if (!ahead) ahead.emplace(device, *stream, StreamBufferSamples, loop);
        if (!ahead->IsRead()) {
            const std::size_t queued = buffers.size() - spare.size();
            if (queued >= QueuedToWaitFor) break;
            // The first blocks: on a sound card the voice sounds once they are read; a mix in memory waits
            // for them, so that it is the same whatever the reader thread was doing.
            if (!opened) {
                if (!device.MixesInMemory()) break;
                ahead->AwaitRead();
            }
        }
        const ReadAhead::Samples samples = ahead->Take();
        ahead.reset();
        opened = true;
        if (samples.empty()) break;
        // The first read may hold several blocks.
        const auto width = static_cast<std::size_t>(stream->Channels());
        for (std::size_t at = 0; at < samples.size() && !spare.empty(); at += StreamBufferSamples * width) {
            const std::size_t size = std::min<std::size_t>(StreamBufferSamples * width, samples.size() - at);
            Fill(spare.back(), *stream, std::span(samples).subspan(at, size));
            alSourceQueueBuffers(source, 1, &spare.back());
            spare.pop_back();
        }
        ahead.emplace(device, *stream, StreamBufferSamples, loop);
    }
    return spare.size() < before;
}

ReadAhead::ReadAhead(SoundDevice& device, Decoder& stream, std::int64_t count, bool loop)
    : device(device), stream(&stream), left(count), loop(loop) {
    {
        const std::scoped_lock lock(device.readingAheadLock);
        device.readingAhead.push_back(this);
    }
    device.readAheadWanted.notify_one();
}

ReadAhead::ReadAhead(SoundDevice& device, std::optional<Decoder>& stream, std::filesystem::path file,
                     std::int64_t firstSample, std::int64_t count)
    : device(device), opening(Opening{stream, std::move(file), firstSample}), left(count) {
    {
        const std::scoped_lock lock(device.readingAheadLock);
        device.readingAhead.push_back(this);
    }
    device.readAheadWanted.notify_one();
}

ReadAhead::~ReadAhead() { Withdraw(); }

void ReadAhead::Withdraw() {
    std::unique_lock lock(device.readingAheadLock);
    device.pieceRead.wait(lock, [this] { return device.reading != this; });
    std::erase(device.readingAhead, this);
}

bool ReadAhead::IsRead() const {
    const std::scoped_lock lock(device.readingAheadLock);
    return std::ranges::find(device.readingAhead, this) == device.readingAhead.end();
}

void ReadAhead::AwaitRead() {
    // Without a reader thread, taking them reads them.
    if (!device.reader.joinable()) return;
    std::unique_lock lock(device.readingAheadLock);
    device.pieceRead.wait(
        lock, [this] { return std::ranges::find(device.readingAhead, this) == device.readingAhead.end(); });
}

bool ReadAhead::ReadPiece() {
    constexpr std::int64_t PieceSamples = 1024;
    if (opening) {
        stream = &opening->into.emplace(opening->file);
        if (opening->firstSample > 0) stream->Seek(opening->firstSample);
        opening.reset();
    }
    if (left <= 0) return false;
    const std::int64_t asked = std::min(left, PieceSamples);
    const Samples piece = stream->Read(asked);
    samples.insert(samples.end(), piece.begin(), piece.end());
    const auto width = static_cast<std::size_t>(stream->Channels());
    const auto read = width > 0 ? static_cast<std::int64_t>(piece.size() / width) : 0;
    left -= read;
    if (read < asked) {
        // The end; a loop goes on from the start, unless that gave nothing either.
        if (!loop || (read == 0 && rewound)) {
            left = 0;
        } else {
            stream->Seek(0);
        }
    }
    rewound = read < asked;
    return left > 0;
}

ReadAhead::Samples ReadAhead::Take() {
    Withdraw();
    while (ReadPiece()) {
    }
    return std::move(samples);
}

}  // namespace engine
