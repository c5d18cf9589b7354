#pragma once

#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/sound/SoundClip.h"
#include "gameplay/input/InputManager.h"

namespace screens {

/// A sprite in the world that is a button. Lifting the finger inside it completes the press.
class ButtonController final : public gameplay::InputBase {
public:
    enum class Button {
        Sounds,
        Music,
        Play,
        Settings,
        Pause,
        Resume,
        Menu,
        Restart,
        ExitSubmit = 9,
        ExitCancel,
        EscButton,
        Gas,
        Brake,
        Spring,
        NextLevel,
        btn_level,
        www,
    };

    void Describe(engine::Fields& fields) override;
    void Start() override { ButtonUp(); }

    bool OnTouchDown(engine::Vec2 point) override;
    bool OnTouchUp(engine::Vec2 point) override;
    bool OnTouchMove(engine::Vec2 point) override;
    bool OnTouchExit(engine::Vec2 point) override;

    /// The pressed and the released look, and what the driving kinds do while they are held.
    void ButtonDown() const;
    void ButtonUp() const;
    void Init() const { Show(false); }
    void SetButtonState(bool enable);
    void SwitchRadio(bool enable) { is_enabled = enable; }
    void OnButtonPress() const;

    static void PlayButton();
    static void LevelButton();
    static void MenuButton();
    static void RestartButton();
    static void ButtonNextLevel();
    static void BtnWww();
    static void Gas();
    static void Brake();
    /// Hands the number of the older level button on this object to the level.
    void ButtonLevel() const;

private:
    void Show(bool pressed) const;

    Button type = Button::Sounds;
    /// Released and pressed; for a radio button, then the same two for when it is switched off.
    std::vector<engine::Sprite> sprites;
    bool radio = false;
    bool is_enabled = true;
    engine::SoundClip click_sound;
    /// After the kind's own action.
    engine::Event<> onPress;
};

}  // namespace screens
