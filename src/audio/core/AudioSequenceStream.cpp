/*
 * Steps a stream through its clips: each call to MoveNext starts a pause, starts a clip or ends a
 * pass, and leaves the matching wait in `current` for the routine to sit out.
 */
#include "audio/core/AudioSequenceStream.h"

#include "engine/core/Strings.h"

namespace ZUB::Audio {

using engine::Wait;

AudioSequenceStream::AudioSequenceStream(AudioStream& stream, const AudioHandler& handler)
    : length(handler.CalculateFullLength()),
      repeats(handler.repeats),
      stream(stream),
      clips(handler.audio_clips),
      intervals(handler.intervals) {}

bool AudioSequenceStream::MoveNext() {
    current = Wait::NextFrame();
    // With two clips and pauses {0, 1, 2} the order is pause 0, clip, pause 1, clip, pause 2.
    // Where the list is shorter, the next clip starts in the same step.
    if (delayNow && index < intervals.size()) {
        current =
            stream->IgnoresPause() ? Wait::RealSeconds(intervals[index]) : Wait::Seconds(intervals[index]);
        delayNow = false;
    } else if (index < clips.size()) {
        if (clips[index] && stream->src) {
            stream->src->SetClip(clips[index]);
            stream->src->Play();
            current = std::make_shared<WaitForEndAudio>(*stream);
        }
        delayNow = true;
        ++index;
    } else if (repeats == 0 || repeats == 1 || !stream->src) {
        stream->CompleteStream();
        return false;
    } else {
        // Starting from 3 this counts down to 1 and then completes, so three passes are played.
        --repeats;
        Reset();
    }
    return true;
}

void AudioSequenceStream::Reset() {
    delayNow = true;
    index = 0;
}

bool AudioSequenceStream::Contains(std::string_view clipName) const {
    return std::ranges::any_of(clips, [clipName](const engine::SoundClip& clip) {
        return clip && engine::EqualsIgnoringCase(clip.Name(), clipName);
    });
}

}  // namespace ZUB::Audio
