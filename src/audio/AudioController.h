/*
 * Gives callers static sound calls that name a group by StreamGroup in place of a number. The enum
 * is cast to an index, GetGroup finds the container for it, and the volume, mute and stop calls
 * forward to that container. PlaySound builds and starts a request in one call, while
 * AudioHandlerExtensions serves callers that set up a request step by step. The class holds no
 * data of its own; the state lives in the base's groups.
 */
#pragma once

#include "audio/core/AudioControllerBase.h"

namespace audio {

using ZUB::Audio::AudioControllerBase;
using ZUB::Audio::AudioHandler;
using ZUB::Audio::AudioStreamContainer;
using ZUB::Audio::PlayingSound;

// The values are indexes into the configured audio groups: FX is 0, VOICE 1 and MUSIC 2.
// Reordering them, or the groups in the settings, sends sounds to the wrong group, and a value
// beyond the last group makes GetGroup throw.
enum class StreamGroup { FX, VOICE, MUSIC };

/// The game's one-line sound calls. A name is that of a localized clip.
class AudioController : public AudioControllerBase {
public:
    using Clips = std::vector<engine::SoundClip>;
    using Names = std::vector<std::string>;
    using AudioControllerBase::GetGroup;
    using AudioControllerBase::StopSound;

    // A name without a clip still returns a PlayingSound, the empty one. A negative volume counts
    // as 1.
    static PlayingSound PlaySound(std::string_view snd_name, StreamGroup group = StreamGroup::FX,
                                  float volume_override = 1, bool loop = false);
    static PlayingSound PlaySound(engine::SoundClip clip, StreamGroup group = StreamGroup::FX,
                                  float volume_override = 1, bool loop = false);
    /// One after another, each after its pause.
    static PlayingSound PlaySound(Clips clips, StreamGroup group = StreamGroup::FX,
                                  std::vector<float> intervals = {}, float volume_override = 1,
                                  bool loop = false);
    // The interval is added to any "||" pauses among the names.
    static PlayingSound PlaySound(const Names& snd_name, StreamGroup group = StreamGroup::FX,
                                  float interval = 0, float volume_override = 1, bool loop = false);

    // Outdated: the same on the caller's own source, or a pooled one for null. They return the seconds left.

    static float PlaySound(std::string_view snd_name, engine::SoundSource* custom_src, StreamGroup group,
                           float volume_override, bool loop, float pitch = 1,
                           const engine::Action& on_complete = {});
    // Group, volume and looping have no defaults here, unlike in the overloads that return a
    // PlayingSound.
    static float PlaySound(engine::SoundClip clip, engine::SoundSource* custom_src, StreamGroup group,
                           float volume_override, bool loop, float pitch = 1,
                           const engine::Action& on_complete = {});
    static float PlaySound(Clips clips, engine::SoundSource* custom_src, StreamGroup group,
                           std::vector<float> intervals, float volume_override, bool loop, float pitch = 1,
                           const engine::Action& on_complete = {});
    // As above, the interval adds to the pauses among the names and does not replace them.
    static float PlaySound(const Names& snd_name, engine::SoundSource* custom_src, StreamGroup group,
                           float interval, float volume_override, bool loop, float pitch = 1,
                           const engine::Action& on_complete = {});

    // The int overload is visible through the using-declaration. Without it this function would
    // hide the base's, and the call inside would not compile.
    static AudioStreamContainer& GetGroup(StreamGroup group) { return GetGroup(static_cast<int>(group)); }
    static void SetStreamsVolume(StreamGroup group, float volume) { GetGroup(group).SetVolume(volume); }
    static float GetGroupVolume(StreamGroup group) { return GetGroup(group).Volume(); }
    // Affects one group, whereas the base's Mute sets the master volume.
    static void MuteStreams(StreamGroup group, bool param, bool save_settings = false) {
        GetGroup(group).Mute(param, save_settings);
    }
    // Searches one group. The base's overload, which takes a fade time in place of a group,
    // searches them all.
    static int StopSound(std::string_view snd_name, StreamGroup group) {
        return GetGroup(group).StopSound(snd_name);
    }
    static void Release(StreamGroup group) { GetGroup(group).StopSounds(); }
    static bool IsSoundPlaying(std::string_view snd_name, StreamGroup group) {
        return GetGroup(group).IsSoundPlaying(snd_name);
    }

    // Outdated.

    static void SetStreamsVolume(float volume, StreamGroup group) { SetStreamsVolume(group, volume); }
    // Goes by whether a group is music-like, so it can reach several groups at once. A StreamGroup
    // does not convert to bool, so such an argument picks the overload above.
    static void SetStreamsVolume(float volume, bool is_music) {
        is_music ? SetMusicVolume(volume) : SetSoundsVolume(volume);
    }
    static float GetStreamVolume(StreamGroup group) { return GetGroupVolume(group); }
    // Enabling is the reverse of muting, hence the negation: false mutes the group, and the last
    // argument asks for the setting to be saved.
    static void EnableMusic(bool param) { MuteStreams(StreamGroup::MUSIC, !param, true); }
};

/// A request's setters, for callers that name groups by `StreamGroup`.
namespace AudioHandlerExtensions {

inline AudioStreamContainer& Container(StreamGroup type) { return AudioController::GetGroup(type); }
// Must come before the start. On a started request the handler logs an error and keeps its group.
inline AudioHandler& Group(AudioHandler& handler, StreamGroup group = StreamGroup::FX) {
    return handler.Group(static_cast<int>(group));
}
inline AudioHandler& SetGroup(AudioHandler& handler, StreamGroup group = StreamGroup::FX) {
    return Group(handler, group);
}
// Before the start this sets the request's volume; afterwards it changes the playing sound.
inline AudioHandler& SetVolume(AudioHandler& handler, float volume = 1) { return handler.Volume(volume); }
inline AudioHandler& SetLoop(AudioHandler& handler, bool loop = false) { return handler.Loop(loop); }
inline AudioHandler& SetPitch(AudioHandler& handler, float pitch = 1) { return handler.Pitch(pitch); }
// Like the group, this is refused with a logged error once the sound has started.
inline AudioHandler& SetIgnorePause(AudioHandler& handler, bool ignore_pause = false) {
    return handler.IgnorePause(ignore_pause);
}
// Replaces earlier pauses, including those taken from "||" names.
inline AudioHandler& SetIntervals(AudioHandler& handler, std::vector<float> intervals) {
    return handler.Intervals(std::move(intervals));
}
inline AudioHandler& SetMixerGroup(AudioHandler& handler, std::shared_ptr<engine::MixerGroup> mixer_group) {
    return handler.MixerGroup(std::move(mixer_group));
}

}  // namespace AudioHandlerExtensions
}  // namespace audio
