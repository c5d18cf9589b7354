/*
 * Sets up, runs and stops the game for the fuzz targets, which call it once for each input. The
 * constructor fills the game definition and the options, the Write methods put files where those
 * options point, and Start builds an application from both. Frames then drives it, while the log
 * gathers in a list that TakeLogged counts and empties. A promise that does not hold ends the
 * process through Broken.
 */
#include "Launch.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include <fmt/core.h>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "engine/assets/Value.h"
#include "engine/device/Device.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/Scene.h"

namespace fuzz {

namespace fs = std::filesystem;

Launch::Launch(engine::Platform platform) : game(app::DefineGame()) {
    game->beforeFirstScene.clear();
    game->afterFirstScene.clear();
    options.platform = platform;
    options.resourceFolders = app::FindResourceFolders();
    // This folder has to stay first, as WriteResource writes to the front of the list.
    options.resourceFolders.insert(options.resourceFolders.begin(), folder.Path() / "resources");
    app::UseDataFolder(options, folder.Path() / "data");
    // Months count from 0 and years from 1900, so this is noon on 1 June 2026, local time. The -1
    // leaves daylight saving to the library.
    std::tm noon{.tm_hour = 12, .tm_mday = 1, .tm_mon = 5, .tm_year = 126, .tm_isdst = -1};
    options.clock = std::chrono::system_clock::from_time_t(std::mktime(&noon));
    // The callback holds this, so the object must stay where it is for as long as the application
    // may log.
    options.log = [this](engine::LogLevel /*level*/, std::string_view message) {
        if (std::getenv("FUZZ_LOG"))
            std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
        lines.emplace_back(message);
    };
    // The first scene is already in the list, so this only writes an empty file for it, which
    // hides the shipped one.
    AddScene(game->scenes[0].name);
}

// Members go in reverse order, so the application ends while its folder, log and options still
// exist.
Launch::~Launch() = default;

void Launch::WriteResource(std::string_view path, std::string_view content) const {
    // The path must be relative, since joining an absolute one would drop the folder in front of
    // it.
    const fs::path file = options.resourceFolders.front() / path;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

void Launch::AddScene(const std::string& name, std::string_view objects) {
    // Doubled braces print as single ones, so the default objects give {"objects": []}. The
    // objects are not checked, which lets a caller write a broken scene.
    WriteResource("scenes/" + name + ".json", fmt::format(R"({{"objects": {}}})", objects));
    const auto existing = std::ranges::find(game->scenes, name, &engine::SceneEntry::name);
    // Adding a name twice replaces its file but keeps one entry.
    if (existing == game->scenes.end()) game->scenes.push_back({name});
}

void Launch::WriteData(const fs::path& path, std::string_view content) const {
    const fs::path file = options.dataFolder / path;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

void Launch::Start() {
    // The old application must be gone before the next is built. Assigning over it would construct
    // the new one first, with both alive over the same files.
    Stop();
    application = std::make_unique<engine::Application>(game, options);
    application->Launch();
}

void Launch::Stop() { application.reset(); }

void Launch::Frames(int count) {
    constexpr double FrameSeconds = 1.0 / 60;
    for (int i = 0; i < count; ++i) {
        // Needs a Start before it, as there is no application otherwise.
        application->RunFrame(FrameSeconds);
        engine::WebRequest::AwaitNetwork(FrameSeconds);
    }
}

void Launch::LoadAndPlay(const std::string& scene) {
    constexpr int PlayedFrames = 3;
    // Only DataError from loading is an accepted outcome. Other exceptions, and any thrown while
    // the frames below are played, leave this method and count as a crash.
    try {
        (void)engine::SceneDirector::Load(scene);
    } catch (const engine::DataError& failure) {
        const std::string_view message = failure.what();
        if (message.find(".json") == std::string_view::npos)
            Broken(fmt::format("the error names a file: {}", message));
        TakeLogged();
        return;
    }
    Frames(PlayedFrames);
    TakeLogged();
}

int Launch::TakeLogged(std::string_view text) {
    // An empty text is found in every line, so it counts them all. The rest is cleared too, so one
    // stretch of log can answer a single question.
    const auto found =
        std::erase_if(lines, [=](const std::string& line) { return line.find(text) != std::string::npos; });
    lines.clear();
    return static_cast<int>(found);
}

void Broken(std::string_view promise) {
    std::fprintf(stderr, "Broken promise: %.*s\n", static_cast<int>(promise.size()), promise.data());
    std::abort();
}

}  // namespace fuzz
