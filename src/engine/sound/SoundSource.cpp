/*
 * Keeps two things in step for a playing source: its position, counted by the frame clock, and its
 * voice, which sounds on the device. `Play` only marks the source as playing; the next pass of
 * `SoundOutput` makes the voice and hands it the current gain, speed and loop. That pass runs in
 * the input phase, before the mix, and again in the output phase. Without an open device no voice
 * is made, but positions still advance.
 */
#include "engine/sound/SoundSource.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/sound/SoundDevice.h"

namespace engine {
namespace {

/// How long past its time a clip may go on sounding: a sound card runs a little behind the frame clock.
constexpr double CardLagSeconds = 0.1;

/// Not a number counts as silence.
float AsGain(float volume) { return volume > 0 ? std::min(volume, 1.0F) : 0; }

}  // namespace

/// Keeps the device in step with the live sources.
class SoundOutput {
public:
    SoundOutput() : device(Application::Current().Options().headless) {
        if (!device.IsOpen()) Log::Warning("There is no sound card: the game runs silently.");
        Application::Current().OnPhase(Phase::Input, [this] { CatchUp(Time::RealDelta()); });
        Application::Current().OnPhase(Phase::Output, [this] {
            Sound();
            DecodeNext();
        });
    }

    SoundDevice device;
    std::vector<SoundSource*> sources;
    struct Asked {
        SoundClip clip;
        std::int64_t inFrame = 0;
    };
    std::deque<Asked> toDecode;
    float volume = 1;
    bool paused = false;

private:
    void Sound() {
        if (!device.IsOpen()) return;
        for (SoundSource* source : sources) source->Sound(device);
    }

    void DecodeNext() {
        // A scene that asks is built in one frame and wakes in the next, which make its load.
        constexpr std::int64_t LoadFrames = 2;
        // Requests queue in frame order, so looking at the front is enough: a clip asked for in
        // frame 10 waits until frame 12.
        if (toDecode.empty() || Time::Frame() < toDecode.front().inFrame + LoadFrames) return;
        const SoundClip clip = toDecode.front().clip;
        // Popped before the checks below, so that a clip they turn down does not hold up those
        // behind it.
        toDecode.pop_front();
        const float length = clip.Length();
        if (!device.IsOpen() || length <= 0 || length > SoundClip::LongestDecodedWhole) return;
        // The mix begun in the input phase may still be running on its own thread.
        device.Settle();
        device.BufferOf(clip);
    }

    void CatchUp(float seconds) {
        // Voices take their new settings before the mix starts, so that it is made with them.
        Sound();
        device.Mix(seconds);
        for (SoundSource* source : sources) source->Advance(seconds);
    }
};

SoundSource::SoundSource() = default;
SoundSource::~SoundSource() = default;

void SoundSource::Describe(Fields& fields) {
    fields("clip", clip);
    fields("volume", volume);
    fields("pitch", pitch);
    fields("loop", loop);
    fields("playOnEnable", playOnEnable);
}

void SoundSource::OnEnable() {
    Service<SoundOutput>().sources.push_back(this);
    if (playOnEnable) Play();
}

void SoundSource::OnDisable() {
    Stop();
    // The list holds bare pointers, so a source must leave it before it is destroyed.
    std::erase(Service<SoundOutput>().sources, this);
}

void SoundSource::SetClip(SoundClip value) {
    Stop();
    clip = value;
}

void SoundSource::DecodeAhead(const SoundClip& clip) {
    auto& toDecode = Service<SoundOutput>().toDecode;
    // Each prop of a kind asks for the same sounds, which would hold up the others a frame each.
    const auto asked = [&](const SoundOutput::Asked& waiting) { return waiting.clip == clip; };
    if (clip && std::ranges::none_of(toDecode, asked)) toDecode.push_back({clip, Time::Frame()});
}

void SoundSource::Play(float fromSeconds) {
    Stop();
    // The length is tested by itself too: a start of -1 would pass the first test even for an
    // empty clip.
    playing = IsLive() && fromSeconds < clip.Length() && clip.Length() > 0;
    if (playing) position = std::max(fromSeconds, 0.0F);
}

void SoundSource::Stop() {
    playing = false;
    position = 0;
    voice.reset();
}

float SoundSource::Speed() const {
    // A speed of 0 holds the voice and, through `Advance`, the position alike.
    return pitch > 0 && (ignoreListenerPause || !SoundListener::IsPaused()) ? pitch : 0;
}

void SoundSource::Sound(SoundDevice& device) {
    if (!playing) return;
    // Starts where the position stands: 1.5 seconds at 44100 samples a second is sample 66150.
    if (!voice) voice = std::make_unique<Voice>(device, clip, std::llround(position * clip.SampleRate()));
    const float routed = SoundListener::Volume() * (mixerGroup ? AsGain(mixerGroup->volume) : 1);
    // Muting only takes the gain to 0, so the clip runs on and is heard further along when
    // unmuted.
    voice->Follow(mute ? 0 : AsGain(volume) * routed, Speed(), loop);
}

void SoundSource::Advance(float seconds) {
    if (!playing) return;
    position += seconds * Speed();
    const double length = clip.Length();
    if (position < length) return;
    if (loop) {
        // Carries the overshoot over: 2.5 in a clip of 2 seconds becomes 0.5.
        position = std::fmod(position, length);
    } else if (!voice || !voice->IsSounding() || position > length + CardLagSeconds) {
        Stop();
    }
}

float SoundListener::Volume() { return Service<SoundOutput>().volume; }
void SoundListener::SetVolume(float volume) { Service<SoundOutput>().volume = AsGain(volume); }
bool SoundListener::IsPaused() { return Service<SoundOutput>().paused; }
void SoundListener::SetPaused(bool paused) { Service<SoundOutput>().paused = paused; }
float SoundListener::Loudness() { return Service<SoundOutput>().device.Loudness(); }

}  // namespace engine
