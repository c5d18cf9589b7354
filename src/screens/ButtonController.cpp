/*
 * Turns touches on a sprite into a pressed look, a driving action while held and one action on
 * release. OnTouchDown takes the focus, and moves and lifts without it do nothing. Sliding out
 * releases the button but keeps the focus, so sliding back in presses it again. OnButtonPress
 * picks the action by type and then fires onPress.
 */
#include "screens/ButtonController.h"

#include "audio/AudioController.h"
#include "engine/core/Application.h"
#include "engine/device/Device.h"
#include "engine/graphics/Renderers.h"
#include "gameplay/level/PlaygroundController.h"
#include "navigation/SceneLoader.h"
#include "screens/map/OlderControls.h"
#include "screens/menu/MenuController.h"

namespace screens {

using engine::Vec2;
using gameplay::PlaygroundController;
using navigation::SceneLoader;
using navigation::Scenes;

namespace {

void SetGas(float gas) {
    // Start releases the button through ButtonUp, so a Gas or Brake button may get here while
    // there is no playground yet.
    if (const auto& level = PlaygroundController::Instance()) level->CarGase(gas);
}

}  // namespace

void ButtonController::Describe(engine::Fields& fields) {
    fields.Required("type", type);
    fields("sprites", sprites);
    fields("radio", radio);
    fields("is_enabled", is_enabled);
    fields("click_sound", click_sound);
    fields("onPress", onPress);
    fields.Action("PlayButton", &PlayButton);
    fields.Action("LevelButton", &LevelButton);
    fields.Action("MenuButton", &MenuButton);
    fields.Action("RestartButton", &RestartButton);
    fields.Action("ButtonNextLevel", &ButtonNextLevel);
    fields.Action("BtnWww", &BtnWww);
    fields.Action("Gas", &Gas);
    fields.Action("Brake", &Brake);
    fields.Action("ButtonLevel", [this] { ButtonLevel(); });
}

bool ButtonController::OnTouchDown(Vec2 /*point*/) {
    SetFocused(true);
    ButtonDown();
    return true;
}

bool ButtonController::OnTouchMove(Vec2 point) {
    if (!IsFocused()) return true;
    if (IsInside(point)) {
        ButtonDown();
    } else {
        ButtonUp();
    }
    return true;
}

bool ButtonController::OnTouchUp(Vec2 point) {
    if (!IsFocused()) return true;
    // Released before the press is acted on, so the gas is back at 0 when OnButtonPress changes
    // the scene.
    OnTouchExit(point);
    if (IsInside(point)) OnButtonPress();
    return true;
}

bool ButtonController::OnTouchExit(Vec2 /*point*/) {
    SetFocused(false);
    ButtonUp();
    return true;
}

void ButtonController::Show(bool pressed) const {
    // Being switched off adds 2 and being pressed adds 1, so a radio button that is off and held
    // shows sprite 3. A plain button ignores is_enabled.
    const std::size_t index = (radio && !is_enabled ? 2 : 0) + (pressed ? 1 : 0);
    // A shorter list leaves the sprite as it is: with one sprite, pressing changes nothing.
    if (index < sprites.size()) Owner().Require<engine::SpriteRenderer>().sprite = sprites[index];
}

void ButtonController::ButtonDown() const {
    Show(true);
    // Repeated at each move inside the button, because OnTouchMove calls ButtonDown again.
    if (type == Button::Gas) Gas();
    if (type == Button::Brake) Brake();
    if (type == Button::Spring) PlaygroundController::Instance()->SpringCar();
}

void ButtonController::ButtonUp() const {
    Show(false);
    if (type == Button::Gas || type == Button::Brake) SetGas(0);
}

void ButtonController::SetButtonState(bool enable) {
    // Set before Show, which reads is_enabled: a radio button switched off here shows sprite 2.
    SwitchRadio(enable);
    Show(false);
}

void ButtonController::OnButtonPress() const {
    if (click_sound) audio::AudioController::PlaySound(click_sound);
    switch (type) {
        case Button::Play: PlayButton(); break;
        case Button::Menu: MenuButton(); break;
        case Button::Restart: RestartButton(); break;
        case Button::ExitSubmit: engine::Application::Current().Quit(); break;
        case Button::ExitCancel:
            if (MenuController* menu = MenuController::Instance()) menu->ShowExitDialogue();
            break;
        case Button::NextLevel: ButtonNextLevel(); break;
        case Button::btn_level: LevelButton(); break;
        case Button::www: BtnWww(); break;
        // Gas, Brake and Spring have already acted in ButtonDown, and the remaining kinds have
        // just onPress, which runs for them too.
        default: break;
    }
    onPress.Invoke();
}

void ButtonController::PlayButton() {
    const engine::Ref<MenuController> menu = MenuController::Instance();
    menu->Play = true;
    menu->OnButtonPlay();
}

void ButtonController::LevelButton() { SceneLoader::SwitchToScene(Scenes::Levels); }
void ButtonController::MenuButton() { SceneLoader::SwitchToScene(Scenes::MainMenu); }
// Loading the current scene again by its name is the whole restart.
void ButtonController::RestartButton() { SceneLoader::SwitchToScene(SceneLoader::GetCurrentSceneName()); }
void ButtonController::ButtonNextLevel() { PlaygroundController::Instance()->NextLevel(); }
void ButtonController::BtnWww() { engine::Device::OpenUrl(engine::Device::ServiceSetting("site_url")); }
void ButtonController::Gas() { SetGas(1); }
void ButtonController::Brake() { SetGas(-1); }

void ButtonController::ButtonLevel() const {
    PlaygroundController::Instance()->Level(Owner().Require<screens::ButtonLevel>().Number);
}

}  // namespace screens
