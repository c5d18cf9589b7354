#pragma once

#include "engine/input/Input.h"
#include "framework/scenes/SceneOffers.h"
#include "framework/services/PauseManager.h"
#include "framework/ui/DialoguePanel.h"

namespace ZUB {

/// A dialog that shows for as long as the game is paused.
class PausePanel final : public DialoguePanel {
public:
    void Describe(engine::Fields& fields) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void ShowPannel(bool show, bool use_tween) override;

    void IgnoreApplicationPause(bool param) { ignore_application_pause = param; }

private:
    void OnBlockerClick() override { PauseManager::SetPause(false); }
    void OnPause(bool pause);
    void OnKey(engine::KeyCode key) const;

    bool show_on_esc = true;
    /// Otherwise going to the background pauses as the player would, until the player resumes.
    bool ignore_application_pause = true;
    std::shared_ptr<SceneManagement::SleeplessSceneBaseOffer> sleeplessScene;
};

class PauseButton final : public ButtonClickHandler {
public:
    void Describe(engine::Fields& fields) override {
        ButtonClickHandler::Describe(fields);
        fields("pause", pause);
    }

private:
    void OnButtonClick() override { PauseManager::SetPause(pause); }

    bool pause = false;
};

class PauseToggleButton final : public ButtonClickHandler {
    void OnButtonClick() override { PauseManager::TogglePause(); }
};

}  // namespace ZUB
