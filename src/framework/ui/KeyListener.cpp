/*
 * Polls a shared list of keys once per frame and reports presses through one event. QuitMenu uses
 * it to open or close a quit question on Escape, and it subscribes and unsubscribes as it is
 * enabled and disabled.
 */
#include "framework/ui/KeyListener.h"

#include "engine/core/Application.h"
#include "framework/hubs/AdsInterop.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "framework/ui/WarningPanel.h"

namespace ZUB {

using namespace engine;

namespace {

/// Keys are not for a scene that is on its way out or lies behind an ad.
bool IsSceneCovered() {
    return SceneManagement::SceneLoaderBase::IsLoadingLevel() || AdsInterop::IsFullScreenShown();
}

}  // namespace

void KeyListener::AddKey(KeyCode key, const Delegate<KeyCode>& on_pressed) {
    auto& keys = CheckAgent().keys_to_check;
    // A key listed twice would be reported twice for one press.
    if (std::ranges::count(keys, key) == 0) keys.push_back(key);
    OnKeyPressed().Add(on_pressed);
}

void KeyListener::Update() {
    // Goes by index because a handler may call AddKey or RemoveKey, and changing the vector would
    // invalidate an iterator.
    for (std::size_t i = 0; i < keys_to_check.size(); ++i) {
        const KeyCode key = keys_to_check[i];
        // A press while the scene is covered is dropped, not kept for later.
        if (Input::WentDown(key) && !IsSceneCovered()) on_key_pressed.Invoke(key);
    }
}

void QuitMenu::Describe(Fields& fields) {
    fields("localizationKey", localizationKey);
    fields("defaultMessage", defaultMessage);
    fields.Action("ShowQuitDialogue", [this] { ShowQuitDialogue(); });
}

void QuitMenu::OnDisable() {
    // Removes the handler but leaves Escape on the list, since others may be listening for it.
    KeyListener::OnKeyPressed().Remove({this, &QuitMenu::OnKey});
    HideDialogue();  // the panel belongs to no scene, and would stay over the next one
}

void QuitMenu::OnKey(KeyCode key) {
    if (key == KeyCode::Escape) ShowQuitDialogue();
}

void QuitMenu::ShowQuitDialogue() {
    if (panel) return panel->HideMessage();
    panel = WarningPanel::Show(LocalizationManager::GetString(localizationKey, defaultMessage), false)
                .OnAccept([] { Application::Current().Quit(); }, false)
                .OnCancel({})
                .OnFadeClick({}, true);
}

void QuitMenu::HideDialogue() {
    // The reference is cleared before the panel is hidden, so a repeated call finds nothing to
    // close.
    if (const auto open = std::exchange(panel, nullptr)) open->HideMessage();
}

}  // namespace ZUB
