#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace progress {

/// Each level's best star count, and the way from the older save format into the profile.
struct SaveAndLoadProgress {
    /// Keeps the better of the stored count and this one.
    static void Save(int numberLevel, int value);
    /// -1 for a level that was never finished.
    static int LoadLevel(int numberLevel);

    /// Completes the level before `numLevel`: the older format recorded which levels had been reached.
    static void MarkLevelCompleted(int numLevel);
    static void EarnStar(int numLevel, std::string_view name);
    static void EarnMedal(int numLevel, std::string_view name);

    /// Takes over and deletes the older keys, up to the first that is missing.
    static void SynchronizationWithTheOldVersion();
};

/// Brings older progress into the profile when the map opens.
class LevelsController final : public engine::Component {
public:
    static engine::Ref<LevelsController>& Instance();

    /// Before the icons, which read the profile as they start.
    int Order() const override { return -10; }
    void Awake() override { Instance() = this; }
    void Start() override { SaveAndLoadProgress::SynchronizationWithTheOldVersion(); }
};

}  // namespace progress
