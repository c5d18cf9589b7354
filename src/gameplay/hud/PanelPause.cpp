/*
 * Scales the level's pause panel open and shut, restarts levels, and turns a held key into a
 * finger. Escape and a click on the blocker both end in ShowPannel, where true means closed. The
 * flag, the blocker and the pause change when the opening tween arrives, while closing lifts the
 * pause at once.
 */
#include "gameplay/hud/PanelPause.h"

#include "framework/services/PauseManager.h"
#include "framework/ui/KeyListener.h"
#include "gameplay/level/PlaygroundController.h"
#include "navigation/SceneLoader.h"
#include "progress/LevelConfiguration.h"

namespace gameplay {

using namespace engine;
using namespace ZUB;
using navigation::SceneLoader;

void PanelPause::Describe(Fields& fields) {
    fields.Required("pannel", pannel);
    fields.Required("blocker", blocker);
    fields("anim_duration", anim_duration);
    fields("easing", easing);
    fields("usingTimeScale", usingTimeScale);
    fields.Action("OpenSettingsPannel", [this] { OpenSettingsPannel(); });
    fields.Action("OnBlockerClick", [this] { OnBlockerClick(); });
}

void PanelPause::OnEnable() {
    pannel->SetLocalScale(Vec2{0});
    CanvasBlocker::OnClick().Add({this, &PanelPause::OnBlockerClick});
    KeyListener::AddKey(KeyCode::Escape, {this, &PanelPause::OnKey});
}

void PanelPause::OnDisable() {
    CanvasBlocker::OnClick().Remove({this, &PanelPause::OnBlockerClick});
    KeyListener::OnKeyPressed().Remove({this, &PanelPause::OnKey});
    if (!pannel_shown) PauseManager::SetPause(false);  // whatever scene comes next
}

void PanelPause::OnKey(KeyCode key) {
    if (key != KeyCode::Escape) return;
    const Outcome outcome = PlaygroundController::Instance()->GetOutcome();
    // An open panel has pannel_shown false, so after the run has ended Escape first closes it and
    // the next press leads to the map.
    if (pannel_shown && (outcome == Outcome::Finished || outcome == Outcome::Lost)) {
        SceneLoader::SwitchToScene(navigation::Scenes::Levels);
    } else {
        OpenSettingsPannel();
    }
}

void PanelPause::ShowPannel(bool param, bool use_tween) {
    if (param) PauseManager::SetPause(false);
    move.Kill();
    if (!use_tween) return pannel->SetLocalScale(Vec2{0});
    // Until this runs pannel_shown keeps its old value, so a second press during the tween asks
    // for the same direction again.
    const auto arrive = [this, param] {
        pannel_shown = param;
        blocker->SetActive(!param);
        if (!param && usingTimeScale) PauseManager::SetPause(true);
    };
    move = Tween::Scale(*pannel, param ? 0 : 1, anim_duration)
               .SetEase(easing)
               .RealTime()
               .OnComplete({this, arrive});
}

void RestartButton::Click(const PointerEvent& /*eventData*/) {
    std::string scene = progress::CurrentLevel::Get().name;
    // Scene names have underscores for spaces, so "Level 0" becomes Level_0. A name that matches
    // no scene reloads the current one.
    std::ranges::replace(scene, ' ', '_');
    SceneLoader::SwitchToScene(ParseEnum<navigation::Scenes>(scene) ? scene
                                                                    : SceneLoader::GetCurrentSceneName());
}

void KeyFinger::Update() {
    if (!Input::IsHeld(key)) return Lift();
    if (down) return;
    const Vec2 pixel = Canvas::ToScreen(Owner()).Point(Owner().Position());
    // A control covered by something else is not pressed, and is tried again each frame while the
    // key is held.
    down = EventSystem::PressTargetAt(pixel) == &Owner();
    if (down) Input::PressFinger(Finger(), pixel);
}

void KeyFinger::Lift() {
    if (std::exchange(down, false)) Input::LiftFinger(Finger());
}

}  // namespace gameplay
