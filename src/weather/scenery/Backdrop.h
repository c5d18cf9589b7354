#pragma once

#include <vector>

#include "engine/graphics/Renderer.h"
#include "weather/scenery/EnvironmentBase.h"

namespace WeatherPlugin {

/// Tints the sky's backdrop.
class SkyController final : public EnvironmentBase {
public:
    void Awake() override { s_rnd = Owner().Require<engine::Renderer>(); }

    void SetSkyParams(const WeatherConditions& cond, float transition_t = UsualTime);
    void SetSkyColor(engine::Color val, float transition_t);

private:
    void OnWeatherChaged(const WeatherConditions& cond) override { SetSkyParams(cond); }

    engine::Ref<engine::Renderer> s_rnd;
};

/// Shows its picture only in some periods and kinds of weather, so that each is known at a glance.
/// An empty list stands for all.
class SkyAccent final : public EnvironmentBase {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnWeatherChaged(const WeatherConditions& cond) override;

    std::vector<DayTime> periods;
    std::vector<MeteoConditions> kinds;
};

/// Keeps its object in front of the camera, at the scale that makes the view 18 units high.
class SkyMount final : public engine::Component {
public:
    /// After whatever moves the camera.
    int Order() const override { return AfterCamera; }
    void Start() override { LateUpdate(); }

    static constexpr int AfterCamera = 1000;

private:
    void LateUpdate() override;
};

}  // namespace WeatherPlugin
