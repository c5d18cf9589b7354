/*
 * Builds the game's definition, fills the launch options, and runs frames until the application
 * wants to quit. An exception that escapes is printed to the error stream and gives exit status 1.
 */
#include <iostream>
#include <random>

#include <CLI/CLI.hpp>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "engine/core/Application.h"
#include "engine/graphics/Window.h"

int main(int argc, char** argv) try {
    const auto game = app::DefineGame();
    engine::LaunchOptions options = app::OptionsFromEnvironment();

    CLI::App commandLine(game->productName + ": a truck-driving game for small children", "bumpy-trucks");
    app::AddSharedOptions(commandLine, options, game->productName + " " + game->version);
    // The macro returns from main by itself for a help request or a bad argument, before the
    // application is built.
    CLI11_PARSE(commandLine, argc, argv);

    // Set after parsing, so these three replace whatever the environment or the command line gave.
    options.resourceFolders = app::FindResourceFolders();
    options.headless = false;
    options.seed = std::random_device()();

    engine::Application application(game, options);
    auto& window = engine::Service<engine::Window>();
    application.Launch();
    while (!application.WantsToQuit()) application.RunFrame(window.BeginFrame());
    return application.ExitStatus();
} catch (const std::exception& failure) {
    std::cerr << "bumpy-trucks: " << failure.what() << '\n';
    return 1;
}
