/*
 * Builds a launchable game for each test and drives it frame by frame with simulated input. The
 * constructor prepares the options, a launch turns them into an application, and the waiting and
 * input helpers then advance that application, so they need a launch first. Log messages gather in
 * two lists under one lock, and errors still listed at the end fail the test.
 */
#include "support/GameTest.h"

#include <cmath>
#include <fstream>

#include <fmt/core.h>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "engine/device/Device.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/Canvas.h"

using namespace engine;

GameTest::GameTest() : game(app::DefineGame()) {
    options.resourceFolders = app::FindResourceFolders();
    // The test's own folder must stay first: WriteResource writes to the front entry, and
    // HideShippedResources keeps only that one.
    options.resourceFolders.insert(options.resourceFolders.begin(), folder.Path() / "resources");
    app::UseDataFolder(options, folder.Path() / "data");

    // Months count from 0 and years from 1900, so this is noon on 1 June 2026 in local time; -1
    // lets mktime work out daylight saving.
    std::tm noon{.tm_hour = 12, .tm_mday = 1, .tm_mon = 5, .tm_year = 126, .tm_isdst = -1};
    options.clock = std::chrono::system_clock::from_time_t(std::mktime(&noon));
    options.log = [this](LogLevel level, std::string_view message) {
        const std::scoped_lock lock(logMutex);
        lines.emplace_back(message);
        if (level == LogLevel::Error) errors.emplace_back(message);
    };
}

GameTest::~GameTest() = default;

void GameTest::TearDown() {
    // Quitting first means that errors logged during shutdown are reported too.
    Quit();
    for (const std::string& error : errors) ADD_FAILURE() << "Logged as an error: " << error;
}

void GameTest::Launch() {
    // The old application must be gone before the new one is constructed; assigning over it would
    // let both exist for a moment.
    Quit();
    application = std::make_unique<Application>(game, options);
    Device::SetNetwork(Reachability::LocalNetwork);
    application->Launch();
}

void GameTest::LaunchBare() {
    game->beforeFirstScene.clear();
    game->afterFirstScene.clear();
    AddScene(game->scenes[0].name);
    Launch();
}

void GameTest::LaunchBare(std::string_view objects) {
    game->beforeFirstScene.clear();
    game->afterFirstScene.clear();
    AddScene(game->scenes[0].name, objects);
    Launch();
    Frames();
}

void GameTest::Quit() { application.reset(); }

void GameTest::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        application->RunFrame(frameSeconds);
        WebRequest::AwaitNetwork(frameSeconds);
    }
}

// Rounds to whole frames: at 60 per second, 0.6 becomes 36 frames and 0.005 becomes none.
void GameTest::Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds / frameSeconds))); }

bool GameTest::Until(const std::function<bool()>& condition, double seconds) {
    // The limit is counted in frames, 1800 for 30 seconds. The condition is tested before the
    // first frame and again after the last, so one that already holds runs no frame.
    for (auto left = std::lround(seconds / frameSeconds); !condition(); --left) {
        if (left <= 0) return false;
        Frames();
    }
    return true;
}

void GameTest::TapAt(Vec2 pixel) {
    Input::PressFinger(0, pixel);
    Input::LiftFinger(0);
    Frames(2);
}

void GameTest::Tap(std::string_view name) {
    const Object& object = Find(name);
    const auto* rect = object.Get<UiRect>();
    // The point goes from the object's space to the world and then to pixels. An object without a
    // rectangle is tapped at its origin.
    TapAt((Canvas::ToScreen(object) * object.LocalToWorld()).Point(rect ? rect->Area().Center() : Vec2{0}));
}

void GameTest::Press(KeyCode key) {
    Input::PressKey(key);
    Input::ReleaseKey(key);
    Frames(2);
}

void GameTest::WriteResource(std::string_view path, std::string_view content) const {
    const std::filesystem::path file = options.resourceFolders.front() / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

void GameTest::AddScene(const std::string& name, std::string_view objects) {
    WriteResource("scenes/" + name + ".json", fmt::format(R"({{"objects": {}}})", objects));
    const auto existing = std::ranges::find(game->scenes, name, &SceneEntry::name);
    if (existing == game->scenes.end()) {
        game->scenes.push_back({name});
    } else {
        // Without its maker the entry no longer builds the shipped scene. It keeps its place in
        // the list, so a replaced first scene is still first.
        existing->make = nullptr;
    }
}

void GameTest::HideShippedResources() { options.resourceFolders.resize(1); }

Object& GameTest::Find(std::string_view name) {
    Object* object = SceneDirector::FindByName(name);
    if (!object) throw std::runtime_error(fmt::format("no active object is named \"{}\"", name));
    return *object;
}

int GameTest::Logged(std::string_view text) const {
    const std::scoped_lock lock(logMutex);
    return static_cast<int>(std::ranges::count_if(
        lines, [=](const std::string& line) { return line.find(text) != std::string::npos; }));
}

int GameTest::TakeErrors(std::string_view text) {
    const std::scoped_lock lock(logMutex);
    // Only the error list shrinks; Logged still counts these lines.
    return static_cast<int>(
        std::erase_if(errors, [=](const std::string& line) { return line.find(text) != std::string::npos; }));
}
