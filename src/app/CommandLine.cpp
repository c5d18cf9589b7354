#include "app/CommandLine.h"

#include <array>
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <unistd.h>

#include "engine/core/Strings.h"

namespace app {
namespace {

namespace fs = std::filesystem;

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

fs::path XdgFolder(const char* variable, const char* belowHome) {
    const fs::path set = Variable(variable);
    return (set.is_absolute() ? set : fs::path(Variable("HOME")) / belowHome) / "bumpy-trucks";
}

std::string LocaleLanguage() {
    constexpr std::array<std::pair<std::string_view, std::string_view>, 29> Languages{{
        {"ar", "Arabic"},     {"be", "Belarusian"}, {"ca", "Catalan"},   {"cs", "Czech"},
        {"da", "Danish"},     {"de", "German"},     {"el", "Greek"},     {"en", "English"},
        {"es", "Spanish"},    {"fi", "Finnish"},    {"fr", "French"},    {"he", "Hebrew"},
        {"hi", "Hindi"},      {"id", "Indonesian"}, {"it", "Italian"},   {"ja", "Japanese"},
        {"ko", "Korean"},     {"nb", "Norwegian"},  {"nl", "Dutch"},     {"pl", "Polish"},
        {"pt", "Portuguese"}, {"ro", "Romanian"},   {"ru", "Russian"},   {"sv", "Swedish"},
        {"th", "Thai"},       {"tr", "Turkish"},    {"uk", "Ukrainian"}, {"vi", "Vietnamese"},
        {"zh", "Chinese"},
    }};
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = Variable(variable);
        if (locale.empty()) continue;
        const std::string code = locale.substr(0, locale.find_first_of("_.@"));
        for (const auto& [known, name] : Languages) {
            if (known == code) return std::string(name);
        }
        break;
    }
    return "English";
}

void SetSize(engine::LaunchOptions& options, const std::string& text) {
    constexpr int Smallest = 160;
    constexpr int Largest = 8192;
    const auto sides = engine::Split(text, 'x');
    const int width = engine::ParseNumber<int>(sides.front()).value_or(0);
    const int height = engine::ParseNumber<int>(sides.back()).value_or(0);
    if (sides.size() != 2 || std::min(width, height) < Smallest || std::max(width, height) > Largest) {
        throw CLI::ValidationError("--size", "\"" + text + "\" is not WxH with sides from 160 to 8192");
    }
    options.width = width;
    options.height = height;
}

}  // namespace

std::vector<fs::path> FindResourceFolders() {
    // Apart from the player's saves, which are in share/bumpy-trucks of the XDG data home: with the prefix
    // ~/.local the two folders would otherwise be one, and removing the game would remove the saves.
    const fs::path share =
        fs::canonical("/proc/self/exe").parent_path().parent_path() / "share/games/bumpy-trucks";
    std::vector<fs::path> folders{share / "resources", share / "baked"};
    for (const fs::path& folder : folders) {
        if (!fs::is_directory(folder))
            throw std::runtime_error("the resource folder is missing: " + folder.string());
    }
    return folders;
}

engine::LaunchOptions OptionsFromEnvironment() {
    engine::LaunchOptions options;
    options.dataFolder = XdgFolder("XDG_DATA_HOME", ".local/share");
    options.cacheFolder = XdgFolder("XDG_CACHE_HOME", ".cache");
    options.language = LocaleLanguage();
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view text = *entry;
        const std::size_t equals = text.find('=');
        if (text.starts_with("BUMPY_"))
            options.environment.emplace(text.substr(0, equals), text.substr(equals + 1));
    }
    return options;
}

void UseDataFolder(engine::LaunchOptions& options, const fs::path& folder) {
    options.dataFolder = folder;
    options.cacheFolder = folder / "cache";
}

void AddSharedOptions(CLI::App& commandLine, engine::LaunchOptions& options, const std::string& version) {
    using engine::Platform;
    const std::map<std::string, Platform> platforms{{"desktop", Platform::Desktop},
                                                    {"android", Platform::Android},
                                                    {"ios", Platform::IOS},
                                                    {"editor", Platform::Editor}};
    commandLine
        .add_option_function<std::string>(
            "--platform",
            [&options, platforms](const std::string& name) { options.platform = platforms.at(name); },
            "The device that the game believes it runs on (default: desktop)")
        ->check(CLI::IsMember(platforms));
    commandLine
        .add_option_function<std::string>(
            "--data-dir", [&options](const std::string& folder) { UseDataFolder(options, folder); },
            "Where progress, settings and the cache are kept")
        ->type_name("DIR");
    commandLine
        .add_option_function<std::string>(
            "--size", [&options](const std::string& size) { SetSize(options, size); },
            "The window's size (default: 1280x720)")
        ->type_name("WxH");
    commandLine.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    commandLine.set_version_flag("--version", version);
}

}  // namespace app
