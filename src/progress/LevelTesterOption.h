#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace progress {

/// Records the result of the current level in the profile, and leads on from it.
class LevelTesterOption final : public engine::Component {
public:
    /// Stars are never taken away, but the medal is that of the latest result that earned one.
    void LevelCompleted(int countStars);
    /// Also unlocks the next level.
    void MarkLevelCompleted();
    static void EarnStar(std::string_view name);
    static void EarnMedal(std::string_view name);

    /// To the map instead when this level was not completed, or is the last.
    void LoadNextLevel() { StartRoutine(WaitForAnimation()); }

private:
    engine::Routine WaitForAnimation() const;

    bool completed = false;
};

}  // namespace progress
