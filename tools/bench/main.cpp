// Measures the game, one scenario a process. tools/bench/run puts the figures in a table.
#include <ctime>
#include <iostream>
#include <numeric>
#include <optional>

#include <CLI/CLI.hpp>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "bench/Meter.h"
#include "engine/core/Tallies.h"
#include "engine/device/TemporaryFolder.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Window.h"
#include "gameplay/level/PlaygroundController.h"
#include "navigation/SceneLoader.h"
#include "playtest/Driver.h"
#include "playtest/State.h"
#include "progress/LevelConfiguration.h"
#include "weather/sources/WeatherController.h"

namespace bench {
namespace {

using gameplay::Outcome;
using navigation::SceneLoader;
using navigation::Scenes;
using playtest::Session;
using WeatherPlugin::MeteoConditions;
using WeatherPlugin::WeatherController;

constexpr const char* Truck = "BluePickup";
constexpr double LoadLimitSeconds = 90;

/// The main thread's time from the end of the layout to the end of the drawing, which is what building the
/// frame and handing it to the GL driver costs; the driver rasterises it on threads of its own. Made once the
/// scene is up, so that the layout work of its canvases and particles comes before it.
class DrawMeter {
public:
    DrawMeter() {
        engine::Application& application = engine::Application::Current();
        application.OnPhase(engine::Phase::Layout,
                            [split = split] { split->begin = ThreadCpuMilliseconds(); });
        application.OnPhase(engine::Phase::Draw, [split = split] {
            split->total += ThreadCpuMilliseconds() - split->begin;
            ++split->frames;
            const auto& filled = engine::Service<engine::FilledPixels>();
            split->filled.plain += filled.plain;
            split->filled.textured += filled.textured;
            split->filled.blended += filled.blended;
            split->filled.filtered += filled.filtered;
            split->filled.calls += filled.calls;
            split->filled.triangles += filled.triangles;
        });
    }

