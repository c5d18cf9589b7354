#pragma once

#include <deque>
#include <string>
#include <vector>

#include "audio/core/AudioHandler.h"
#include "audio/core/AudioStreamContainer.h"

namespace ZUB::Audio {

/// The sound engine: its groups, the master volume, and a gate that keeps new sounds out of a scene change.
/// It sets itself up at first use.
class AudioControllerBase {
public:
    using Place = std::source_location;

    AudioControllerBase() = delete;

    static AudioHandler Play(std::vector<engine::SoundClip> clips, Place place = Place::current());
    /// By the names of localized clips. Among several, "||0.5" is a pause of half a second.
    static AudioHandler Play(const std::vector<std::string>& sound, Place place = Place::current());
    static AudioHandler Play(std::string_view name, Place place = Place::current());
    /// A track that is already playing goes on, at the new volume.
    static PlayingSound PlayMusic(std::string_view name, float volume = 1, bool loop = true);

    /// The master volume.
    static void SetVolume(float volume, bool save_prefs = false);
    static void Mute(bool main_mute, bool save_prefs = false) { SetVolume(main_mute ? 0 : 1, save_prefs); }
    static bool IsMuted();
    static void Pause(bool param);

    /// Of the groups that are not music-like, and of those that are.
    static void SetSoundsVolume(float volume, bool save_prefs = false);
    static void SetMusicVolume(float volume, bool save_prefs = false);
    /// Outdated.
    static void MuteAllStreams(bool mute, bool save_prefs = false);

    /// In every group. Returns how many it stopped.
    static int StopSound(std::string_view snd_name, float fade_duration = 0);
    static void ReleaseLeaveMusic();

    /// Throws for an index that no group has.
    static AudioStreamContainer& GetGroup(int index);
    static std::deque<AudioStreamContainer>& GetGroups();

    static bool IsValidPlay();
    static void OnSceneTransitionStart();
    static void OnSceneLoadProgressChange(float percent);

    /// What is not an error is logged only while the audio debug switch is on.
    static void LogMessage(std::string_view msg, bool error = false);
    static std::string_view logTag();
};

}  // namespace ZUB::Audio
