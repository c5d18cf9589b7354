/*
 * Runs the main menu. `Awake` registers the controller, and `Start` resets the state, sends the
 * characters running in and starts an endless routine of timelines. Pressing play raises `Play`,
 * takes the button's collider away and flies the button out while the menu's actor plays its move.
 * Flights out and back share one helper and two fixed looks. The smaller components choose the
 * scene after the menu, start music and show the version.
 */
#include "screens/menu/MenuController.h"

#include "audio/AudioController.h"
#include "engine/core/Application.h"
#include "engine/core/GameDefinition.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Service.h"
#include "engine/device/Preferences.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Controls.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/services/PauseManager.h"
#include "framework/settings/ZUBSettings.h"
#include "navigation/SceneLoader.h"
#include "progress/LevelConfiguration.h"
#include "progress/LevelProfile.h"
#include "progress/SaveAndLoadProgress.h"
#include "screens/story/CutScene.h"

namespace screens {
namespace {

using audio::AudioController;
using engine::Object;
using engine::Tween;
using progress::LevelConfiguration;
using progress::SaveAndLoadProgress;

constexpr float SecondsBetweenTimelines = 10;

/// How a button looks in its place, and once it has flown past the player.
struct Flight {
    float scale;
    float z;
    float alpha;
};
constexpr Flight InPlace{1, 0, 1};
constexpr Flight Gone{4, -15, 0};

/// It fades as it flies, so that passing the viewer is no sudden cut.
Tween Fly(Object& button, Flight end, float delay) {
    constexpr float Seconds = 0.2F;
    const auto timed = [delay](const Tween& tween) {
        return tween.SetDelay(delay).SetEase(engine::Ease::InCubic);
    };
    // The three tweens share one delay, length and easing, so they end together; a completion
    // handler on the returned move therefore stands for the whole flight.
    timed(Tween::Scale(button, end.scale, Seconds));
    timed(button.Require<engine::Colored>().FadeTo(end.alpha, Seconds));
    return timed(Tween::LocalMoveZ(button, end.z, Seconds));
}

}  // namespace

MenuController* MenuController::Instance() { return engine::Service<engine::Ref<MenuController>>().Get(); }

void MenuController::Describe(engine::Fields& fields) {
    fields.Required("MenuAnimation", MenuAnimation);
    fields.Required("buttonPlay", buttonPlay);
    fields.Required("MMenuTimeLine", MMenuTimeLine);
    fields.Required("objPibbet", objPibbet);
    fields.Required("objLunetta", objLunetta);
    fields.Required("objDrusko", objDrusko);
    fields.Required("objWendle", objWendle);
    fields.Required("pCharacters", pCharacters);
    fields.Action("OnButtonPlay", [this] {
        // `OnButtonPlay` does not set the flag itself, so a direct call to it leaves `Play` as it
        // was.
        Play = true;
        OnButtonPlay();
    });
    fields.Action<bool>("onCollider", [this](bool value) { onCollider(value); });
}

void MenuController::Awake() {
    // `LevelIcon::PickAfterGame` picks a level by itself only when this is 1, so a visit to the
    // menu cancels that.
    engine::Preferences::SetInt("AfterGame2", 0);
    engine::Service<engine::Ref<MenuController>>() = this;
    // Without this setting the locks stay as the profile has them; with it, each visit to the menu
    // opens all the levels.
    if (!ZUB::ZUBSettings::isUnlockedProgress()) return;
    for (int level = 0; level < LevelConfiguration::LevelCount; ++level) {
        progress::LevelProfile::SetLocked(LevelConfiguration::NameOf(level), false);
    }
}

void MenuController::Start() {
    engine::Log::Info(engine::EnumName(ZUB::LocalizationManager::GetLanguage()));
    Play = false;
    ZUB::PauseManager::SetPause(false);
    AudioController::PlayMusic("VL-minus-Velvara");
    SaveAndLoadProgress::SynchronizationWithTheOldVersion();
    AppearanceCharacters();
    StartRoutine(TimeLinesController());
}

void MenuController::OnButtonPlay() {
    DeactiveButon(*buttonPlay, 0);
    MenuAnimation.PlayOnce("move2");
}

void MenuController::DeactiveButon(Object& button, float delay) {
    // Taken away before the delay starts, so a second press cannot land while the button waits or
    // flies.
    button.Require<engine::Collider>().SetEnabled(false);
    Fly(button, Gone, delay);
}

void MenuController::AnimationDown(Object& button, float delay) {
    // The button is first put into its flown-away look, so the flight back starts there whatever
    // state it was in. Its collider is not touched; for the play button, `onCollider` turns that
    // on again.
    button.SetLocalScale(engine::Vec2{Gone.scale});
    button.SetPosition(engine::Vec3{engine::Vec2{button.Position()}, Gone.z});
    button.Require<engine::Colored>().SetAlpha(Gone.alpha);
    Fly(button, InPlace, delay).OnComplete([] { AudioController::PlaySound("poof"); });
}

void MenuController::onCollider(bool value) const {
    buttonPlay->Require<engine::Collider>().SetEnabled(value);
}

void MenuController::AppearanceCharacters() const {
    // The order must match `pCharacters`, as one index picks both the runner and the place to run
    // to. The actors are held by pointer, so it is the members themselves that move.
    const std::array runners{std::pair{&objDrusko, 1.0F}, std::pair{&objWendle, 1.2F},
                             std::pair{&objPibbet, 1.0F}, std::pair{&objLunetta, 1.2F}};
    for (std::size_t i = 0; i < runners.size(); ++i) {
        const auto [actor, seconds] = runners[i];
        actor->Loop("run_g");
        actor->MoveTo(*pCharacters[i], seconds, "idle_control_g");
    }
}

int MenuController::RandomTimeLines() {
    const int last = _randomSave;
    // Draws again until the number differs from the last one. This needs at least two timelines:
    // with a single one, the loop would never end once that one had been played. As `_randomSave`
    // starts at 1, the first pick is never 1.
    while (_randomSave == last)
        _randomSave = engine::Random::Range(0, static_cast<int>(MMenuTimeLine.size()));
    return _randomSave;
}

engine::Routine MenuController::TimeLinesController() {
    while (true) {
        engine::TimelinePlayer& timeline = *MMenuTimeLine.at(static_cast<std::size_t>(RandomTimeLines()));
        timeline.Play();
        // The pause counts from the timeline's end, as its own length is added: one of 5 s is
        // followed by the next 15 s after it began.
        co_yield engine::Wait::Seconds(timeline.Duration() + SecondsBetweenTimelines);
    }
}

void MenuController::EarnStar(int numLevel, std::string_view name) {
    engine::Log::Info(LevelConfiguration::NameOf(numLevel));
    SaveAndLoadProgress::EarnStar(numLevel, name);
}

void MenuController::EarnMedal(int numLevel, std::string_view name) {
    engine::Log::Info(LevelConfiguration::NameOf(numLevel));
    SaveAndLoadProgress::EarnMedal(numLevel, name);
}

void MenuController::MarkLevelCompleted(int numLevel) {
    // Here `numLevel` counts from 1, so 1 logs the name of level 0; `EarnStar` and `EarnMedal`
    // pass theirs to `NameOf` unchanged.
    engine::Log::Info(LevelConfiguration::NameOf(numLevel - 1));
    SaveAndLoadProgress::MarkLevelCompleted(numLevel);
}

void VersionLabel::Start() {
    Owner().Require<engine::Text>().text = engine::Application::Current().Game().version;
}

void GoToNextScene::CheckWhatNextScene() {
    using navigation::Scenes;
    // Only the key's presence counts, not its value: without it the story comes first.
    navigation::SceneLoader::SwitchToScene(engine::Preferences::Has(CutScene::SeenKey) ? Scenes::Garage
                                                                                       : Scenes::CatScene);
}

void MainMenuController::Start() {
    AudioController::PlayMusic(BackMusic);
    engine::Log::Info("MenuController Start");
}

}  // namespace screens
