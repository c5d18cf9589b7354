/*
 * Lets the player step through the quality levels and stores the choice. targetLevel is the choice
 * on display: SetLevel clamps, draws and saves it, while the graphics keep their level until
 * OnDisable hands it to Quality.
 */
#include "framework/ui/QualitySettingsMenu.h"

#include "engine/device/Preferences.h"
#include "engine/graphics/Screen.h"
#include "framework/localization/LocalizationManager.h"

namespace ZUB {

using namespace engine;

namespace {

int HighestLevel() { return static_cast<int>(Quality::Names().size()) - 1; }

}  // namespace

void QualitySettingsMenu::ApplyStoredLevel() {
    const int stored = Preferences::GetInt(settingLevelPref, -1);
    // With nothing stored the -1 fails this test, as does a level past the end of the present
    // list, and the quality stays as it is.
    if (stored >= 0 && stored <= HighestLevel()) Quality::SetLevel(stored);
}

void QualitySettingsMenu::Describe(Fields& fields) {
    fields.Required("levelName", levelName);
    fields.Required("fillProgress", fillProgress);
    fields.Required("increaseLevel", increaseLevel);
    fields.Required("decreaseLevel", decreaseLevel);
}

void QualitySettingsMenu::Awake() {
    // OnEnable reads Quality::Level and saves it, so the stored level must be in force by then or
    // it would be overwritten.
    ApplyStoredLevel();
    increaseLevel->OnClick({this, &QualitySettingsMenu::IncreaseLevel});
    decreaseLevel->OnClick({this, &QualitySettingsMenu::DecreseLevel});
    // Setting the same level again redraws its name in the new language.
    LocalizationManager::OnLanguageLoaded().Add(
        {this, [this](Languages::Language) { SetLevel(targetLevel); }});
}

void QualitySettingsMenu::OnEnable() { SetLevel(Quality::Level()); }
void QualitySettingsMenu::OnDisable() { Quality::SetLevel(targetLevel); }

void QualitySettingsMenu::SetLevel(int level) {
    targetLevel = std::clamp(level, 0, HighestLevel());
    // With six levels, level 2 puts the right anchor at 2 / 5 = 0.4.
    fillProgress->SetAnchors(fillProgress->AnchorMin(),
                             {static_cast<float>(targetLevel) / static_cast<float>(HighestLevel()), 1});
    levelName->text = GetLevelName(targetLevel);
    Preferences::SetInt(settingLevelPref, targetLevel);
}

std::string QualitySettingsMenu::GetLevelName(int level) {
    const std::string_view name = Quality::Names()[level];
    return LocalizationManager::GetString(name, name);
}

}  // namespace ZUB
