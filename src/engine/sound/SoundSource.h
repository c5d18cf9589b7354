#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/sound/SoundClip.h"

namespace engine {

class SoundDevice;
class Voice;

/// A volume shared by the sources that are routed through it.
struct MixerGroup {
    float volume = 1;
};

/// Plays one clip at a time. Its position follows the frame clock's real time, so that a clip lasts as long
/// with no sound card as with one.
class SoundSource final : public Component {
public:
    SoundSource();
    ~SoundSource() override;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    const SoundClip& Clip() const { return clip; }
    /// Stops what is playing.
    void SetClip(SoundClip value);

    /// Decodes a short clip ahead of its first sounding, which would otherwise hold up its frame: at the end
    /// of a frame after the scene's load, one clip a frame. For the clips that a scene may play, asked as it
    /// starts.
    static void DecodeAhead(const SoundClip& clip);

    void Play(float fromSeconds = 0);
    void Stop();
    /// Also while the listener's pause holds it.
    bool IsPlaying() const { return playing; }
    /// Seconds into the clip; 0 once it has stopped.
    float Position() const { return static_cast<float>(position); }

    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;
    bool ignoreListenerPause = false;
    std::shared_ptr<MixerGroup> mixerGroup;

private:
    friend class SoundOutput;

    /// Seconds of the clip to a real second.
    float Speed() const;
    void Sound(SoundDevice& device);
    void Advance(float seconds);

    SoundClip clip;
    bool playing = false;
    double position = 0;
    std::unique_ptr<Voice> voice;
};

/// The ear of the game: the volume and the pause of all sound.
class SoundListener {
public:
    static float Volume();
    /// Kept within 0 and 1.
    static void SetVolume(float volume);
    static bool IsPaused();
    static void SetPaused(bool paused);

    /// The root mean square of the last second of sound. Only a launch without a window measures it.
    static float Loudness();
};

}  // namespace engine
