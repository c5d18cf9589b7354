#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace progress {

/// The list of levels, in the order of play.
struct LevelConfiguration {
    /// An entry: a level, or the map. Its scene is its name with underscores for blanks.
    struct Level {
        /// Makes it the current entry and switches to its scene, unless a scene change is under way.
        /// Throws `std::invalid_argument`, and changes nothing, when no scene bears its name.
        void Load() const;

        std::string name;
        /// A level's number, as text.
        std::string arguments;
    };

    static constexpr int LevelCount = 50;

    /// "Level 7". Any number gives a name, though no level may bear it.
    static std::string NameOf(int index);
    /// Nothing for a name that no level bears.
    static std::optional<int> IndexOf(std::string_view name);

    static Level At(int index) { return {NameOf(index), std::to_string(index)}; }
    static Level LevelSelect() { return {"Levels", ""}; }

    /// A name that no entry bears is logged as an error.
    static void LoadByName(std::string_view name);
};

/// Which entry is being played. The names are empty until there is one.
struct CurrentLevel {
    static CurrentLevel& Get();

    /// Nothing after the last level, and outside a level.
    std::optional<LevelConfiguration::Level> Next() const;

    std::string name;
    std::string arguments;
    std::string lastPlayedName;
};

}  // namespace progress
