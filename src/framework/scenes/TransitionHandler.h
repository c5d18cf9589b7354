#pragma once

#include <memory>
#include <string>

#include "engine/scene/Scene.h"
#include "framework/scenes/SceneOffers.h"

namespace ZUB::SceneManagement {

/// One scene change, used once. It starts at the frame after it is applied; the setters are for the meantime.
class TransitionHandler : public engine::Tracked, public std::enable_shared_from_this<TransitionHandler> {
public:
    TransitionHandler& FadeOutDuration(float out_fade);
    TransitionHandler& FadeInDuration(float in_fade);
    TransitionHandler& VisibleLoading(bool visible);
    TransitionHandler& FadeColor(engine::Color color);
    TransitionHandler& HandleILoadable(bool handle_all_resources);
    TransitionHandler& AllowScreenObscuredEvent(bool allow);

    /// Ends the running transition, wherever it is, and uncovers the screen at once.
    static void Stop();

    /// Also queues its start.
    bool IsValid();
    /// Starts the loading, once the offers and any ad are through.
    void ContinueLoad();

    std::string target_scene;

protected:
    TransitionHandler(std::string_view scene, float duration);

    virtual void PrepareTransition() = 0;
    virtual engine::Routine LoadAction() = 0;
    void Complete();

    /// Fades in, raises the screen-obscured event, and goes on with `covered`.
    void Cover(std::function<void()> covered);
    void ShowLoading() const;
    OfferReply CheckAllOffers(const std::string& current_scene);
    /// Loads the target, or else the first scene, and completes. Its progress is shown as base + share *
    /// progress.
    engine::Routine LoadTarget(engine::LoadSceneMode mode, float base, float share);

    bool visible_loading_ui = true;
    bool handle_loadables = true;
    /// Before this, the close of an ad continues nothing: the scene must not change in view.
    bool readyToLoad = false;

private:
    static engine::Routine KeepAlive(std::shared_ptr<TransitionHandler> handler);
    void NextFrameInit();

    float fade_out_duration = 0;
    float fade_in_duration = 0;
    bool allow_screen_obscured_event = true;
    engine::Color fade_color = engine::Color::Clear();
    bool need_start_load = false;
    bool loadStarted = false;
    bool completed = false;
    engine::RoutineHandle loadAction;
};

class TransitionHandlerMain final : public TransitionHandler {
public:
    TransitionHandlerMain(std::string_view scene, float duration, engine::LoadSceneMode mode)
        : TransitionHandler(scene, duration), scene_load_mode(mode) {}

private:
    void PrepareTransition() override;
    engine::Routine LoadAction() override;
    void ChangeScene();

    engine::LoadSceneMode scene_load_mode;
};

/// Frees memory first, by unloading the current scene into an empty one.
class TransitionViaEmpty final : public TransitionHandler {
public:
    explicit TransitionViaEmpty(std::string_view scene) : TransitionHandler(scene, -1) {}

private:
    void PrepareTransition() override;
    engine::Routine LoadAction() override;
    void SceneFaded();
    static engine::Routine LoadEmptyScene(engine::Ref<TransitionViaEmpty> self);
};

/// Only fades out and in, with an ad at full cover if there is one to show.
class SimulationTransitionHandler final : public TransitionHandler {
public:
    SimulationTransitionHandler(engine::Action screen_changed, engine::Action show_ads,
                                float override_duration);

private:
    void PrepareTransition() override;
    engine::Routine LoadAction() override;
    void ScreenGotObscured();

    engine::Action screen_changed;
    engine::Action show_ads;
};

}  // namespace ZUB::SceneManagement
