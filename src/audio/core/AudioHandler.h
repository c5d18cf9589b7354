#pragma once

#include <memory>
#include <optional>
#include <source_location>
#include <vector>

#include "audio/core/PlayingSound.h"
#include "engine/core/Event.h"
#include "engine/sound/SoundSource.h"

namespace ZUB::Audio {

/// A request to play clips, set up by chained calls and then started.
class AudioHandler {
public:
    AudioHandler() = default;
    explicit AudioHandler(std::vector<engine::SoundClip> clips, std::vector<float> intervals = {},
                          std::source_location madeAt = std::source_location::current());
    AudioHandler(const AudioHandler&) = delete;
    AudioHandler& operator=(const AudioHandler&) = delete;
    /// In the editor, complains of a request that was never started.
    ~AudioHandler();

    /// What a timeline clip keeps of its request.
    void Describe(engine::Fields& fields);

    // Once it has started, these act on the sound.

    /// A negative volume means 1.
    AudioHandler& Volume(float value);
    AudioHandler& Loop(bool value);
    AudioHandler& Pitch(float value);
    AudioHandler& MixerGroup(std::shared_ptr<engine::MixerGroup> group);
    AudioHandler& OnComplete(const engine::Action& action);

    // These are refused while it plays.

    AudioHandler& Group(int index);
    /// False takes over a sound of the group that plays the same clip.
    AudioHandler& AllowDuplicate(bool allowed);
    AudioHandler& IgnorePause(bool ignore);
    /// Seconds into a single clip.
    AudioHandler& StartTime(float seconds);
    /// The pause before each clip, and one after the last.
    AudioHandler& Intervals(std::vector<float> seconds);
    /// Adds to the pauses that there are, index by index.
    AudioHandler& AddIntervals(const std::vector<float>& seconds);

    AudioHandler& DisableWarning();
    /// The sound stays on its stream after its end, until it is stopped.
    AudioHandler& DisableManagedStopCall();

    float Volume() const { return volume; }
    bool Loop() const { return loop; }
    float Pitch() const { return pitch; }
    bool isSoundStarted() const { return playingSound.IsPlaying(); }
    float CalculateFullLength() const;

    PlayingSound Start() { return InternalStart(nullptr); }
    /// Outdated: on the caller's own source, or a pooled one for null.
    PlayingSound Start(engine::SoundSource* source) { return InternalStart(source); }

    std::vector<engine::SoundClip> audio_clips;

private:
    friend class AudioSequenceStream;
    friend class AudioStream;

    bool CheckAllowSetBefore(std::string_view name) const;
    PlayingSound InternalStart(engine::SoundSource* source);
    PlayingSound Begin(engine::SoundSource* source);
    PlayingSound TakeOver(const PlayingSound& sound) const;

    bool loop = false;
    float volume = 1;
    int stream_group_id = 0;
    bool duplicates_allowed = true;
    bool ignore_pause = false;
    bool managed_call_stop = true;
    int repeats = 0;
    float pitch = 1;
    float start_time = 0;
    std::vector<float> intervals;
    std::shared_ptr<engine::MixerGroup> mixer_group;
    engine::Event<> complete_action;
    PlayingSound playingSound;
    std::optional<std::source_location> start_call_stack;
};

}  // namespace ZUB::Audio
