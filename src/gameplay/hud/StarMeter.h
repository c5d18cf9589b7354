#pragma once

#include <array>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphics.h"

namespace gameplay {

/// The panel of three stars that is shown while the truck is driving.
class FillStars final : public engine::Component {
public:
    static engine::Ref<FillStars>& instance();

    void Describe(engine::Fields& fields) override;
    void Awake() override { instance() = this; }
    void OnEnable() override;
    void OnDisable() override;

    void panelActive() const { m_Group->FadeTo(1, 1); }
    void panelDisActive() const { m_Group->FadeTo(0, 0.2F); }

    /// The first child of each one's parent is its burst.
    std::array<engine::Ref<engine::Image>, 3> stars;
    /// Where rewards fly to.
    engine::Ref<engine::Object> _targetStar;

private:
    engine::Ref<engine::CanvasGroup> m_Group;
};

/// Fills the stars as points come in, and flies a reward from each wrecked barrel or car to them.
class CallExplosion final : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    void CheckStar(int points);
    void ActionStar(engine::Object& transformObject);

private:
    std::array<bool, 3> burstShown{};
};

/// A bar with a marker that rides on the end of its fill.
class ProgressPanelWithEffect final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Start() override { SetFillAmount(_progressImage->FillAmount()); }

    void SetFillAmount(float fillAmount) const;

private:
    engine::Ref<engine::Image> _progressImage;
    engine::Ref<engine::Object> _effectTransform;
    engine::Ref<engine::Object> _startEffectPosition;
    engine::Ref<engine::Object> _targetEffectPosition;
};

}  // namespace gameplay
