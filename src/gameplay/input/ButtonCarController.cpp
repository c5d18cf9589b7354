/*
 * Passes presses of the on-screen controls to the level's controller. Pedals and tilt buttons set
 * a value on press and reset it to 0 on release, while the spring fires once per press and then
 * rests.
 */
#include "gameplay/input/ButtonCarController.h"

#include "audio/AudioController.h"
#include "framework/services/CoroutineHandler.h"
#include "gameplay/level/PlaygroundController.h"

namespace gameplay {

using namespace engine;
using audio::AudioController;

void ButtonCarController::Describe(Fields& fields) {
    fields.Required("type", type);
    fields("is_enabled", is_enabled);
    fields("click_sound", click_sound);
}

void ButtonCarController::OnPointerDown(const PointerEvent& /*event*/) {
    if (!is_enabled || !PlaygroundController::Instance()) return;
    if (click_sound) AudioController::PlaySound(click_sound);
    OnButtonPress();
}

void ButtonCarController::OnButtonPress() {
    constexpr float SpringRestSeconds = 2;
    PlaygroundController& level = *PlaygroundController::Instance();
    // Read at the moment of the press. Without fuel both pedals send 0, so the brake does not
    // drive the truck backwards either.
    const float power = level.Fuel() > 0 ? 1 : 0;
    switch (type) {
        case Button::Gas: return level.CarGase(power);
        case Button::Brake: return level.CarGase(-power);
        case Button::BtnRotateFow: return level.RotationCar(1);
        case Button::BtnRotatBack: return level.RotationCar(-1);
        case Button::Spring:
            // Presses within two seconds of the last spring are dropped, until the delayed call
            // clears the flag.
            if (std::exchange(_isSpringUsed, true)) return;
            level.SpringCar();
            ZUB::DelayedCallHandler::Invoke({this, [this] { _isSpringUsed = false; }}, SpringRestSeconds);
    }
}

void ButtonCarController::OnPointerUp(const PointerEvent& /*event*/) {
    const auto& level = PlaygroundController::Instance();
    // is_enabled is not asked here, so a control disabled while held still resets its value.
    if (!level || type == Button::Spring) return;
    if (type == Button::Gas || type == Button::Brake) return level->CarGase(0);
    level->RotationCar(0);
    AudioController::PlaySound("Button - Click");
}

}  // namespace gameplay
