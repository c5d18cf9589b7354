#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

#include "engine/core/Application.h"
#include "engine/device/Device.h"

namespace playtest {

/// A line of the script could not be carried out.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The game under test, from launch to launch: it runs the frames and counts the errors.
class Session {
public:
    Session(std::shared_ptr<const engine::GameDefinition> game, engine::LaunchOptions options, int fps);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session();

    /// Quits first if the game is running; the files and the calendar carry over.
    void Launch();
    void SetNetwork(bool on);
    /// Moves the calendar for the next launch; a running game keeps its own.
    void SkipTime(std::chrono::hours time);

    /// Fails when the game has quit, or when it has asked for a sound that it does not have.
    void Frame();
    void Wait(double seconds);
    /// Runs frames until the condition holds, and fails with "timed out waiting for " + `what` otherwise.
    void WaitUntil(const std::function<bool()>& condition, double seconds, const std::string& what);

    /// The game has asked to quit, and runs no more frames.
    bool HasQuit() const { return application->WantsToQuit(); }
    int ExitStatus() const { return application->ExitStatus(); }
    /// Seconds of frames since the tool started.
    double Elapsed() const { return elapsed; }
    int Errors() const { return errors; }

private:
    void Quit();

    std::shared_ptr<const engine::GameDefinition> game;
    engine::LaunchOptions options;
    double frameSeconds;
    double elapsed = 0;
    std::chrono::hours skipped{0};
    engine::Reachability network = engine::Reachability::LocalNetwork;
    std::atomic<int> errors = 0;
    std::mutex missingMutex;
    /// The log line of the first sound that was asked for and not found.
    std::string missingSound;
    std::unique_ptr<engine::Application> application;
};

}  // namespace playtest
