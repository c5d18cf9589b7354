#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Value.h"

namespace engine {

/// The game's read-only files, by their path below the resource folder, such as "settings/services.json".
class Resources {
public:
    /// Nothing for a missing file, and for a path that leads out of the resource folder.
    static std::optional<std::filesystem::path> Find(std::string_view path);
    static std::optional<std::string> Text(std::string_view path);
    /// Throws `DataError` for a file that is missing or not JSON.
    static Document Load(std::string_view path);
    /// The paths of all files below a folder, sorted.
    static std::vector<std::string> List(std::string_view folder);
};

}  // namespace engine
