/*
 * Forwards older settings, group and language calls to the present sound, vibration and
 * localization code, and keeps no state itself. Volumes stay separate, with the MUSIC group for
 * music and FX for sounds, while the on/off calls for both share one switch.
 */
#pragma once

#include "audio/AudioController.h"
#include "audio/Vibration.h"
#include "framework/localization/LocalizationManager.h"

/// Adapters that keep older callers working. New code calls `AudioController` and `Vibration`.
namespace audio {

/// It has one switch for all sound, whichever name it is asked by.
class GameSettings {
public:
    // Returns the group's own event by reference, so handlers attach to the live container.
    static engine::Event<float>& OnMusicVolumeChanged() { return Music().OnGroupVolumeChanged; }
    static engine::Event<float>& OnSoundsVolumeChanged() { return Sounds().OnGroupVolumeChanged; }
    static engine::Event<bool>& OnVibroEnabled() { return Vibration::OnVibroEnabled(); }
    /// These two are never raised.
    static engine::Event<bool> OnSoundsEnabled() { return {}; }
    // Each call makes a fresh event, so nothing links it to a handler added through an earlier
    // call.
    static engine::Event<bool> OnMusicEnabled() { return {}; }

    static bool IsVibroEnabled() { return Vibration::IsEnabled(); }
    static void EnableVibro(bool param) { Vibration::SetEnabled(param, true); }
    // Reads the FX group alone as the sign for all sound, which holds because EnableSounds mutes
    // or unmutes the groups together.
    static bool IsSoundsEnabled() { return !Sounds().IsMuted(); }
    static bool IsMusicEnabled() { return IsSoundsEnabled(); }
    static void EnableSounds(bool param) { AudioController::MuteAllStreams(!param, true); }
    static void EnableMusic(bool param) { EnableSounds(param); }

    static float GetMusicVol() { return Music().Volume(); }
    // Saves at once, as does SetSoundsVol.
    static void SetMusicVol(float v) { Music().SetVolume(v, true); }
    static float GetSoundsVol() { return Sounds().Volume(); }
    static void SetSoundsVol(float v) { Sounds().SetVolume(v, true); }

    static Languages::Language GetCurrentLang() { return ZUB::LocalizationManager::GetLanguage(); }
    /// Does nothing.
    static void SetCurrentLang(Languages::Language /*lang*/) {}

private:
    static AudioStreamContainer& Music() { return AudioController::GetGroup(StreamGroup::MUSIC); }
    static AudioStreamContainer& Sounds() { return AudioController::GetGroup(StreamGroup::FX); }
};

class Common {
public:
    static bool IsMusicLikeGroup(StreamGroup group) { return AudioController::GetGroup(group).IsMusicLike(); }
    // Reduces any group to one of two: MUSIC if it is music-like, otherwise FX. A VOICE group that
    // is not music-like thus reports the FX state.
    static bool IsGroupSettingsMuted(StreamGroup group) {
        return AudioController::GetGroup(IsMusicLikeGroup(group) ? StreamGroup::MUSIC : StreamGroup::FX)
            .IsMuted();
    }
    static float GetGroupVolume(StreamGroup group) { return AudioController::GetGroupVolume(group); }
    static bool IsSoloGroup(StreamGroup group) { return AudioController::GetGroup(group).Solo(); }
};

class LanguageAudio {
public:
    // The flag has no effect; the lookup goes by name alone.
    static engine::SoundClip GetSoundByName(std::string_view name, bool /*multilanguage*/ = true) {
        return ZUB::LocalizationManager::GetSound(name);
    }
};

}  // namespace audio
