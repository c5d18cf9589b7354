#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

/// The device that the game believes it runs on.
enum class Platform { Desktop, Android, IOS, Editor };

/// Everything that one launch takes from the outside.
struct LaunchOptions {
    Platform platform = Platform::Desktop;

    /// Searched in order for each resource.
    std::vector<std::filesystem::path> resourceFolders;
    std::filesystem::path dataFolder;
    std::filesystem::path cacheFolder;

    /// No window, sound card or browser: frames are drawn on request only, and sound is mixed in memory.
    bool headless = true;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;

    std::uint64_t seed = 1;
    /// The date at launch, which then follows the frames; without it, the device's clock.
    std::optional<std::chrono::system_clock::time_point> clock;
    /// The device's language by its English name.
    std::string language = "English";
    /// Environment variables, as far as the game may see them.
    std::map<std::string, std::string, std::less<>> environment;

    /// Replaces the system's certificate authorities.
    std::filesystem::path trustedCertificates;

    /// Takes the log's lines, one at a time, in place of standard error.
    std::function<void(LogLevel, std::string_view)> log;
};

}  // namespace engine
