#pragma once

#include <memory>

#include "engine/core/Delegate.h"
#include "engine/scene/Routine.h"

namespace engine {
struct MixerGroup;
}

namespace ZUB::Audio {

class AudioStream;

/// A handle to a started sound. It is empty from the moment the sound stops, and then harmless to use.
/// `co_yield sound;` waits for that, and for a scene change to let sounds play again.
class PlayingSound final : public engine::Steps {
public:
    PlayingSound() = default;
    /// On what the stream is playing now.
    explicit PlayingSound(AudioStream& playing);
    static PlayingSound Empty() { return {}; }

    bool IsPlaying() const { return Stream() != nullptr; }
    bool IsSequence() const;
    /// In seconds; 0.1 for an empty handle.
    float TimeLeft() const;
    explicit operator float() const { return TimeLeft(); }
    /// Negative for endless.
    int Loops() const;
    float Pitch() const;

    /// A negative volume means 1.
    PlayingSound Volume(float volume) const;
    PlayingSound Pitch(float pitch) const;
    PlayingSound MixerGroup(std::shared_ptr<engine::MixerGroup> group) const;
    PlayingSound Loop(bool loop) const { return Loops(loop ? -1 : 0); }
    PlayingSound Loops(int repetitions) const;

    /// On an empty handle these two run the action at the next frame.
    PlayingSound OnComplete(const engine::Action& action) const;
    PlayingSound OnStop(const engine::Action& action) const;

    PlayingSound Stop() const;
    /// Lets go of the sound, which plays on.
    void Dispose() { stream = nullptr; }

    bool MoveNext() override;
    operator engine::Wait() const { return std::make_shared<PlayingSound>(*this); }

    /// Empty handles are all `==`, but `Equals` nothing.
    bool operator==(const PlayingSound& other) const { return Stream() == other.Stream(); }
    bool Equals(const PlayingSound& other) const { return IsPlaying() && *this == other; }

    bool allowWarnings = false;

private:
    AudioStream* Stream() const;
    /// The stream, or null after a word in the log.
    AudioStream* CheckAllow() const;

    engine::Ref<engine::Tracked> stream;
    unsigned playNumber = 0;
};

}  // namespace ZUB::Audio
