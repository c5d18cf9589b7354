#pragma once

#include "weather/sources/IForecastAdapter.h"

namespace WeatherPlugin {

/// Reads the kind of weather from the icon code that the current-weather service gives for a location.
class OpenWeatherMapAdapter final : public IForecastAdapter {
public:
    engine::Event<bool>& OnForecastReceived() override { return onForecastReceived; }
    engine::Routine LoadForecast(LocationManager::LocationData loc) override;
    std::optional<bool> IsActual() const override { return is_actual; }
    MeteoConditions GetForecast() const override { return forecast; }

private:
    void Read(std::string_view icon);

    engine::Event<bool> onForecastReceived;
    MeteoConditions forecast = MeteoConditions::Clear;
    std::optional<bool> is_actual;
};

}  // namespace WeatherPlugin
