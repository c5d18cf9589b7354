#pragma once

#include "framework/ui/Clicks.h"

namespace audio {

/// A settings toggle for a kind of sound or for vibration. Switched on, it means "off".
class AudioToggle final : public ZUB::ToggleButton {
public:
    enum class Toggles { MusicDeprecated, Sounds, Vibro, FX, Music, Voice };

    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void OnEnable() override { SetValues(); }

    /// Shows the present state.
    void SetValues();

private:
    void OnValueChanged(bool param) override;
    bool IsHidden() const;
    bool IsSwitchedOff() const;

    Toggles ToggleType = Toggles::Sounds;
    /// False while a change comes from `SetValues` and not from the player.
    bool active = false;
};

}  // namespace audio
