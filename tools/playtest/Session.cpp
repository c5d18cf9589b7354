/*
 * Owns the running game and drives it frame by frame, adding up the time that all waits are
 * measured in. A launch replaces the application but keeps the options, the network setting and
 * the elapsed time. The log callback only records what it hears, and `Frame` turns it into a
 * failure on the script's side. `Launch` has to come before the first frame.
 */
#include "playtest/Session.h"

#include <cstdio>

#include <fmt/core.h>

#include "engine/core/Time.h"
#include "engine/graphics/Window.h"
#include "engine/net/WebRequest.h"

namespace playtest {

using engine::LogLevel;

Session::Session(std::shared_ptr<const engine::GameDefinition> game, engine::LaunchOptions options, int fps)
    : game(std::move(game)), options(std::move(options)), frameSeconds(1.0 / fps) {
    // Holds `this`, so the session must stay at its address. The count is atomic and the text is
    // locked, so lines may arrive from several threads.
    this->options.log = [this](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error) ++errors;
        if (level == LogLevel::Error && message.find("Sound [") != std::string_view::npos &&
            message.find("] not found") != std::string_view::npos) {
            const std::scoped_lock lock(missingMutex);
            if (missingSound.empty()) missingSound = message;
        }
        const char* prefix = level == LogLevel::Error     ? "error: "
                             : level == LogLevel::Warning ? "warning: "
                                                          : "";
        fmt::print(stderr, "{}{}\n", prefix, message);
    };
}

Session::~Session() = default;

void Session::Quit() {
    if (!application) return;
    // Must be read before the application goes, so that the next launch carries on from the game's
    // own date. With no clock set there is nothing to carry over.
    if (options.clock) options.clock = engine::Time::Wall();
    application.reset();
}

void Session::Launch() {
    Quit();
    if (skipped.count() != 0) {
        // The exchange empties the skipped time, so a later launch does not add it again.
        options.clock = options.clock.value_or(std::chrono::system_clock::now()) + std::exchange(skipped, {});
    }
    application = std::make_unique<engine::Application>(game, options);
    // Set before the game launches, so that its first requests already meet the chosen network.
    engine::Device::SetNetwork(network);
    if (!options.headless) engine::Service<engine::Window>();
    application->Launch();
}

void Session::SetNetwork(bool on) {
    network = on ? engine::Reachability::LocalNetwork : engine::Reachability::NotReachable;
    engine::Device::SetNetwork(network);
}

void Session::SkipTime(std::chrono::hours time) { skipped += time; }

void Session::Frame() {
    if (HasQuit()) throw Failure(fmt::format("the game has quit, with status {}", ExitStatus()));
    // Headless frames have a fixed length, whatever they cost to run; with a window the length
    // comes from the window.
    const double seconds = options.headless ? frameSeconds : engine::Service<engine::Window>().BeginFrame();
    application->RunFrame(seconds);
    elapsed += seconds;
    if (ExitStatus() != 0) throw Failure(fmt::format("the game has failed, with status {}", ExitStatus()));
    // The text is not cleared, so every later frame fails as well.
    if (const std::scoped_lock lock(missingMutex); !missingSound.empty())
        throw Failure("a sound is missing: " + missingSound);
    if (options.headless) engine::WebRequest::AwaitNetwork(seconds);
}

// At 50 frames a second, 0.1 seconds ends at 0.09: after four frames 0.08 is still short, and the
// fifth is the last. Zero seconds run no frame.
void Session::Wait(double seconds) {
    // Half a frame of slack keeps rounding from adding one.
    for (const double end = elapsed + seconds - frameSeconds / 2; elapsed < end;) Frame();
}

void Session::WaitUntil(const std::function<bool()>& condition, double seconds, const std::string& what) {
    // The condition is checked before the first frame, so it may hold without any, and once more
    // at the time limit before the wait fails.
    for (const double end = elapsed + seconds; !condition(); Frame()) {
        if (elapsed >= end) throw Failure("timed out waiting for " + what);
    }
}

}  // namespace playtest
