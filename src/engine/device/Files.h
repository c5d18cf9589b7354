#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Nothing when the file is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Makes missing folders and replaces the file in one step: after a crash or on a full disk it holds the old
/// content or the new. Throws `std::system_error`.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view content);

}  // namespace engine
