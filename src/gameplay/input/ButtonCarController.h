#pragma once

#include "engine/sound/SoundClip.h"
#include "engine/ui/EventSystem.h"

namespace gameplay {

/// A driving control on a canvas: it acts from the moment it is pressed until it is let go.
class ButtonCarController final : public engine::Component, public engine::PointerHandler {
public:
    enum class Button { Gas, Brake, Spring, BtnRotateFow, BtnRotatBack };

    void Describe(engine::Fields& fields) override;
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

private:
    void OnButtonPress();

    Button type = Button::Gas;
    bool is_enabled = true;
    engine::SoundClip click_sound;
    bool _isSpringUsed = false;
};

}  // namespace gameplay