    /// With the pixels filled and the draw calls of a frame, on average; the pixels per pixel of the screen.
    void ReportAll() const {
        const double frames = std::max(split->frames, 1);
        Report("cpu_draw", split->total / frames);
        const double screen = engine::Screen::Width() * engine::Screen::Height();
        Report("filled_plain", split->filled.plain / screen / frames);
        Report("filled_textured", split->filled.textured / screen / frames);
        Report("filled_blended", split->filled.blended / screen / frames);
        Report("filled_filtered", split->filled.filtered / screen / frames);
        Report("calls", split->filled.calls / frames);
        Report("triangles", split->filled.triangles / frames);
    }

private:
    struct Split {
        double begin = 0;
        double total = 0;
        int frames = 0;
        /// Summed over the frames; the counts can pass what an int holds.
        struct {
            double plain = 0, textured = 0, blended = 0, filtered = 0, calls = 0, triangles = 0;
        } filled;
    };
    /// Shared with the application, which keeps the callbacks to its end.
    std::shared_ptr<Split> split = std::make_shared<Split>();
};

/// Memory as ReportMemory splits it, and of that what the engine keeps of pictures and sounds.
void ReportAllMemory() {
    constexpr double Megabyte = 1 << 20;
    ReportMemory();
    const auto& held = engine::Service<engine::HeldMemory>();
    Report("textures", static_cast<double>(held.textures) / Megabyte);
    Report("sounds", static_cast<double>(held.sounds) / Megabyte);
    Report("sound_context", static_cast<double>(held.soundContext) / Megabyte);
    Report("sound_context_released", static_cast<double>(held.soundContextReleased) / Megabyte);
}

/// Noon on a summer's day, local time: the main menu's sky and light follow the clock, and no figure should
/// depend on the hour at which the bench runs.
std::chrono::system_clock::time_point SummerNoon() {
    std::tm local{};
    local.tm_year = 2026 - 1900;
    local.tm_mon = 5;
    local.tm_mday = 1;
    local.tm_hour = 12;
    local.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

Outcome RunOutcome() { return gameplay::PlaygroundController::Instance()->GetOutcome(); }

/// Lets the finish table play out after the truck has crossed the line, while the child waits for the stars:
/// the music and the sounds of the finish, its firework and its table all begin in these frames.
void SettleFinish(Session& session, LongestFrame& finish) {
    constexpr double SettleLimitSeconds = 30;
    finish.Hold();
    const gameplay::PlaygroundController& level = *gameplay::PlaygroundController::Instance();
    for (const double end = session.Elapsed() + SettleLimitSeconds; !level.IsSettled();) {
        if (session.Elapsed() >= end) throw std::runtime_error("the finish table did not settle");
        session.Frame();
        finish.CountFrame();
    }
    Report("finish_longest", finish.Milliseconds());
}

/// Its own function, so that a profiler can be told to count it alone.
[[gnu::noinline]] void DriveCarefully(Session& session, double seconds) {
    // The approach to the finish line, and from it until the finish table has settled.
    constexpr double BeforeTheLineMilliseconds = 500;
    playtest::Fingers fingers(session);
    playtest::CarefulDriver driver(fingers);
    // Its clock is read by a call into the system, twice a frame, which would be a few per cent of a frame
    // that is not drawn.
    std::optional<DrawMeter> drawing;
    if (!engine::Application::Current().Options().headless) drawing.emplace();
    FrameMeter meter;
    LongestFrame finish(BeforeTheLineMilliseconds);
    const double start = session.Elapsed();
    while (session.Elapsed() < start + seconds && RunOutcome() == Outcome::Driving) {
        driver.Steer();
        session.Frame();
        meter.CountFrame();
        finish.CountFrame();
    }
    const double driven = session.Elapsed() - start;
    meter.ReportAll();
    if (drawing) drawing->ReportAll();
    // Before the memory is looked at, which takes a few frames' time.
    if (RunOutcome() == Outcome::Finished) {
        fingers.ReleaseAll();
        SettleFinish(session, finish);
    }
    ReportAllMemory();
    Report("driven", driven);
}

/// Drives as a careful player does, at noon, from the end of the countdown until the run or the time is over.
/// Holding the gas alone is no yardstick: the truck then stalls at the first steep hill or pile of props of
/// one level and not of another, and pushing against them costs more a frame than driving on.
void MeasureDriving(Session& session, int level, MeteoConditions weather, double seconds) {
    constexpr float Noon = 12;
    constexpr double CountdownLimitSeconds = 30;
    session.Frame();
    ReportFirstFrame();

    playtest::StartLevel(session, level, Truck);
    WeatherController::Instance()->SetCurrentConditions(WeatherController::GetConditions(weather, Noon, 0));
    session.WaitUntil([] { return RunOutcome() == Outcome::Driving; }, CountdownLimitSeconds, "the start");
    DriveCarefully(session, seconds);
}

/// The main menu as it first greets a player, who looks at it and touches nothing.
void MeasureMenu(Session& session, double seconds) {
    session.WaitUntil(
        [] { return playtest::IsUncovered() && SceneLoader::GetCurrentScene() == Scenes::MainMenu; },
        LoadLimitSeconds, "the main menu");
    const DrawMeter drawing;
    FrameMeter meter;
    for (const double end = session.Elapsed() + seconds; session.Elapsed() < end;) {
        session.Frame();
        meter.CountFrame();
    }
    meter.ReportAll();
    drawing.ReportAll();
    ReportAllMemory();
}

void ReturnToMap(Session& session) {
    progress::LevelConfiguration::LevelSelect().Load();
    session.WaitUntil(
        [] { return playtest::IsUncovered() && SceneLoader::GetCurrentScene() == Scenes::Levels; },
        LoadLimitSeconds, "the map");
}

/// Goes from the map to each level and back once to fill the caches, and then through 200 more scene changes
/// of the same kind. A load is taken as the slowest two frames in a row, which make the scene and its
/// textures.
///
/// Resident memory differs by a few megabytes from one scene to the next, and from one frame to the next as
/// freed blocks go back to the system or not, so one reading before and one after tell nothing. It is read
/// once a scene is uncovered, and the growth is twice the mean of the last half of the readings less that of
/// the first half: each half visits every level once, and a steady leak adds as much over each half.
void MeasureLoading(Session& session) {
    constexpr int Levels = progress::LevelConfiguration::LevelCount;
    constexpr int FurtherChanges = 200;

    playtest::StartLevel(session, 0, Truck);
    ReturnToMap(session);
    double slowest = 0;
    double twoFramesAgo = WallMilliseconds();
    double oneFrameAgo = twoFramesAgo;
    engine::Application::Current().OnPhase(engine::Phase::Output, [&] {
        const double now = WallMilliseconds();
        slowest = std::max(slowest, now - std::exchange(twoFramesAgo, std::exchange(oneFrameAgo, now)));
    });

    for (int level = 0; level < Levels; ++level) {
        playtest::StartLevel(session, level, Truck);
        ReturnToMap(session);
    }
    Report("slowest", slowest);

    std::vector<double> readings;
    for (int change = 0; change < FurtherChanges; ++change) {
        if (change % 2 == 0) {
            playtest::StartLevel(session, change / 2 % Levels, Truck);
        } else {
            ReturnToMap(session);
        }
        readings.push_back(Megabytes("VmRSS:"));
    }
    const auto half = readings.begin() + FurtherChanges / 2;
    const double first = std::accumulate(readings.begin(), half, 0.0);
    const double last = std::accumulate(half, readings.end(), 0.0);
    constexpr double ReadingsInHalf = FurtherChanges / 2.0;
    Report("growth", 2 * (last - first) / ReadingsInHalf);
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
        ->check(CLI::IsMember({"drawn", "undrawn", "menu", "loading"}));
    commandLine.add_option("--level", level, "The level to drive (default: 0)");
    commandLine.add_option("--weather", weather, "Such as Thunderstorm (default: Clear)");
    commandLine.add_option("--seconds", seconds, "Of driving, or of the menu (default: 30)");
    CLI11_PARSE(commandLine, argc, argv);
    const auto conditions = engine::ParseEnum<bench::MeteoConditions>(weather);
    if (!conditions) throw std::runtime_error("there is no weather \"" + weather + "\"");

    const engine::TemporaryFolder scratch;
    engine::LaunchOptions options;
    app::UseDataFolder(options, scratch.Path());
    options.resourceFolders = app::FindResourceFolders();
    options.headless = scenario == "undrawn";
    options.clock = bench::SummerNoon();

    playtest::Session session(app::DefineGame(), options, 60);
    session.Launch();
    if (scenario == "loading") {
        bench::MeasureLoading(session);
    } else if (scenario == "menu") {
        bench::MeasureMenu(session, seconds);
    } else {
        bench::MeasureDriving(session, level, *conditions, seconds);
    }
    return session.Errors() == 0 ? 0 : 1;
} catch (const std::exception& failure) {
    std::cerr << "bench: " << failure.what() << '\n';
    return 1;
}
