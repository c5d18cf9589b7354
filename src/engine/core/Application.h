#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/LaunchOptions.h"
#include "engine/core/Service.h"

namespace engine {

struct GameDefinition;

/// The moments of a frame at which the engine's own systems work, in order. Components are called in between.
enum class Phase {
    Input,        ///< this frame's touches and keys are settled
    Events,       ///< the UI hands them out; then pending components `Start`
    Physics,      ///< once per fixed step, after `FixedUpdate`
    Interpolate,  ///< bodies are placed for drawing; then `Update` and routines
    Tweens,
    Animation,  ///< key frames, bones, timelines; then `LateUpdate`
    Layout,     ///< the camera has settled: canvases, particles
    Draw,       ///< then end-of-frame routines and destruction
    Output,     ///< sound and web requests move on
    Shutdown,   ///< once, before anything is destroyed: threads are joined here
};

/// One launch of the game. It owns every object and service, and only files outlive it.
class Application {
public:
    Application(std::shared_ptr<const GameDefinition> game, LaunchOptions options);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    /// Tells the components that the application quits, then destroys everything.
    ~Application();

    /// There is one at a time. Throws when there is none.
    static Application& Current();
    static Application* Running();

    /// Runs the start-up hooks around the load of the first scene. Throws `DataError`.
    void Launch();
    /// One frame, `realSeconds` after the last one.
    void RunFrame(double realSeconds);

    /// For a service to call from its constructor.
    void OnPhase(Phase phase, std::function<void()> work);

    /// From any thread: runs `work` on the main one as the next frame begins.
    void Post(std::function<void()> work);

    /// The application leaves the foreground or returns: a change of focus and of pause.
    void SetInBackground(bool background);
    bool IsInBackground() const { return inBackground; }

    /// Asks whoever runs the frames to end the launch after this one.
    void Quit(int status = 0);
    bool WantsToQuit() const { return wantsToQuit; }
    int ExitStatus() const { return exitStatus; }
    bool IsShuttingDown() const { return shuttingDown; }

    bool OnMainThread() const;
    const GameDefinition& Game() const { return *game; }
    const LaunchOptions& Options() const { return options; }

private:
    friend ServiceTable& detail::RunningServices();
    friend class Log;

    void Run(Phase phase);
    void RunPosted();

    std::shared_ptr<const GameDefinition> game;
    LaunchOptions options;
    ServiceTable services;
    std::array<std::vector<std::unique_ptr<std::function<void()>>>, static_cast<int>(Phase::Shutdown) + 1>
        phases;
    std::mutex logging;
    std::mutex posting;
    std::vector<std::function<void()>> posted;
    std::atomic<bool> hasPosted = false;
    std::thread::id mainThread = std::this_thread::get_id();
    bool inBackground = false;
    bool wantsToQuit = false;
    bool shuttingDown = false;
    int exitStatus = 0;
};

}  // namespace engine
