/*
 * Keeps the best star count of a level as an integer preference under the level's name, and turns
 * the older "Btn" keys into profile entries. SynchronizationWithTheOldVersion drives the profile
 * writers for each older key and then deletes it. A second run therefore finds no Btn0 and stops
 * at once.
 */
#include "progress/SaveAndLoadProgress.h"

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/device/Preferences.h"
#include "framework/services/NextFrameCall.h"
#include "progress/LevelConfiguration.h"
#include "progress/LevelProfile.h"

namespace progress {
namespace {

using engine::Preferences;

constexpr int OldLevelCount = 30;

std::string LoggedName(int numLevel) {
    std::string name = LevelConfiguration::NameOf(numLevel);
    engine::Log::Info(name);
    return name;
}

}  // namespace

void SaveAndLoadProgress::Save(int numberLevel, int value) {
    const std::string key = LevelConfiguration::NameOf(numberLevel);
    // A missing key goes straight to the write, so a first result of 0 is stored as well. With 2
    // stored, saving 1 or 2 ends here and saving 3 replaces it.
    if (Preferences::Has(key) && Preferences::GetInt(key) >= value) return;
    Preferences::SetInt(key, value);
    ZUB::NextFrameCall::SavePrefs();
}

int SaveAndLoadProgress::LoadLevel(int numberLevel) {
    return Preferences::GetInt(LevelConfiguration::NameOf(numberLevel), -1);
}

void SaveAndLoadProgress::MarkLevelCompleted(int numLevel) {
    LevelProfile::SetCompleted(LevelConfiguration::NameOf(numLevel - 1), true);
}

void SaveAndLoadProgress::EarnStar(int numLevel, std::string_view name) {
    LevelProfile::SetBool(LoggedName(numLevel), name, true);
}

void SaveAndLoadProgress::EarnMedal(int numLevel, std::string_view name) {
    LevelProfile::SetString(LoggedName(numLevel), LevelProfile::MedalProperty, name);
}

void SaveAndLoadProgress::SynchronizationWithTheOldVersion() {
    for (int level = 0; level < OldLevelCount; ++level) {
        const std::string key = "Btn" + std::to_string(level);
        if (!Preferences::Has(key)) return;
        const int stars = Preferences::GetInt(key);
        if (stars >= 0) MarkLevelCompleted(level);
        for (const auto& award : LevelProfile::AwardsFor(stars)) {
            EarnStar(level, award.star);
            // The awards of one level share a single medal property, so the last medal in the list
            // stays, while the stars are kept under their own names.
            EarnMedal(level, award.medal);
        }
        // Comes after the awards, so the key outlasts a conversion that did not finish.
        Preferences::Delete(key);
    }
}

engine::Ref<LevelsController>& LevelsController::Instance() {
    return engine::Service<engine::Ref<LevelsController>>();
}

}  // namespace progress
