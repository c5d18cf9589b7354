/*
 * Looks up game files in the resource folders of the running application. The folders are tried in
 * the order the options give, so the first one that holds a path wins, and text and documents both
 * go through that one search. A listing merges the folders instead, and its set sorts the paths
 * and drops duplicates.
 */
#include "engine/assets/Resources.h"

#include <set>

#include "engine/core/Application.h"
#include "engine/device/Files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

bool StaysInside(const fs::path& path) {
    // Compares whole path components: "a/../b" is refused although it would stay inside, while
    // "a..b" passes.
    return path.is_relative() && std::ranges::find(path, fs::path("..")) == path.end();
}

const std::vector<fs::path>& Folders() { return Application::Current().Options().resourceFolders; }

}  // namespace

std::optional<fs::path> Resources::Find(std::string_view path) {
    if (!StaysInside(path)) return std::nullopt;
    for (const fs::path& folder : Folders()) {
        std::error_code ignored;
        if (fs::is_regular_file(folder / path, ignored)) return folder / path;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::Text(std::string_view path) {
    const auto file = Find(path);
    return file ? ReadFile(*file) : std::nullopt;
}

Document Resources::Load(std::string_view path) {
    const auto text = Text(path);
    if (!text) throw DataError(std::string(path) + ": no such resource");
    return Document::Parse(std::string(path), *text);
}

std::vector<std::string> Resources::List(std::string_view folder) {
    if (!StaysInside(folder)) return {};
    std::set<std::string> paths;
    for (const fs::path& root : Folders()) {
        std::error_code missing;
        // A root without this folder sets the error code and yields an end iterator, so it adds
        // nothing.
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, missing)) {
            if (entry.is_regular_file()) paths.insert(entry.path().lexically_relative(root).string());
        }
    }
    return {paths.begin(), paths.end()};
}

}  // namespace engine
