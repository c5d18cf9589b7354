#pragma once

#include "framework/ui/Clicks.h"

namespace ZUB {

/// Steps the graphics quality and remembers it. The choice takes effect when the control is switched off.
class QualitySettingsMenu final : public engine::Component {
public:
    static constexpr std::string_view settingLevelPref = "QualitySettingsLevel";

    /// Applies the stored level, if it names one.
    static void ApplyStoredLevel();

    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetLevel(int level);
    static std::string GetLevelName(int level);

private:
    void IncreaseLevel(const engine::PointerEvent& /*eventData*/) { SetLevel(targetLevel + 1); }
    void DecreseLevel(const engine::PointerEvent& /*eventData*/) { SetLevel(targetLevel - 1); }

    engine::Ref<engine::Text> levelName;
    engine::Ref<engine::UiRect> fillProgress;
    engine::Ref<PointerClickHandler> increaseLevel;
    engine::Ref<PointerClickHandler> decreaseLevel;
    int targetLevel = 0;
};

}  // namespace ZUB
