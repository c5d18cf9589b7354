/*
 * Translates between `Scenes` values and the scene names that the engine and the base loader use.
 * One engine callback, `SceneLoadedReady`, converts both names of a scene change and passes them
 * to the event that `Add` and `Remove` maintain. The typed switching calls go the other way,
 * turning a value into its name for the base class.
 */
#include "navigation/SceneLoader.h"

#include "ads/AdsManager.h"
#include "ads/banner/BannerLifecycle.h"
#include "engine/core/Service.h"

namespace navigation {

using namespace engine;
using namespace ZUB;

namespace {

struct SceneChanges {
    Event<Scenes, Scenes> onSceneLoaded;
};

Event<Scenes, Scenes>& Handlers() { return Service<SceneChanges>().onSceneLoaded; }

void SceneLoadedReady(const std::string& last, const std::string& next) {
    Handlers().Invoke(Utils::ToEnum(last, Scenes::None), Utils::ToEnum(next, Scenes::None));
}

}  // namespace

void SceneLoader::OnSceneLoaded::Add(const OnSceneLoadedDelegate& handler) {
    // An empty handler leaves before the engine is subscribed, so it can't keep the loader
    // listening for nobody.
    if (!handler) return;
    // Handlers whose owners are gone leave the list empty without a removal, so ask the engine's event.
    auto& engineEvent = SceneDirector::OnActiveSceneChanged();
    // One subscription serves however many handlers there are; a second would announce a scene
    // change twice.
    if (!engineEvent.Contains(&SceneLoadedReady)) engineEvent.Add(&SceneLoadedReady);
    Handlers().Add(handler);
}

void SceneLoader::OnSceneLoaded::Remove(const OnSceneLoadedDelegate& handler) {
    Handlers().Remove(handler);
    // Checked after the removal, so the last handler to leave takes the engine subscription with
    // it. The next `Add` sets it up again.
    if (Handlers().Empty()) SceneDirector::OnActiveSceneChanged().Remove(&SceneLoadedReady);
}
Scenes SceneLoader::GetCurrentScene() { return Utils::ToEnum(GetCurrentSceneName(), Scenes::None); }

void SceneLoader::OverrideBannerSettings(std::optional<bool> visible, AdPosition pos, AdSize size) {
    ADS::AdsManager::smallBannerLifecycle().OverrideSettings(visible, pos, size);
}

SceneLoader::Transition SceneLoader::SimulateTransition(const Action& on_screen_obscured, bool show_ads,
                                                        float override_duration) {
    const Action interstitial = [] { ADS::AdsManager::ShowInterstitial(); };
    // With `show_ads` false, the base class gets an empty action in the interstitial's place.
    return SceneLoaderBase::SimulateTransition(on_screen_obscured, show_ads ? interstitial : Action(),
                                               override_duration);
}

SceneLoader::Transition SceneLoader::SwitchToScene(Scenes target_scene, float fade_duration,
                                                   LoadSceneMode scene_load_mode) {
    return SwitchToScene(EnumName(target_scene), fade_duration, scene_load_mode);
}

SceneLoader::Transition SceneLoader::SwitchToScene(Scenes target_scene, TransitionMethod transition_type,
                                                   float fade_duration, LoadSceneMode scene_load_mode) {
    return SwitchToScene(EnumName(target_scene), transition_type, fade_duration, scene_load_mode);
}

}  // namespace navigation
