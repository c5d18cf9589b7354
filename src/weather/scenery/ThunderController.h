#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ParticleSystem.h"
#include "weather/scenery/EnvironmentBase.h"

namespace WeatherPlugin {

/// Strikes now and then in wet weather. The clip of its animator calls `SpawnThunder` at each chance.
class ThunderController final : public EnvironmentBase {
public:
    using OnThunderCallback = engine::Delegate<float>;

    /// With how much brighter the flash makes the light.
    static engine::Event<float>& OnThunder();

    void Describe(engine::Fields& fields) override;
    void Awake() override;

    void ActivateThunder(float chance);
    void SpawnThunder();
    void ShowThunder();
    void InitThunder(std::size_t index);

private:
    void OnWeatherChaged(const WeatherConditions& cond) override { ActivateThunder(cond.thunder_chance); }

    std::vector<engine::Ref<engine::ParticleSystem>> Thunderbolts;
    /// The scene's own, unless data names one.
    engine::Ref<engine::Camera> Cam;
    /// Units kept clear at each side of the view.
    float padding = 2;
    float ThunderIntencityIncrease = 0.2F;
    float ThunderChance = 0;
    engine::Ref<engine::Animator> animator;
};

}  // namespace WeatherPlugin
