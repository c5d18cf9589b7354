/*
 * Records the result of the level being played and then moves on. `LevelCompleted` writes to the
 * profile under the current level's name; `WaitForAnimation` loads the next level if completion
 * was marked on this component, and otherwise the map.
 */
#include "progress/LevelTesterOption.h"

#include "progress/LevelConfiguration.h"
#include "progress/LevelProfile.h"

namespace progress {

void LevelTesterOption::LevelCompleted(int countStars) {
    MarkLevelCompleted();
    // Two stars set both star flags, but the single medal property is overwritten on the way and
    // ends as silver.
    for (const auto& award : LevelProfile::AwardsFor(countStars)) {
        EarnStar(award.star);
        EarnMedal(award.medal);
    }
}

void LevelTesterOption::MarkLevelCompleted() {
    const CurrentLevel& current = CurrentLevel::Get();
    LevelProfile::SetCompleted(current.name, true);
    if (const auto next = current.Next()) LevelProfile::SetLocked(next->name, false);
    completed = true;
}

void LevelTesterOption::EarnStar(std::string_view name) {
    LevelProfile::SetBool(CurrentLevel::Get().name, name, true);
}

void LevelTesterOption::EarnMedal(std::string_view name) {
    LevelProfile::SetString(CurrentLevel::Get().name, LevelProfile::MedalProperty, name);
}

engine::Routine LevelTesterOption::WaitForAnimation() const {
    co_yield engine::Wait::NextFrame();
    // The last level has no next one, so the map follows it even when it was completed.
    const auto next = CurrentLevel::Get().Next();
    (completed && next ? *next : LevelConfiguration::LevelSelect()).Load();
}

}  // namespace progress
