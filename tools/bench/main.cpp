// Measures the game, one scenario a process. tools/bench/run puts the figures in a table.
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "bench/Meter.h"
#include "engine/device/TemporaryFolder.h"
#include "engine/graphics/Window.h"
#include "gameplay/level/PlaygroundController.h"
#include "playtest/Driver.h"
#include "progress/LevelConfiguration.h"
#include "weather/sources/WeatherController.h"

namespace bench {
namespace {

using gameplay::Outcome;
using playtest::Session;
using WeatherPlugin::MeteoConditions;
using WeatherPlugin::WeatherController;

constexpr const char* Truck = "BluePickup";

Outcome RunOutcome() { return gameplay::PlaygroundController::Instance()->GetOutcome(); }

/// Holds the gas at noon, from the end of the countdown until the run or the time is over.
void MeasureDriving(Session& session, int level, MeteoConditions weather, double seconds) {
    constexpr float Noon = 12;
    constexpr double CountdownLimitSeconds = 30;
    session.Frame();
    ReportFirstFrame();

    playtest::StartLevel(session, level, Truck);
    WeatherController::Instance()->SetCurrentConditions(WeatherController::GetConditions(weather, Noon, 0));
    session.WaitUntil([] { return RunOutcome() == Outcome::Driving; }, CountdownLimitSeconds, "the start");
    playtest::Fingers(session).Hold("Gas");

    FrameMeter meter;
    for (const double end = session.Elapsed() + seconds;
         session.Elapsed() < end && RunOutcome() == Outcome::Driving;) {
        session.Frame();
        meter.CountFrame();
    }
    meter.ReportAll();
}

/// Goes through all levels once to fill the caches, and then through 200 more scene changes. A load is taken
/// as the slowest two frames in a row, which make the scene and its textures.
void MeasureLoading(Session& session) {
    constexpr int Levels = progress::LevelConfiguration::LevelCount;
    constexpr int FurtherChanges = 200;

    engine::Service<engine::Window>();
    playtest::StartLevel(session, 0, Truck);
    double slowest = 0;
    double twoFramesAgo = WallMilliseconds();
    double oneFrameAgo = twoFramesAgo;
    engine::Application::Current().OnPhase(engine::Phase::Output, [&] {
        const double now = WallMilliseconds();
        slowest = std::max(slowest, now - std::exchange(twoFramesAgo, std::exchange(oneFrameAgo, now)));
    });

    for (int level = 0; level < Levels; ++level) playtest::StartLevel(session, level, Truck);
    Report("slowest", slowest);
    const double before = Megabytes("VmRSS:");
    for (int change = 0; change < FurtherChanges; ++change)
        playtest::StartLevel(session, change % Levels, Truck);
    Report("growth", Megabytes("VmRSS:") - before);
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) try {
    std::string scenario;
    int level = 0;
    std::string weather = "Clear";
    double seconds = 30;
    CLI::App commandLine("Measures the game: see tools/bench/run", "bench");
    commandLine.add_option("SCENARIO", scenario)
        ->required()
        ->check(CLI::IsMember({"drawn", "undrawn", "loading"}));
    commandLine.add_option("--level", level, "The level to drive (default: 0)");
    commandLine.add_option("--weather", weather, "Such as Thunderstorm (default: Clear)");
    commandLine.add_option("--seconds", seconds, "Of driving (default: 30)");
    CLI11_PARSE(commandLine, argc, argv);
    const auto conditions = engine::ParseEnum<bench::MeteoConditions>(weather);
    if (!conditions) throw std::runtime_error("there is no weather \"" + weather + "\"");

    const engine::TemporaryFolder scratch;
    engine::LaunchOptions options;
    app::UseDataFolder(options, scratch.Path());
    options.resourceFolders = app::FindResourceFolders();
    options.headless = scenario != "drawn";

    // Loading is drawn too, but on the virtual clock and in long steps, to get through the fades.
    const bool loading = scenario == "loading";
    playtest::Session session(app::DefineGame(), options, loading ? 10 : 60);
    session.Launch();
    if (loading) {
        bench::MeasureLoading(session);
    } else {
        bench::MeasureDriving(session, level, *conditions, seconds);
    }
    return session.Errors() == 0 ? 0 : 1;
} catch (const std::exception& failure) {
    std::cerr << "bench: " << failure.what() << '\n';
    return 1;
}
