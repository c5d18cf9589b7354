#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ConcurrentEvent.h"
#include "framework/scenes/Loadables.h"
#include "framework/scenes/TransitionHandler.h"
#include "framework/services/SafeEvent.h"

namespace ZUB {
enum class TransitionMethod;
}

namespace ZUB::SceneManagement {

/// The only way to change scenes: one transition at a time covers the screen, asks the offers, waits for the
/// loadables, loads the scene and uncovers it. A negative duration means the project's.
class SceneLoaderBase {
public:
    using Transition = std::shared_ptr<TransitionHandler>;
    using OfferList = std::vector<std::shared_ptr<ISceneOffer>>;

    static constexpr std::string_view zero_scene = "InitScene";
    static constexpr std::string_view none_scene = "None";
    static constexpr std::string_view transition_simulation = "Simulation-Scene";

    static void StaticAwake();

    // Each returns the transition that is running afterwards: an earlier one, the new one, or null.

    static Transition SwitchToScene(std::string_view target_scene, float fade_duration = -1,
                                    engine::LoadSceneMode scene_load_mode = engine::LoadSceneMode::Single);
    static Transition SwitchToScene(std::string_view target_scene, TransitionMethod transition_type,
                                    float fade_duration = -1,
                                    engine::LoadSceneMode scene_load_mode = engine::LoadSceneMode::Single);
    static Transition SwitchViaEmpty(std::string_view target_scene);
    static Transition SimulateTransition(const engine::Action& on_screen_obscured,
                                         const engine::Action& show_ads, float override_duration = -1);
    static Transition ApplyTransition(const Transition& handler);
    static void SwithToFirstScene();

    static bool IsLoadingLevel() { return GetTransitionHandler() != nullptr; }
    static Transition GetTransitionHandler();
    static std::string GetCurrentSceneName();
    static std::string GetStringCurrentScene() { return GetCurrentSceneName(); }
    static std::string GetTargetSceneName();
    /// Where the transition was going before an offer redirected it; empty otherwise.
    static std::string GetSuspendedSceneName();
    /// The last scene left that was not an offer's.
    static std::string GetPreviousSceneName();
    static bool IsSceneActive(std::string_view scene_name);
    static bool IsSceneLoaded(std::string_view /*scene_name*/) { return false; }
    static const std::string& first_scene();
    static float transition_duration();

    static SafeEvent<>& OnScreenObscured();
    /// Any thread may add and remove its handlers.
    static engine::ConcurrentEvent<float>& OnLoadProgressChange();

    // Offers

    static void SetTargetScene(std::string_view scene);
    static void ContinueLaodSceneAfterOffers();
    static void InitializeSceneOffers();
    static void AddOffer(const std::shared_ptr<ISceneOffer>& offer);
    static void RemoveOffer(const ISceneOffer* offer);

    template <class T>
    static std::shared_ptr<T> FindOffer() {
        return FirstOf<T>(Offers());
    }

    template <class T>
    static void RemoveOffers() {
        while (const auto offer = FindOffer<T>()) RemoveOffer(offer.get());
    }

    // Loadables

    static void AddLoadable(const std::shared_ptr<ILoadable>& loadable);
    static void RemoveLoadable(const ILoadable& loadable);
    static void RemoveLoadable(const std::string& identifier);
    /// Also empties a queue in which everything is done.
    static bool IsResourcesAreWaiting();

    template <class T>
    static std::shared_ptr<T> FindLoadable() {
        return FirstOf<T>(loaddable_list());
    }

    // For the transitions

    static OfferReply CheckAllOffers(const std::string& current_scene, std::string target_scene);
    static bool TrySetPreviousSceneName(const std::string& scene);
    /// Runs every waiting loadable, each once.
    static engine::Routine LoadResourcesAction();
    static void ScreenObscured();
    static void ChangeLoadProgress(float percent);
    static void CompleteTransition();
    /// Anything but an error is logged only with the project's debug switch.
    static void LogMessage(std::string_view msg, bool error = false);
    static std::string Tagged(std::string_view msg) { return fmt::format("SceneLoader ► {}", msg); }

private:
    static OfferList& Offers();
    static OfferReply AskOffers(const std::string& current_scene, const std::string& target_scene);
    static std::vector<std::shared_ptr<ILoadable>>& loaddable_list();

    template <class T, class List>
    static std::shared_ptr<T> FirstOf(const List& list) {
        for (const auto& entry : list) {
            if (auto match = std::dynamic_pointer_cast<T>(entry)) return match;
        }
        return nullptr;
    }
};

}  // namespace ZUB::SceneManagement
