#pragma once

#include <vector>

#include "engine/input/Input.h"
#include "framework/services/AgentObject.h"
#include "framework/services/SafeEvent.h"

namespace ZUB {

class WarningPanel;

/// Reports the watched keys as they go down, except during a scene change.
class KeyListener final : public AgentObject<KeyListener> {
public:
    static SafeEvent<engine::KeyCode>& OnKeyPressed() { return CheckAgent().on_key_pressed; }

    /// The handler gets every watched key, not only this one.
    static void AddKey(engine::KeyCode key, const engine::Delegate<engine::KeyCode>& on_pressed = {});
    static void RemoveKey(engine::KeyCode key) { std::erase(CheckAgent().keys_to_check, key); }

private:
    void Update() override;

    SafeEvent<engine::KeyCode> on_key_pressed;
    std::vector<engine::KeyCode> keys_to_check{engine::KeyCode::Escape};
};

/// Asks whether to quit when Escape is pressed.
class QuitMenu final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override { KeyListener::AddKey(engine::KeyCode::Escape, {this, &QuitMenu::OnKey}); }
    void OnDisable() override;

    /// Closes the question instead if it is there.
    void ShowQuitDialogue();
    void HideDialogue();

private:
    void OnKey(engine::KeyCode key);

    std::string localizationKey = "quit_dialogue";
    std::string defaultMessage = "Do you want to quit ?";
    engine::Ref<WarningPanel> panel;
};

}  // namespace ZUB
