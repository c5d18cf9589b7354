/*
 * Runs one launch of the game. The constructor publishes the object as the current application,
 * `Launch` loads the first scene between two sets of hooks, and `RunFrame` then moves time,
 * scenes, posted work, phases and component callbacks on in a fixed order. Services find their
 * state through that published pointer, so it is set before the first service is made and cleared
 * after the last is destroyed.
 */
#include "engine/core/Application.h"

#include <stdexcept>

#include "engine/core/GameDefinition.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Routines.h"
#include "engine/scene/SceneList.h"

namespace engine {
namespace {

/// The one mutable global: the way from a static service to the launch that holds its state.
std::atomic<Application*> running = nullptr;  // NOLINT(*-non-const-global-variables)

}  // namespace

ServiceTable& detail::RunningServices() { return Application::Current().services; }

Application::Application(std::shared_ptr<const GameDefinition> game, LaunchOptions options)
    : game(std::move(game)), options(std::move(options)) {
    if (running) throw std::logic_error("an application is already running");
    running = this;
    // Made first, so that they outlive every other service.
    Service<Lifecycle>();
    Service<Routines>();
    Service<SceneList>();
}

Application::~Application() {
    Service<Lifecycle>().Broadcast([](Component& component) { component.OnApplicationQuit(); });
    // Set after the quit callbacks, which therefore still see `IsShuttingDown()` as false, and
    // before the shutdown phase, which sees it as true.
    shuttingDown = true;
    Run(Phase::Shutdown);
    Service<SceneList>().DestroyEverything();
    Service<Routines>().Clear();
    Service<Lifecycle>().EndFrame();
    services.Clear();
    running = nullptr;
}

Application* Application::Running() { return running; }

Application& Application::Current() {
    Application* application = running;
    if (!application) throw std::logic_error("no application is running");
    return *application;
}

void Application::Launch() {
    for (const auto& hook : game->beforeFirstScene) Guarded(hook);
    // A game without scenes ends here, as `at(0)` throws `std::out_of_range`.
    SceneDirector::Load(game->scenes.at(0).name);
    Service<SceneList>().ApplyChanges();
    for (const auto& hook : game->afterFirstScene) Guarded(hook);
}

void Application::RunFrame(double realSeconds) {
    auto& lifecycle = Service<Lifecycle>();
    auto& routines = Service<Routines>();

    Time::Advance(realSeconds);
    Service<SceneList>().ApplyChanges();
    if (hasPosted) RunPosted();
    Run(Phase::Input);
    Run(Phase::Events);
    // May run several times in a frame or not at all. Each step is completed, routines included,
    // before the next is taken.
    while (Time::TakeFixedStep()) {
        lifecycle.FixedUpdate();
        Run(Phase::Physics);
        routines.AfterFixedStep();
    }
    Run(Phase::Interpolate);
    lifecycle.Update();
    routines.AfterUpdate();
    Run(Phase::Tweens);
    Run(Phase::Animation);
    lifecycle.LateUpdate();
    Run(Phase::Layout);
    Run(Phase::Draw);
    routines.AtEndOfFrame();
    lifecycle.EndFrame();
    Run(Phase::Output);
}

void Application::OnPhase(Phase phase, std::function<void()> work) {
    // Held by pointer, so that work which registers more work is not itself moved when the vector
    // grows.
    phases.at(static_cast<std::size_t>(phase))
        .push_back(std::make_unique<std::function<void()>>(std::move(work)));
}

void Application::Run(Phase phase) {
    const auto& work = phases.at(static_cast<std::size_t>(phase));
    // The size is read anew each time, so work added during the phase still runs in this pass.
    for (std::size_t i = 0; i < work.size(); ++i) Guarded(*work[i]);  // the list may grow meanwhile
}

void Application::Post(std::function<void()> work) {
    const std::scoped_lock lock(posting);
    posted.push_back(std::move(work));
    hasPosted = true;
}

void Application::RunPosted() {
    std::unique_lock lock(posting);
    // Takes the batch and resets the flag under one lock, so no post is lost between the two. The
    // lock is released before the work runs: work that posts again would otherwise deadlock, and
    // what it posts waits for the next frame.
    const auto batch = std::exchange(posted, {});
    hasPosted = false;
    lock.unlock();
    for (const auto& work : batch) Guarded(work);
}

void Application::SetInBackground(bool background) {
    if (background == inBackground) return;
    inBackground = background;
    if (background) Input::CancelAll();
    auto& lifecycle = Service<Lifecycle>();
    lifecycle.Broadcast([=](Component& component) { component.OnApplicationFocus(!background); });
    lifecycle.Broadcast([=](Component& component) { component.OnApplicationPause(background); });
}

void Application::Quit(int status) {
    wantsToQuit = true;
    // The highest status wins: `Quit(2)` followed by `Quit(0)` still exits with 2.
    exitStatus = std::max(exitStatus, status);
}

// The main thread is the one that constructed the application.
bool Application::OnMainThread() const { return std::this_thread::get_id() == mainThread; }

}  // namespace engine
