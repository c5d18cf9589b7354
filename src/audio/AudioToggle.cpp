/*
 * Ties a settings toggle to the sound and vibration state. SetValues reads the state into the
 * toggle, and OnValueChanged writes the player's change back. Both work with the inverted meaning,
 * where true is muted or disabled.
 */
#include "audio/AudioToggle.h"

#include "audio/AudioController.h"
#include "audio/Vibration.h"
#include "engine/device/Device.h"

namespace audio {
namespace {

using enum AudioToggle::Toggles;

AudioStreamContainer& GroupOf(AudioToggle::Toggles type) {
    // Types other than Music and Voice fall through to FX.
    return AudioController::GetGroup(type == Music   ? StreamGroup::MUSIC
                                     : type == Voice ? StreamGroup::VOICE
                                                     : StreamGroup::FX);
}

}  // namespace

void AudioToggle::Describe(engine::Fields& fields) {
    ToggleButton::Describe(fields);
    fields("ToggleType", ToggleType);
}

bool AudioToggle::IsHidden() const {
    return ToggleType == MusicDeprecated ||
           (ToggleType == Vibro && !Vibration::IsAllowPlatform(engine::Device::GetPlatform()));
}

void AudioToggle::Awake() {
    if (IsHidden()) {
        Owner().SetActive(false);
    } else {
        // Reached by visible toggles only; a hidden one deactivates its object instead.
        ToggleButton::Awake();
    }
}

bool AudioToggle::IsSwitchedOff() const {
    if (ToggleType == Sounds) return AudioController::IsMuted();
    if (ToggleType == Vibro) return !Vibration::IsEnabled();
    return GroupOf(ToggleType).IsMuted();
}

void AudioToggle::SetValues() {
    if (IsHidden()) return;
    // Lowered around SetToggle, so that showing a state does not also write and save it.
    active = false;
    SetToggle(IsSwitchedOff());
    active = true;
}

void AudioToggle::OnValueChanged(bool param) {
    if (!active) return;
    if (ToggleType == Sounds) {
        // True means off here, so it sets the master volume to 0 and stores that.
        AudioController::Mute(param, true);
    } else if (ToggleType == Vibro) {
        Vibration::SetEnabled(!param, true);
    } else {
        GroupOf(ToggleType).Mute(param);
    }
}

}  // namespace audio
