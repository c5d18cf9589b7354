#pragma once

#include "engine/input/Input.h"
#include "framework/ui/Clicks.h"

namespace gameplay {

/// The level's pause panel. Escape opens and closes it, or leads to the map once the run has ended.
class PanelPause final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void OpenSettingsPannel() { ShowPannel(!pannel_shown); }
    /// True closes it, and false opens it.
    void ShowPannel(bool param, bool use_tween = true);
    void OnBlockerClick() { ShowPannel(true); }

private:
    void OnKey(engine::KeyCode key);

    /// Despite its name, true while the panel is closed.
    bool pannel_shown = true;
    float anim_duration = 0.2F;
    engine::Ease easing = engine::Ease::InCubic;
    /// Opening it pauses the game.
    bool usingTimeScale = false;
    engine::Ref<engine::Object> pannel;
    engine::Ref<engine::Object> blocker;
    engine::Tween move;
};

class RestartButton final : public ZUB::PointerClickBase {
    void Click(const engine::PointerEvent& eventData) override;
};

/// Lets a key act as a finger on the control of its object.
class KeyFinger final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields.Required("key", key); }
    void OnDisable() override { Lift(); }

private:
    void Update() override;
    void Lift();
    /// Clear of the numbers of real fingers and of the mouse.
    int Finger() const { return -1000 - static_cast<int>(key); }

    engine::KeyCode key = engine::KeyCode::None;
    bool down = false;
};

}  // namespace gameplay
