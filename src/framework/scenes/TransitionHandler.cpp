/*
 * Runs a scene change from its queued start to the fade that uncovers the screen. IsValid queues
 * NextFrameInit, which calls the subclass's PrepareTransition; that covers the screen and sets
 * readyToLoad, directly or through CheckAllOffers. Loading then waits for ContinueLoad, which
 * starts the subclass's LoadAction once, and that ends in Complete. The flags need_start_load,
 * readyToLoad, loadStarted and completed only ever go from false to true, which makes late or
 * repeated calls harmless to the sequence and a handler usable once.
 */
#include "framework/scenes/TransitionHandler.h"

#include "framework/hubs/AdsInterop.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "framework/scenes/ServiceFade.h"
#include "framework/services/CoroutineHandler.h"
#include "framework/services/NextFrameCall.h"

namespace ZUB::SceneManagement {

using namespace engine;
using Loader = SceneLoaderBase;

namespace {

constexpr float FirstProgress = 0.01F;

// Zero is kept as an instant fade; only negative values take the project's duration.
float OrProjectDuration(float seconds) { return seconds < 0 ? Loader::transition_duration() : seconds; }

}  // namespace

TransitionHandler::TransitionHandler(std::string_view scene, float duration) : target_scene(scene) {
    FadeInDuration(duration).FadeOutDuration(duration);
}

TransitionHandler& TransitionHandler::FadeOutDuration(float out_fade) {
    fade_out_duration = OrProjectDuration(out_fade);
    return *this;
}

TransitionHandler& TransitionHandler::FadeInDuration(float in_fade) {
    fade_in_duration = OrProjectDuration(in_fade);
    return *this;
}

TransitionHandler& TransitionHandler::VisibleLoading(bool visible) {
    visible_loading_ui = visible;
    return *this;
}

TransitionHandler& TransitionHandler::FadeColor(Color color) {
    fade_color = color;
    return *this;
}

TransitionHandler& TransitionHandler::HandleILoadable(bool handle_all_resources) {
    handle_loadables = handle_all_resources;
    return *this;
}

TransitionHandler& TransitionHandler::AllowScreenObscuredEvent(bool allow) {
    allow_screen_obscured_event = allow;
    return *this;
}

bool TransitionHandler::IsValid() {
    if (target_scene.empty() || target_scene == Loader::none_scene) {
        Loader::LogMessage("Switch to Null scene is impossible!", true);
        return false;
    }
    if (need_start_load || completed) {
        Loader::LogMessage("The current transition is considered completed and cannot be reused.", true);
        return false;
    }
    // A second call before the next frame passes the checks and queues again; NextFrameInit then
    // ignores the extra start.
    NextFrameCall::Add({this, &TransitionHandler::NextFrameInit});
    return true;
}

void TransitionHandler::NextFrameInit() {
    if (completed || std::exchange(need_start_load, true)) {
        return Loader::LogMessage(
            "The call init the scene transition, was ignored since init already started.");
    }
    // With a zero fade the covered step runs inside this call, so a reference is held until it
    // returns.
    const auto alive = shared_from_this();
    PrepareTransition();
}

void TransitionHandler::Cover(std::function<void()> covered) {
    const auto atFullCover = [this, covered = std::move(covered)] {
        // Complete starts a new fade, which interrupts an unfinished cover and so calls this
        // callback. The flag is already set by then, and the stopped transition goes no further.
        if (completed) return;
        const auto alive = shared_from_this();
        if (allow_screen_obscured_event) Loader::ScreenObscured();
        covered();
    };
    ServiceFade::FadeScreen(1, fade_in_duration, {this, atFullCover}, fade_color);
}

void TransitionHandler::ShowLoading() const {
    if (visible_loading_ui) ServiceFade::ShowLoadingUI();
    Loader::ChangeLoadProgress(FirstProgress);
}

OfferReply TransitionHandler::CheckAllOffers(const std::string& current_scene) {
    // Set before the offers are asked, so a ContinueLoad that arrives while they are handled is
    // accepted. This method does not start the load itself.
    readyToLoad = true;
    if (AdsInterop::IsFullScreenShown()) return OfferReply::Skipped;  // its close continues the transition
    const OfferReply reply = Loader::CheckAllOffers(current_scene, target_scene);
    Loader::TrySetPreviousSceneName(current_scene);
    return reply;
}

void TransitionHandler::ContinueLoad() {
    if (!readyToLoad || completed) return;
    if (std::exchange(loadStarted, true)) {
        return Loader::LogMessage(
            "The call to continue loading the scene, after processing the Scene Offers, was ignored since "
            "the load already started.");
    }
    Loader::LogMessage("Continue transition after check offers");
    const auto self = shared_from_this();
    // The handle is kept so that Stop can end the load.
    loadAction = CoroutineHandler::Start(KeepAlive(self));
}

// The parameter is a copy in the coroutine's frame and owns the handler for as long as LoadAction,
// which works on its members, is running.
Routine TransitionHandler::KeepAlive(std::shared_ptr<TransitionHandler> handler) {
    co_yield handler->LoadAction();
}

Routine TransitionHandler::LoadTarget(LoadSceneMode mode, float base, float share) {
    if (handle_loadables) co_yield Loader::LoadResourcesAction();

    Loader::LogMessage("Load target scene: " + target_scene);
    auto load = SceneDirector::Load(target_scene, mode);
    if (!load) {
        // The name is replaced too, because the wait for the active scene below compares against
        // target_scene.
        target_scene = Loader::first_scene();
        load = SceneDirector::Load(target_scene, mode);
    }
    while (load && !load->isDone) {
        // With base 0.1 and share 1, progress 0.5 shows as 0.6, while 0.95 would give 1.05 and is
        // capped at 1.
        Loader::ChangeLoadProgress(std::min(base + share * load->progress, 1.0F));
        co_yield Wait::NextFrame();
    }
    Loader::ChangeLoadProgress(1);

    // An added scene never becomes the active one by itself.
    const bool added = load && mode == LoadSceneMode::Additive;
    while (!added && !Loader::IsSceneActive(target_scene)) co_yield Wait::NextFrame();
    Complete();
}

void TransitionHandler::Complete() {
    // Must come before FadeScreen, which may call the callback of an unfinished cover.
    completed = true;
    if (visible_loading_ui) ServiceFade::HideLoadingUI();
    ServiceFade::FadeScreen(0, fade_out_duration, {}, fade_color);
    // The loader is told while the fade-out may still be running.
    Loader::CompleteTransition();
}

void TransitionHandler::Stop() {
    // This reference keeps the handler alive when stopping the routine releases the one held by
    // KeepAlive.
    const auto running = Loader::GetTransitionHandler();
    if (!running) return;
    Loader::LogMessage("Stop transition action");
    running->loadAction.Stop();
    running->FadeOutDuration(0).Complete();
}

void TransitionHandlerMain::PrepareTransition() {
    Loader::LogMessage("Prepare default transition");
    Cover([this] { ChangeScene(); });
}

// The reply is not needed here: loading waits for ContinueLoad whatever the offers answer.
void TransitionHandlerMain::ChangeScene() { CheckAllOffers(Loader::GetCurrentSceneName()); }

Routine TransitionHandlerMain::LoadAction() {
    // This is a plain function, so the loading UI appears at the call, before the routine from
    // LoadTarget runs.
    ShowLoading();
    return LoadTarget(scene_load_mode, 0.1F, 1);
}

void TransitionViaEmpty::PrepareTransition() {
    Loader::LogMessage("Prepare transition via empty");
    Cover([this] { SceneFaded(); });
}

void TransitionViaEmpty::SceneFaded() {
    ShowLoading();
    CoroutineHandler::Start(LoadEmptyScene(this));
}

Routine TransitionViaEmpty::LoadEmptyScene(Ref<TransitionViaEmpty> self) {
    // Read before the empty scene exists, since the name is needed afterwards for the unload and
    // the offers.
    const std::string current_scene = Loader::GetCurrentSceneName();
    Loader::LogMessage("Load empty scene");
    SceneDirector::CreateEmpty(std::string(Loader::none_scene));
    const auto unload = SceneDirector::Unload(current_scene);
    while (unload && !unload->isDone) {
        // Unloading fills the first half of the bar, up to 0.5; LoadAction goes on from 0.6.
        Loader::ChangeLoadProgress(unload->progress / 2);
        co_yield Wait::NextFrame();
    }
    // The handler may be gone after the wait, so it is checked first. For an ad the overlay turns
    // clear but stays active, and LoadAction makes it opaque again before the target loads.
    if (self && self->CheckAllOffers(current_scene) == OfferReply::ShowWithAds) ServiceFade::SetAlpha(0);
}

Routine TransitionViaEmpty::LoadAction() {
    ServiceFade::SetAlpha(1);
    return LoadTarget(LoadSceneMode::Single, 0.6F, 0.5F);
}

SimulationTransitionHandler::SimulationTransitionHandler(Action screen_changed, Action show_ads,
                                                         float override_duration)
    : TransitionHandler(Loader::transition_simulation, override_duration),
      screen_changed(std::move(screen_changed)),
      show_ads(std::move(show_ads)) {
    FadeColor(Color::Black()).VisibleLoading(false);
}

void SimulationTransitionHandler::PrepareTransition() {
    Loader::LogMessage("Prepare simulation transition without change scene");
    Cover([this] { ScreenGotObscured(); });
}

void SimulationTransitionHandler::ScreenGotObscured() {
    // Set before show_ads, which may lead to ContinueLoad before it returns. With an ad action
    // nothing here continues the transition; ContinueLoad has to be called from elsewhere.
    readyToLoad = true;
    if (show_ads) {
        show_ads();
    } else {
        ContinueLoad();
    }
}

Routine SimulationTransitionHandler::LoadAction() {
    if (handle_loadables && Loader::IsResourcesAreWaiting()) {
        // The constructor turns the loading UI off, so it appears only if VisibleLoading(true) was
        // called afterwards and resources are waiting.
        if (visible_loading_ui) ServiceFade::ShowLoadingUI();
        co_yield Loader::LoadResourcesAction();
    }
    Complete();
    // Runs after Complete, when the transition is already marked as completed and the fade-out has
    // been requested.
    Utils::Try(Loader::Tagged("On Screen Changed"), screen_changed);
}

}  // namespace ZUB::SceneManagement
