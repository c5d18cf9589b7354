/*
 * Turns one-line sound calls into request chains: Play makes an AudioHandler, With sets its group,
 * volume and looping, and Start begins it. The overloads without a source return the PlayingSound.
 * Those with a source go through StartOn, which adds pitch and a completion action and returns the
 * seconds left.
 */
#include "audio/AudioController.h"

namespace audio {
namespace {

using engine::Action;
using engine::SoundClip;
using engine::SoundSource;

// The handler is a temporary of the caller's expression and the result refers to it, so the chain
// must reach Start within that same expression. A stored reference would dangle.
AudioHandler& With(AudioHandler&& handler, StreamGroup group, float volume, bool loop) {
    return AudioHandlerExtensions::Group(handler, group).Volume(volume).Loop(loop);
}

// Three names at 0.5 give {0.5, 0.5, 0.5}. An interval of zero or less gives an empty list, which
// AddIntervals ignores, so a single clip is not turned into a sequence.
std::vector<float> OnePerName(const AudioController::Names& names, float interval) {
    return std::vector<float>(interval > 0 ? names.size() : 0, interval);
}

// The action is added before Start because a request without clips passes on just the actions it
// holds at that moment.
float StartOn(SoundSource* source, AudioHandler& handler, float pitch, const Action& onComplete) {
    return handler.Pitch(pitch).OnComplete(onComplete).Start(source).TimeLeft();
}

}  // namespace

PlayingSound AudioController::PlaySound(std::string_view snd_name, StreamGroup group, float volume_override,
                                        bool loop) {
    return With(Play(snd_name), group, volume_override, loop).Start();
}

PlayingSound AudioController::PlaySound(SoundClip clip, StreamGroup group, float volume_override, bool loop) {
    return With(Play(Clips{clip}), group, volume_override, loop).Start();
}

PlayingSound AudioController::PlaySound(Clips clips, StreamGroup group, std::vector<float> intervals,
                                        float volume_override, bool loop) {
    // Intervals replaces the request's list of pauses.
    return With(Play(std::move(clips)), group, volume_override, loop).Intervals(std::move(intervals)).Start();
}

PlayingSound AudioController::PlaySound(const Names& snd_name, StreamGroup group, float interval,
                                        float volume_override, bool loop) {
    // Added to the pauses that came from the names. With {"a", "||0.5", "b"} and an interval of
    // 0.2, the request holds {0, 0.5} and ends with {0.2, 0.7}; the third value has no clip and is
    // dropped.
    return With(Play(snd_name), group, volume_override, loop)
        .AddIntervals(OnePerName(snd_name, interval))
        .Start();
}

float AudioController::PlaySound(std::string_view snd_name, SoundSource* custom_src, StreamGroup group,
                                 float volume_override, bool loop, float pitch, const Action& on_complete) {
    return StartOn(custom_src, With(Play(snd_name), group, volume_override, loop), pitch, on_complete);
}

float AudioController::PlaySound(SoundClip clip, SoundSource* custom_src, StreamGroup group,
                                 float volume_override, bool loop, float pitch, const Action& on_complete) {
    return StartOn(custom_src, With(Play(Clips{clip}), group, volume_override, loop), pitch, on_complete);
}

float AudioController::PlaySound(Clips clips, SoundSource* custom_src, StreamGroup group,
                                 std::vector<float> intervals, float volume_override, bool loop, float pitch,
                                 const Action& on_complete) {
    return StartOn(custom_src,
                   With(Play(std::move(clips)), group, volume_override, loop).Intervals(std::move(intervals)),
                   pitch, on_complete);
}

float AudioController::PlaySound(const Names& snd_name, SoundSource* custom_src, StreamGroup group,
                                 float interval, float volume_override, bool loop, float pitch,
                                 const Action& on_complete) {
    return StartOn(
        custom_src,
        With(Play(snd_name), group, volume_override, loop).AddIntervals(OnePerName(snd_name, interval)),
        pitch, on_complete);
}

}  // namespace audio
