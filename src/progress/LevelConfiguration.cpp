/*
 * Maps between level numbers, names and scenes, and remembers which entry is being played.
 * `LoadByName` finds an entry, `Load` records it in the shared `CurrentLevel` and requests its
 * scene, and `Next` works out the following level from that record.
 */
#include "progress/LevelConfiguration.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/core/Strings.h"
#include "navigation/SceneLoader.h"

namespace progress {
namespace {

// The trailing blank keeps "Levels", the map, from passing as a level.
constexpr std::string_view LevelPrefix = "Level ";

}  // namespace

void LevelConfiguration::Level::Load() const {
    if (navigation::SceneLoader::IsLoadingLevel())
        return engine::Log::Warning("The level is already loading");

    std::string sceneName = name;
    // "Level 7" becomes "Level_7", as the enumerator is spelled; "Levels" has no blank and stays.
    std::ranges::replace(sceneName, ' ', '_');
    const auto scene = engine::ParseEnum<navigation::Scenes>(sceneName);
    if (!scene) throw std::invalid_argument(fmt::format("The level \"{}\" has no scene", name));

    CurrentLevel& current = CurrentLevel::Get();
    // Written before the switch, so the new scene can read it. Going from "Level 3" to "Level 4"
    // leaves "Level 3" in `lastPlayedName`; reloading "Level 4" then puts "Level 4" in both.
    current.lastPlayedName = std::exchange(current.name, name);
    current.arguments = arguments;
    navigation::SceneLoader::SwitchToScene(*scene);
}

std::string LevelConfiguration::NameOf(int index) { return fmt::format("{}{}", LevelPrefix, index); }

std::optional<int> LevelConfiguration::IndexOf(std::string_view name) {
    if (!name.starts_with(LevelPrefix)) return std::nullopt;
    const auto index = engine::ParseNumber<int>(name.substr(LevelPrefix.size()));
    // With 50 levels, "Level 49" gives 49 and "Level 50" gives nothing.
    return index && *index >= 0 && *index < LevelCount ? index : std::nullopt;
}

void LevelConfiguration::LoadByName(std::string_view name) {
    if (const auto index = IndexOf(name)) return At(*index).Load();
    if (name == LevelSelect().name) return LevelSelect().Load();
    engine::Log::Error(fmt::format("There is no level named \"{}\"", name));
}

CurrentLevel& CurrentLevel::Get() { return engine::Service<CurrentLevel>(); }

std::optional<LevelConfiguration::Level> CurrentLevel::Next() const {
    const auto index = LevelConfiguration::IndexOf(name);
    if (!index || *index + 1 == LevelConfiguration::LevelCount) return std::nullopt;
    return LevelConfiguration::At(*index + 1);
}

}  // namespace progress
