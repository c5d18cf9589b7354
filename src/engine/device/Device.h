#pragma once

#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/LaunchOptions.h"

namespace engine {

enum class Reachability { NotReachable, Carrier, LocalNetwork };

struct SystemInfo {
    std::string model;
    std::string operatingSystem;
    /// Dotted, such as "14.4.1".
    std::string systemVersion;
    int processorCount = 0;
    int processorMegahertz = 0;
    int memoryMegabytes = 0;
    int graphicsMegabytes = 0;
};

/// The machine, as the chosen platform profile presents it to the game.
class Device {
public:
    static constexpr int NeverSleep = -1;

    static Platform GetPlatform();
    static bool IsMobile();
    /// By its English name, such as "Russian".
    static const std::string& Language();
    static SystemInfo Info();
    /// `Time::Wall()` in the device's time zone.
    static std::tm LocalTime();

    static const std::filesystem::path& DataFolder();
    static const std::filesystem::path& CacheFolder();

    /// An entry of "settings/services.json", such as "weather_url", unless the environment has it as
    /// BUMPY_WEATHER_URL. Throws `DataError` for an entry that the file lacks.
    static std::string ServiceSetting(std::string_view name);

    static Reachability Network();
    /// Overrides what the machine reports.
    static void SetNetwork(Reachability reachability);

    /// The game is locked to landscape until both kinds are allowed.
    static bool RotatesBothWays();
    static void SetRotatesBothWays(bool allowed);

    /// Idle seconds before the screen may sleep.
    static int SleepTimeout();
    static void SetSleepTimeout(int seconds);

    /// Hands a web or store link to the desktop, with no shell in between. A headless launch only lists it.
    static void OpenUrl(const std::string& url);
    static const std::vector<std::string>& OpenedUrls();
};

}  // namespace engine
