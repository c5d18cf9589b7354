/*
 * Keeps the pause dialog in step with PauseManager, which holds the pause state. Escape, a click
 * on the blocker and the application going to the background only change that state; its event
 * then reaches OnPause, which shows or hides the dialog. ShowPannel also decides whether the scene
 * may keep the screen awake.
 */
#include "framework/ui/PausePanel.h"

#include "framework/hubs/AdsInterop.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "framework/ui/KeyListener.h"

namespace ZUB {

using namespace engine;
using namespace SceneManagement;

void PausePanel::Describe(Fields& fields) {
    DialoguePanel::Describe(fields);
    fields("show_on_esc", show_on_esc);
    fields("ignore_application_pause", ignore_application_pause);
}

void PausePanel::Start() {
    DialoguePanel::Start();
    sleeplessScene = SceneLoaderBase::FindOffer<SleeplessSceneBaseOffer>();
}

void PausePanel::OnEnable() {
    DialoguePanel::OnEnable();
    // A pause may have begun before the subscription below, so the present state is read once.
    OnPause(PauseManager::IsPaused());
    PauseManager::OnPause().Add({this, &PausePanel::OnPause});
    if (show_on_esc) KeyListener::AddKey(KeyCode::Escape, {this, &PausePanel::OnKey});
}

void PausePanel::OnDisable() {
    DialoguePanel::OnDisable();
    PauseManager::OnPause().Remove({this, &PausePanel::OnPause});
    // Comes after the unsubscribing, so that a panel being switched off is not told to hide
    // through OnPause.
    PauseManager::SetPause(false);
    if (show_on_esc) KeyListener::OnKeyPressed().Remove({this, &PausePanel::OnKey});
}

void PausePanel::OnApplicationPause(bool paused) {
    if (ignore_application_pause || !paused) return;
    // The pause model may have paused already, and would then resume by itself.
    if (!AdsInterop::IsFullScreenShown()) PauseManager::SetPause(false);
    PauseManager::SetPause(true);
}

void PausePanel::OnPause(bool pause) {
    if (!AdsInterop::IsFullScreenShown()) ShowPannel(pause, true);
}

void PausePanel::OnKey(KeyCode key) const {
    if (key == KeyCode::Escape) PauseManager::TogglePause();
}

void PausePanel::ShowPannel(bool show, bool use_tween) {
    DialoguePanel::ShowPannel(show, use_tween);
    if (!sleeplessScene) return;
    // True only with the dialog hidden and a scene that IsNotSleep names: an open dialog passes
    // false even there.
    SleeplessSceneBaseOffer::SetSleepTimeout(
        !show && sleeplessScene->IsNotSleep(SceneLoaderBase::GetCurrentSceneName()));
}

}  // namespace ZUB
