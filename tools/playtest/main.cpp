/*
 * Runs a playtest script against the game from the command line. Launch options are layered: the
 * environment first, then fixed defaults for a repeatable run, then the command line, which wins.
 * The session is launched with the result, reads the script from a file or standard input, and
 * supplies the exit status. Exceptions that reach the end of main are printed and give status 1.
 */
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>

#include <CLI/CLI.hpp>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "engine/device/TemporaryFolder.h"
#include "playtest/Commands.h"

namespace {

std::chrono::system_clock::time_point ParseClock(const std::string& text) {
    std::tm local{};
    std::istringstream stream(text);
    stream >> std::get_time(&local, "%Y-%m-%dT%H:%M");
    // get_time accepts shorter numbers and leaves trailing text unread, so the length is checked
    // as well: "2026-6-1T12:00" has 14 characters instead of 16 and is refused.
    if (stream.fail() || text.size() != std::string_view("2026-06-01T12:00").size()) {
        throw CLI::ValidationError("--clock", "\"" + text + "\" is not a time such as 2026-06-01T12:00");
    }
    // A negative value makes mktime work out whether daylight saving applies on that date; the
    // zero from the initialiser would claim that it does not.
    local.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

}  // namespace

int main(int argc, char** argv) try {
    constexpr int SlowestFps = 10;
    constexpr int FastestFps = 1000;

    const auto game = app::DefineGame();
    // Declared before the session, so it is destroyed after it and the folder object outlives the
    // game that uses it.
    const engine::TemporaryFolder scratch;
    engine::LaunchOptions options = app::OptionsFromEnvironment();
    app::UseDataFolder(options, scratch.Path());
    // A script gives the same run whatever the machine's locale and time of day.
    options.language = "English";
    options.clock = ParseClock("2026-06-01T12:00");

    std::string scriptFile;
    int fps = 60;
    bool window = false;
    CLI::App commandLine("Runs " + game->productName + " from a script: see docs/playtest.md", "playtest");
    app::AddSharedOptions(commandLine, options, game->productName + " " + game->version);
    commandLine.add_option("SCRIPT", scriptFile, "The script; - reads standard input")->required();
    commandLine.add_option("--seed", options.seed, "The seed of all random numbers (default: 1)");
    // A bad time throws a CLI11 validation error during parsing, which CLI11_PARSE turns into a
    // usage message and exit code.
    commandLine.add_option_function<std::string>(
        "--clock", [&options](const std::string& text) { options.clock = ParseClock(text); },
        "The local time at launch (default: 2026-06-01T12:00)");
    commandLine.add_option("--language", options.language, "The device's language (default: English)");
    commandLine.add_option("--fps", fps, "Frames a second without a window (default: 60)")
        ->check(CLI::Range(SlowestFps, FastestFps));
    commandLine.add_flag("--window", window, "A real window, in real time");
    CLI11_PARSE(commandLine, argc, argv);

    std::ifstream file;
    if (scriptFile != "-") {
        file.open(scriptFile);
        // On some platforms opening a directory as a stream succeeds, so the open check alone
        // would let one through as a script.
        if (!file || std::filesystem::is_directory(scriptFile))
            throw playtest::Failure("cannot read the script " + scriptFile);
    }
    options.resourceFolders = app::FindResourceFolders();
    options.headless = !window;

    playtest::Session session(game, options, fps);
    session.Launch();
    playtest::RunScript(session, scriptFile == "-" ? std::cin : file);
    return session.ExitStatus();
} catch (const std::exception& failure) {
    std::cerr << "playtest: " << failure.what() << '\n';
    return 1;
}
