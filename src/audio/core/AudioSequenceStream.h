#pragma once

#include <vector>

#include "audio/core/AudioHandler.h"
#include "audio/core/AudioStream.h"

namespace ZUB::Audio {

/// The routine that plays several clips on one stream, with pauses between them.
class AudioSequenceStream final : public engine::Steps {
public:
    AudioSequenceStream(AudioStream& stream, const AudioHandler& handler);

    bool MoveNext() override;
    engine::Wait Current() const override { return current; }
    void Reset() override;

    bool Contains(std::string_view clipName) const;

    /// An estimate in seconds, made once.
    const float length;
    /// Passes still to play: 0 and 1 both make this the last, and a negative number is endless.
    int repeats;

private:
    engine::Ref<AudioStream> stream;
    std::vector<engine::SoundClip> clips;
    /// The pause before each clip, and one after the last.
    std::vector<float> intervals;
    std::size_t index = 0;
    /// The pause before `index` is still due.
    bool delayNow = true;
    engine::Wait current = engine::Wait::NextFrame();
};

}  // namespace ZUB::Audio
