#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "audio/core/PlayingSound.h"
#include "engine/core/Event.h"
#include "engine/scene/Object.h"
#include "framework/services/SafeEvent.h"
#include "framework/settings/ZUBSettings.h"
#include "framework/utilities/Utils.h"

namespace ZUB::Audio {

/// A group of sounds with a saved volume and mute, and a pool of sources that grows as needed.
class AudioStreamContainer {
public:
    /// Takes a sound's name, empty for all, and a count that it may change.
    using CounterCallback = engine::Delegate<std::string_view, int&>;

    static constexpr std::string_view settings_volume_pref = "zubgroupvolume";
    static constexpr std::string_view settings_muted_pref = "zubgroupmuted";

    AudioStreamContainer(const AudioGroupSettings& group_settings, std::string name);

    const std::string& Name() const { return stream_type_name; }
    bool IsMusicLike() const { return group_settings.isMusicLike; }
    bool Solo() const { return group_settings.isSoloGroup; }

    float Volume() const { return volume; }
    void SetVolume(float value, bool save_prefs = false);
    float VolumeMultiplierForStreams() const { return volume * group_settings.volume_multiplier; }
    bool IsMuted() const { return mute; }
    void Mute(bool param, bool save_prefs = false);

    /// Whether its sounds slow down with the game's time.
    bool HandleTimeScale() const { return handle_time_scale; }
    void HandleTimeScale(bool value);

    /// Returns how many it stopped. A sound that a stop handler starts meanwhile plays on.
    int StopSound(std::string_view snd_name, float fade_duration = 0);
    void StopSounds(float fade_duration = 0);
    bool IsSoundPlaying(std::string_view snd_name, bool searchInWholeSequence = false) const;
    std::optional<PlayingSound> GetPlaying(std::string_view snd_name) const;

    /// An idle stream of the pool, or a new one.
    std::shared_ptr<AudioStream> GetEmpty();
    /// In a solo group, stops every sound whose end nobody waits for.
    void OnPrepareNewSound();
    void BindStream(std::shared_ptr<AudioStream> stream) { elements.push_back(std::move(stream)); }
    void UnbindStream(const AudioStream& stream);
    const engine::Object* Pool() const { return src_parent.Get(); }

    /// With the multiplier applied. `Volume()` is still the old one.
    engine::Event<float> OnGroupVolumeChanged;
    SafeEvent<bool> groupMuted;
    /// For sounds that are played by other means.
    engine::Event<std::string_view, int&> OnSoundPlayingRequest;
    engine::Event<std::string_view, int&> OnStopSound;

private:
    /// Visits the streams that play at the call, as long as they still play the same sound.
    void ForEachPlaying(const std::function<void(AudioStream&)>& visit) const;
    /// Each handler in a guard of its own: one that fails is logged and the others still run.
    template <class... Args, class... Given>
    void Raise(const engine::Event<Args...>& event, Given&&... args) const {
        Utils::InvokeEach("Audio group " + Name(), event, std::forward<Given>(args)...);
    }
    void ReportLargePool() const;

    std::string stream_type_name;
    AudioGroupSettings group_settings;
    engine::Ref<engine::Object> src_parent;
    std::vector<std::shared_ptr<AudioStream>> elements;
    float volume;
    bool mute;
    bool handle_time_scale = false;
};

/// A volume from the preference store; 1 when it is missing or not a finite number.
float StoredVolume(std::string_view key);

}  // namespace ZUB::Audio
