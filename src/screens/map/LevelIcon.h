#pragma once

#include <array>
#include <map>
#include <string>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphics.h"

namespace screens {

/// Moves a level icon into and out of focus.
class LevelIconAnimator final : public engine::Component {
public:
    static constexpr float RestingScale = 0.6F;

    void Describe(engine::Fields& fields) override { fields.Required("halo", halo); }

    void Focus() { Animate(1, onFocused); }
    void LoseFocus();

    /// Each is raised when its move has ended.
    engine::Event<> onFocused;
    engine::Event<> onFocusLost;

private:
    void Animate(float haloScale, const engine::Event<>& ended);

    engine::Ref<engine::Object> halo;
    engine::Tween move;
};

/// One level on the map: it shows the level's profile, and a tap hands the level to the truck strip.
class LevelIcon final : public engine::Component, public engine::PointerHandler {
public:
    void Describe(engine::Fields& fields) override;
    /// The last unlocked level draws attention to itself, and after a game picks itself.
    void OnEnable() override;
    void OnPointerClick(const engine::PointerEvent& /*event*/) override { Activate(); }

    void Activate();
    void LoadLevel() const;
    void SetFocused(bool value);
    std::string LevelName() const;

    int levelIndex = 0;

private:
    void ShowProfile() const;
    void Pulse();
    void Settle();
    void PickAfterGame();

    /// Without one, the icon loads `levelSceneName` by itself.
    bool hasLevelConfiguration = true;
    std::string levelSceneName;
    engine::Ref<engine::Text> number;
    engine::Ref<engine::Object> shownWhenLocked;
    engine::Ref<engine::Object> shownWhenOpen;
    std::array<engine::Ref<engine::Object>, 3> stars;
    std::map<std::string, engine::Ref<engine::Object>> medals;

    engine::Tween scaleTween;
    bool focused = false;
};

/// Marks the icon of a level whose gift is still to be won, and shows the truck while the icon has the focus.
class GiftCar final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Awake() override;

    void SetGiftIcon() const;

private:
    engine::Routine FocusSprite() const;
    engine::Routine UnfocusSprite() const;
    void Restart(const engine::Routine& fade);

    engine::Ref<engine::Object> CarIcon;
    engine::Ref<engine::Image> activeSprite;
    engine::Ref<LevelIcon> levelIcon;
    engine::Ref<LevelIconAnimator> animator;
    /// By truck type.
    std::map<std::string, engine::Sprite> pictures;
};

}  // namespace screens
