#pragma once

#include <filesystem>
#include <vector>

#include "engine/core/LaunchOptions.h"

namespace CLI {
class App;
}

namespace app {

/// The folders beside the running program. Throws when they are not there.
std::vector<std::filesystem::path> FindResourceFolders();

/// A launch as the environment asks for it: the locale's language, the XDG folders, the BUMPY_ variables.
engine::LaunchOptions OptionsFromEnvironment();

/// Keeps everything that a launch writes in one folder.
void UseDataFolder(engine::LaunchOptions& options, const std::filesystem::path& folder);

/// The options that the game and the playtest tool share. Parsing writes them to `options`.
void AddSharedOptions(CLI::App& commandLine, engine::LaunchOptions& options, const std::string& version);

}  // namespace app
