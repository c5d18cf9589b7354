#pragma once

#include <optional>

#include "weather/model/WeatherSettings.h"
#include "weather/sources/LocationManager.h"

namespace WeatherPlugin {

/// Told whether a forecast was read.
using MeteoCallback = engine::Delegate<bool>;

/// A source of the real weather at a location.
class IForecastAdapter {
public:
    virtual ~IForecastAdapter() = default;

    virtual engine::Event<bool>& OnForecastReceived() = 0;
    /// Ends by raising `OnForecastReceived`. The adapter must outlive the routine.
    virtual engine::Routine LoadForecast(LocationManager::LocationData loc) = 0;
    /// Nothing before it is first asked; false while it is asking and after a failure.
    virtual std::optional<bool> IsActual() const = 0;
    virtual MeteoConditions GetForecast() const = 0;
};

}  // namespace WeatherPlugin
