#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>

namespace progress {

/// What is remembered of each level, by its name, in the preferences. Every change is on disk by the next
/// frame. A name that no level bears is accepted, and shows nowhere.
struct LevelProfile {
    /// What the first, second and third star bring.
    struct Award {
        std::string_view star;
        std::string_view medal;
    };

    static constexpr std::string_view MedalProperty = "medal";
    static constexpr std::array<Award, 3> Awards{
        {{"star_1", "bronze"}, {"star_2", "silver"}, {"star_3", "gold"}}};

    static std::span<const Award> AwardsFor(int stars) {
        return std::span(Awards).first(std::clamp<std::ptrdiff_t>(stars, 0, std::ssize(Awards)));
    }

    static bool IsCompleted(std::string_view level);
    static void SetCompleted(std::string_view level, bool completed);

    /// Unless it was set, a level is open when it is the first, is completed, or follows a completed one.
    static bool IsLocked(std::string_view level);
    static void SetLocked(std::string_view level, bool locked);
    static int LastUnlockedIndex();

    static bool GetBool(std::string_view level, std::string_view property);
    static void SetBool(std::string_view level, std::string_view property, bool value);
    static std::string GetString(std::string_view level, std::string_view property);
    static void SetString(std::string_view level, std::string_view property, std::string_view value);

    static void SetRecentlySelected(std::string_view level);
};

}  // namespace progress
