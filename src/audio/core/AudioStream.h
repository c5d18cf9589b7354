#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "audio/core/PlayingSound.h"
#include "engine/sound/SoundSource.h"
#include "framework/services/SafeEvent.h"

namespace ZUB::Audio {

class AudioHandler;
class AudioSequenceStream;
class AudioStreamContainer;

/// One sound source of a group: it plays a clip or a sequence, fades, and reports its end.
class AudioStream final : public engine::Tracked, public std::enable_shared_from_this<AudioStream> {
public:
    /// What a sound that is not playing has left, in seconds.
    static constexpr float IdleTimeLeft = 0.1F;
    static constexpr std::string_view wrongOnCompleteSubscribe =
        "You are trying to add a listener to the OnComplete event, while the sound is in the loop. Under "
        "these "
        "conditions, the event will never be triggered.\nYou can use the Onstop event that will be triggered "
        "when "
        "sound is interrupted.\nThe subscription will still be successful if you are confident that you are "
        "doing.";

    /// A new stream, bound to its group.
    static std::shared_ptr<AudioStream> Create(engine::SoundSource& src, AudioStreamContainer& container);
    AudioStream(engine::SoundSource& src, AudioStreamContainer& container) : src(src), container(container) {}

    PlayingSound Play(const AudioHandler& handler, bool firstOnly);
    void Stop();
    void Stop(float fade_duration);
    void CompleteStream();

    void SetVolume(float volume);
    void SetSmoothVolume(float duration, float target, const engine::Action& callback);
    void SetPitch(float pitch);
    /// Negative for endless.
    void SetLoops(int repetitions);
    void SetOutputMixerGroup(std::shared_ptr<engine::MixerGroup> group);

    bool IsPlaying() const { return playing; }
    /// Counts its sounds, so that a handle can tell its own from a later one.
    unsigned PlayNumber() const { return playNumber; }
    float Volume() const { return volume_self; }
    float Pitch() const { return pitch_self; }
    int Loops() const;
    float GetTimeLeft() const;
    bool IsSequence() const { return sequence_playing != nullptr; }
    bool IsPlayingClip(std::string_view clip_name, bool searchInWholeSequence) const;
    std::string GetClipName() const;
    bool IsAttachedTo(const engine::Object* object) const { return src && &src->Owner() == object; }
    bool IgnoresPause() const { return src && src->ignoreListenerPause; }

    void StartSoundStopMonitor();
    void KillSoundStopMonitor();
    void LogClip(std::string_view msg, bool error = false) const;

    /// Whether its source still exists.
    explicit operator bool() const { return static_cast<bool>(src); }

    const engine::Ref<engine::SoundSource> src;
    /// Raised once, when the sound ends by itself.
    engine::Event<> OnComplete;
    /// Raised once, however it ends, and before `OnComplete`.
    SafeEvent<> OnStop;

private:
    friend class WaitForEndAudio;

    // A stream on a caller's source leaves its group when it stops, so its routines keep it alive.
    static engine::Routine Monitor(std::shared_ptr<AudioStream> self);
    static engine::Routine Fade(std::shared_ptr<AudioStream> self, float duration, float target,
                                engine::Action callback);
    bool FollowsTimeScale() const;

    AudioStreamContainer& container;
    bool playing = false;
    unsigned playNumber = 0;
    float volume_self = 1;
    float pitch_self = 1;
    std::shared_ptr<AudioSequenceStream> sequence_playing;
    engine::RoutineHandle sequenceRoutine;
    engine::RoutineHandle sound_stop_monitor;
    engine::RoutineHandle smooth_volume_change_action;
};

/// Waits for the end of the clip on a stream's source, and meanwhile keeps its pitch on the time scale.
class WaitForEndAudio final : public engine::Steps {
public:
    explicit WaitForEndAudio(AudioStream& stream) : stream(stream) {}

    bool MoveNext() override;

private:
    engine::Ref<AudioStream> stream;
};

}  // namespace ZUB::Audio
