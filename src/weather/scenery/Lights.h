#pragma once

#include "engine/graphics/Light.h"
#include "weather/scenery/EnvironmentBase.h"

namespace WeatherPlugin {

/// A light's intensity at noon in fair weather.
constexpr float max_intencity = 0.85F;

/// Dims the light on the ground, the props and the truck with the time of day.
class ForegroundLightController final : public EnvironmentBase {
public:
    void Awake() override { light = Owner().Require<engine::Light>(); }

    void SetLightParams(const WeatherConditions& cond, float transition_t = UsualTime);
    void SetLigthIntencity(float val, float transition_t);

private:
    void OnWeatherChaged(const WeatherConditions& cond) override { SetLightParams(cond); }

    engine::Ref<engine::Light> light;
    engine::Tween tween;
};

/// The light on the background: it follows the sun, wavers under passing clouds and flashes with thunder.
class SunLightController final : public EnvironmentBase {
public:
    void Awake() override { light = Owner().Require<engine::Light>(); }
    void OnEnable() override;
    void OnDisable() override;

    void SetLightParams(const WeatherConditions& cond, float transition_t = UsualTime);
    void SetLigthIntencity(float val, float transition_t);

private:
    void OnWeatherChaged(const WeatherConditions& cond) override { SetLightParams(cond); }
    void Update() override;
    void Flash(float increase);
    engine::Tween IntensityTo(float intensity, float seconds);
    bool InTween() const { return SunSeq.IsActive(); }

    /// Clouds cast shadows now.
    bool Shadow = false;
    float background_intencity = 1;
    engine::Ref<engine::Light> light;
    engine::Tween SunSeq;
};

/// Makes the lamps glow after dark, through the material that they share.
class TrafficLightsController final : public EnvironmentBase {
public:
    void Describe(engine::Fields& fields) override { fields.Required("traffic_mat", traffic_mat); }

    void SetLightParams(const WeatherConditions& cond, float transition_t = UsualTime);
    void SetTrafficLights(float val, float transition_t);

private:
    void OnWeatherChaged(const WeatherConditions& cond) override { SetLightParams(cond); }

    engine::Material* traffic_mat = nullptr;
    engine::Tween tween;
};

}  // namespace WeatherPlugin
