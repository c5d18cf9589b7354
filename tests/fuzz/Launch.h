#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameDefinition.h"
#include "engine/device/TemporaryFolder.h"

namespace fuzz {

/// The game without its start-up hooks, headless on the virtual clock, in a fresh folder that holds its data,
/// its cache and resources that stand before the shipped ones. The log is kept to look at.
class Launch {
public:
    explicit Launch(engine::Platform platform = engine::Platform::Desktop);
    Launch(const Launch&) = delete;
    Launch& operator=(const Launch&) = delete;
    ~Launch();

    /// Before `Start`: a resource, and a scene of the build made of these objects.
    void WriteResource(std::string_view path, std::string_view content) const;
    void AddScene(const std::string& name, std::string_view objects = "[]");
    /// A file of the data folder.
    void WriteData(const std::filesystem::path& path, std::string_view content) const;

    /// Launches into an empty first scene. A second call launches again over the same files.
    void Start();
    void Stop();
    void Frames(int count);
    /// Loads a scene of the build and plays a few frames of it. Broken game data ends the launch, with a
    /// message that must name the file.
    void LoadAndPlay(const std::string& scene);

    const std::filesystem::path& Data() const { return options.dataFolder; }
    /// How many lines of the log since the last call contain the text (any, for an empty text); then forgets
    /// them.
    int TakeLogged(std::string_view text = {});

    std::shared_ptr<engine::GameDefinition> game;
    engine::LaunchOptions options;

private:
    engine::TemporaryFolder folder;
    std::vector<std::string> lines;
    std::unique_ptr<engine::Application> application;
};

/// Ends the run with a message that libFuzzer reports as a crash: the game broke a promise for this input.
[[noreturn]] void Broken(std::string_view promise);
inline void Expect(bool kept, std::string_view promise) {
    if (!kept) Broken(promise);
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
