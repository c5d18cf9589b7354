#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "weather/model/WeatherConditions.h"
#include "weather/sources/IForecastAdapter.h"

namespace WeatherPlugin {

/// Tells the scenery the weather: the real one once it is known, a random one until then, or a demo that
/// races through the day. The first one to wake outlives its scene; later ones remove their objects.
class WeatherController final : public engine::Component {
public:
    using Callback = engine::Delegate<const WeatherConditions&>;

    /// In place of an hour or a minute: the device clock's.
    static constexpr float Now = -1;

    WeatherController();

    /// Null until a scene has brought one.
    static WeatherController* Instance();
    static engine::Event<const WeatherConditions&>& OnWeatherChaged();

    void Describe(engine::Fields& fields) override;
    /// Ahead of the scenery, which asks it for the weather on waking.
    int Order() const override { return -1; }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// For scenery that has just been enabled. It may draw new random weather, and broadcasts nothing.
    WeatherConditions GetCurrentConditions();
    /// What the scenery was last given, for tools that must look without drawing new weather.
    const std::optional<WeatherConditions>& ShownConditions() const { return current_conditions; }

    static WeatherConditions GetConditions(MeteoConditions forecast, float hours = Now, float minutes = Now);
    void SetCurrentConditions(const WeatherConditions& conditions);
    void SetConditionsToActual();

    bool DemoTimelapse = false;
    /// Hours per frame.
    float Timelapse_speed = 0.01F;
    /// Hours between the demo's changes of weather.
    float WeatherChangePeriod = 6;

private:
    void Update() override { Timelapse(); }

    void OnLocationReceived(const LocationManager::LocationData& loc);
    void LoadForecast();
    void OnForecastReceived(bool success);
    MeteoConditions GetForecast();
    void Timelapse();
    void AdvanceDemoClock();

    std::vector<std::unique_ptr<IForecastAdapter>> forecast_adapters;
    LocationManager::LocationData location_data;
    MeteoConditions actual_forecast = MeteoConditions::Clear;
    /// The random or the demo's forecast.
    MeteoConditions current_forecast = MeteoConditions::Clear;
    std::optional<WeatherConditions> current_conditions;
    bool forecast_available = false;
    /// False while the demo runs.
    bool actual = true;

    /// The demo has drawn its weather for this hour.
    bool randomised = false;
    float hours = 0;
    float minutes = 0;

    // Seconds of game time.
    float request_interval = 2;
    float random_interval = 10;
    double last_request_time = 0;
    double last_random_time = 0;
};

}  // namespace WeatherPlugin
