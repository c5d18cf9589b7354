/*
 * Starts scene transitions and holds the state they share: the current handler, the suspended and
 * previous scene names, and the events for the obscured screen and the progress. The ways to
 * switch build a handler and pass it to ApplyTransition, which admits one at a time;
 * CompleteTransition frees the place again. In between, CheckAllOffers puts the offers before the
 * transition and lets the handler continue, either at once or when an ad is closed.
 */
#include "framework/scenes/SceneLoaderBase.h"

#include "framework/hubs/AdsInterop.h"
#include "framework/scenes/ServiceFade.h"
#include "framework/services/AwakeStatic.h"
#include "framework/services/CoroutineHandler.h"
#include "framework/settings/ZUBSettings.h"

namespace ZUB::SceneManagement {

using namespace engine;
using Transition = SceneLoaderBase::Transition;

namespace {

// An empty `transition_handler` means that no transition is stored. The previous scene begins as
// `none_scene`, so its name can be asked for before any switch.
struct LoaderState {
    Transition transition_handler;
    SafeEvent<> screenObscured;
    ConcurrentEvent<float> onLoadProgressChange;
    std::string suspended_scene;
    std::string previous_scene{SceneLoaderBase::none_scene};
};

LoaderState& Loader() { return Service<LoaderState>(); }

std::string Describe(const TransitionHandler& handler) {
    return TypeName(typeid(handler)) + ": " + handler.target_scene;
}

}  // namespace

void SceneLoaderBase::StaticAwake() {
    AwakeStatic::Done("SceneLoaderBase");
    // An offer that is shown with ads leaves the transition paused, and the closing of either kind
    // of ad resumes it.
    AdsInterop::OnInterstitialClosed().Add(&ContinueLaodSceneAfterOffers);
    AdsInterop::OnRewardedClosed().Add(&ContinueLaodSceneAfterOffers);
    // That scene has no camera, so the screen is black meanwhile.
    if (GetCurrentSceneName() == zero_scene)
        CoroutineHandler::Start(Wait::EndOfFrame(), &SwithToFirstScene, false);
}

Transition SceneLoaderBase::SwitchToScene(std::string_view target_scene, float fade_duration,
                                          LoadSceneMode scene_load_mode) {
    return ApplyTransition(
        std::make_shared<TransitionHandlerMain>(target_scene, fade_duration, scene_load_mode));
}

Transition SceneLoaderBase::SwitchToScene(std::string_view target_scene, TransitionMethod transition_type,
                                          float fade_duration, LoadSceneMode scene_load_mode) {
    // Default is replaced by the project's setting first, so a setting of None also leads to a
    // duration of 0. Other methods keep the duration that was passed.
    if (transition_type == TransitionMethod::Default)
        transition_type = ZUBSettings::settings().transition_method;
    return SwitchToScene(target_scene, transition_type == TransitionMethod::None ? 0 : fade_duration,
                         scene_load_mode);
}

Transition SceneLoaderBase::SwitchViaEmpty(std::string_view target_scene) {
    return ApplyTransition(std::make_shared<TransitionViaEmpty>(target_scene));
}

// A simulated transition takes the same single place as a real one, so neither can start during
// the other.
Transition SceneLoaderBase::SimulateTransition(const Action& on_screen_obscured, const Action& show_ads,
                                               float override_duration) {
    return ApplyTransition(
        std::make_shared<SimulationTransitionHandler>(on_screen_obscured, show_ads, override_duration));
}

// Returns the handler that is stored afterwards, not necessarily the one passed in. A refused
// request gets the running transition, and an invalid handler is dropped without a message.
Transition SceneLoaderBase::ApplyTransition(const Transition& handler) {
    if (IsLoadingLevel()) {
        LogMessage("There is still a transition to the scene, so the next transition is impossible!", true);
    } else if (handler->IsValid()) {
        Loader().transition_handler = handler;
        ServiceFade::BlockTouches();  // a second finger in this very frame must not ask for another
        LogMessage("Apply " + Describe(*handler));
    }
    return GetTransitionHandler();
}

void SceneLoaderBase::SwithToFirstScene() { SwitchToScene(first_scene()); }

void SceneLoaderBase::CompleteTransition() {
    // The place is emptied before the message is written, and a second call finds nothing and does
    // nothing.
    if (const Transition done = std::exchange(Loader().transition_handler, {}))
        LogMessage("Complete " + Describe(*done));
}

Transition SceneLoaderBase::GetTransitionHandler() { return Loader().transition_handler; }
std::string SceneLoaderBase::GetCurrentSceneName() { return SceneDirector::Active().Name(); }
std::string SceneLoaderBase::GetSuspendedSceneName() { return Loader().suspended_scene; }
std::string SceneLoaderBase::GetPreviousSceneName() { return Loader().previous_scene; }
const std::string& SceneLoaderBase::first_scene() { return ZUBSettings::settings().first_scene_name; }
float SceneLoaderBase::transition_duration() { return ZUBSettings::settings().transition_duration; }
SafeEvent<>& SceneLoaderBase::OnScreenObscured() { return Loader().screenObscured; }
ConcurrentEvent<float>& SceneLoaderBase::OnLoadProgressChange() { return Loader().onLoadProgressChange; }

// Outside a transition the current scene counts as the target, so callers get a name either way.
std::string SceneLoaderBase::GetTargetSceneName() {
    return IsLoadingLevel() ? GetTransitionHandler()->target_scene : GetCurrentSceneName();
}

// The scene with build index 0 answers to two names, its own and `none_scene`. Case does not
// matter for either.
bool SceneLoaderBase::IsSceneActive(std::string_view scene_name) {
    const Scene& active = SceneDirector::Active();
    return EqualsIgnoringCase(active.Name(), scene_name) ||
           (active.BuildIndex() == 0 && EqualsIgnoringCase(none_scene, scene_name));
}

void SceneLoaderBase::SetTargetScene(std::string_view scene) {
    if (!IsLoadingLevel())
        return LogMessage("You can set the target scene only when switching the scene transition.", true);
    // Changes the running handler itself, so GetTargetSceneName gives the new name from here on.
    GetTransitionHandler()->target_scene = scene;
}

void SceneLoaderBase::ContinueLaodSceneAfterOffers() {
    // Ads may also close while no transition is stored, and then there is nothing to continue.
    if (const Transition handler = GetTransitionHandler()) handler->ContinueLoad();
}

OfferReply SceneLoaderBase::CheckAllOffers(const std::string& current_scene, std::string target_scene) {
    const OfferReply reply = AskOffers(current_scene, target_scene);
    // Set before the handler continues, so that code run by it reads the new value. The target is
    // remembered only when an offer was shown without ads; any other reply clears the name left by
    // an earlier check.
    Loader().suspended_scene = reply == OfferReply::ShownNoAds ? std::move(target_scene) : "";
    // With ads shown, the handlers added in StaticAwake continue the load later. Continuing here
    // as well would load the scene behind the ad.
    if (reply != OfferReply::ShowWithAds) ContinueLaodSceneAfterOffers();
    return reply;
}

// A scene that belongs to an offer is not recorded, and the result is false. The previous scene
// thus stays the one from before the offer.
bool SceneLoaderBase::TrySetPreviousSceneName(const std::string& scene) {
    if (std::ranges::any_of(Offers(), [&](const auto& offer) { return offer->OfferScene() == scene; }))
        return false;
    Loader().previous_scene = scene;
    return true;
}

void SceneLoaderBase::ScreenObscured() {
    LogMessage("Call Screen Obscured event");
    OnScreenObscured().Invoke();
}

void SceneLoaderBase::ChangeLoadProgress(float percent) {
    // Loading routines report from here at each step, so an error in a listener is caught under
    // its own tag rather than passed on to them.
    Utils::Try(Tagged("OnLoadProgressChange Error:"), [=] { OnLoadProgressChange().Invoke(percent); });
}

void SceneLoaderBase::LogMessage(std::string_view msg, bool error) {
    // Errors are written whatever the settings say, other messages only with `scene_loader_debug`
    // on.
    if (error || ZUBSettings::settings().scene_loader_debug)
        Log::Write(error ? LogLevel::Error : LogLevel::Info, Tagged(msg));
}

}  // namespace ZUB::SceneManagement
