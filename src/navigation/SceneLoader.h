#pragma once

#include "framework/hubs/AdTypes.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "navigation/Scenes.h"

namespace navigation {

/// The game's typed way into the scene loader.
class SceneLoader : public ZUB::SceneManagement::SceneLoaderBase {
public:
    using OnSceneLoadedDelegate = engine::Delegate<Scenes, Scenes>;

    /// With the scene that was left and the new one. A name that `Scenes` lacks is `None`. The loader listens
    /// to the engine's scene changes only while this has handlers.
    struct OnSceneLoaded {
        static void Add(const OnSceneLoadedDelegate& handler);
        static void Remove(const OnSceneLoadedDelegate& handler);
    };
    static Scenes GetCurrentScene();
    /// Overrules the banner's rules for the next scene only.
    static void OverrideBannerSettings(std::optional<bool> visible,
                                       ZUB::AdPosition pos = ZUB::AdPosition::Undefined,
                                       ZUB::AdSize size = {});

    /// Covers the screen, shows an interstitial if one is due, and uncovers it again.
    static Transition SimulateTransition(const engine::Action& on_screen_obscured, bool show_ads = true,
                                         float override_duration = -1);

    using SceneLoaderBase::SwitchToScene;
    static Transition SwitchToScene(Scenes target_scene, float fade_duration = -1,
                                    engine::LoadSceneMode scene_load_mode = engine::LoadSceneMode::Single);
    static Transition SwitchToScene(Scenes target_scene, ZUB::TransitionMethod transition_type,
                                    float fade_duration = -1,
                                    engine::LoadSceneMode scene_load_mode = engine::LoadSceneMode::Single);
};

/// The scenes in which the screen stays awake: none in this game.
class SleeplessSceneOffer final : public ZUB::SceneManagement::SleeplessSceneBaseOffer {
public:
    ZUB::SceneManagement::SceneSet ScenesList() const override { return slepless_scenes; }

private:
    ZUB::SceneManagement::SceneSet slepless_scenes;
};

}  // namespace navigation
