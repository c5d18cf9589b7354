/*
 * Switches scenes on a click or on Escape, and shows how far a load has come. The displays share a
 * base that listens to the scene loader between OnEnable and OnDisable; each subclass only turns a
 * progress from 0 to 1 into its own look.
 */
#include "navigation/SceneControls.h"

#include <algorithm>

#include "framework/hubs/AnalyticsManager.h"
#include "framework/localization/Languages.h"
#include "framework/ui/KeyListener.h"
#include "navigation/SceneLoader.h"

namespace navigation {

using namespace engine;
using namespace ZUB;

void GoToSceneButton::Describe(Fields& fields) {
    fields("safeTarget", safeTarget);
    fields("resetGameMode", resetGameMode);
    fields("target", target);
}

void GoToSceneButton::Click(const PointerEvent& /*eventData*/) {
    // Reset before the switch is requested, so the next scene doesn't start with the old mode.
    if (resetGameMode) AnalyticsManager::game_mode() = 0;
    SceneLoader::SwitchToScene(safeTarget.empty() ? EnumName(target) : safeTarget);
}

void SwitchBackToScene::Describe(Fields& fields) {
    fields("sceneName", sceneName);
    fields("target_scene", target_scene);
    fields.Action("Action", [this] { Action(); });
}

void SwitchBackToScene::OnEnable() {
    KeyListener::AddKey(KeyCode::Escape, {this, &SwitchBackToScene::ProcessKey});
}
void SwitchBackToScene::OnDisable() {
    // Has to name the same object and method as OnEnable, or the handler would stay subscribed
    // after disabling.
    KeyListener::OnKeyPressed().Remove({this, &SwitchBackToScene::ProcessKey});
}
void SwitchBackToScene::Action() const {
    SceneLoader::SwitchToScene(sceneName.empty() ? EnumName(target_scene) : sceneName);
}

void SwitchBackToScene::ProcessKey(KeyCode key) const {
    if (key == KeyCode::Escape) Action();
}

void LoadingDisplay::OnEnable() {
    // Clears what an earlier load left on display before new progress arrives.
    Reset();
    SceneLoader::OnLoadProgressChange().Add({this, &LoadingDisplay::OnLoadProgressChange});
}

void LoadingDisplay::OnDisable() {
    SceneLoader::OnLoadProgressChange().Remove({this, &LoadingDisplay::OnLoadProgressChange});
}

void LoadingPercent::OnLoadProgressChange(float progress) {
    std::string percent = fmt::format("{:.1f}%", progress * 100);
    // The format writes a point whatever the language, so it is swapped here: 0.256 becomes
    // "25.6%", then "25,6%" where a comma is used.
    std::ranges::replace(percent, '.', Languages::DecimalSeparator(Languages::GetLanguage()));
    Owner().Require<Text>().text = std::move(percent);
}

void LoadingProgressRect::OnLoadProgressChange(float progress) {
    auto& rect = Owner().Require<UiRect>();
    // Only the upper anchor moves: at 0.4 the right edge sits at 40% of the parent's width.
    rect.SetAnchors(rect.AnchorMin(), {progress, 1});
}

}  // namespace navigation
