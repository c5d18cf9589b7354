/*
 * Chooses which weather the scenery gets and broadcasts it. A received location starts the
 * adapters one after another until a forecast succeeds; a new kind then goes out through
 * `SetCurrentConditions`. `Timelapse` runs once a frame and either drives the demo or, once after
 * the demo ends, restores the actual forecast. Scenery that asks through `GetCurrentConditions`
 * gets random weather while no forecast is available.
 */
#include "weather/sources/WeatherController.h"

#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "weather/model/Utils.h"
#include "weather/sources/OpenWeatherMapAdapter.h"

namespace WeatherPlugin {
namespace {

struct Shared {
    engine::Ref<WeatherController> instance;
    engine::Event<const WeatherConditions&> onWeatherChanged;
};

constexpr float MinutesPerHour = 60;

}  // namespace

WeatherController::WeatherController() {
    forecast_adapters.push_back(std::make_unique<OpenWeatherMapAdapter>());
}

WeatherController* WeatherController::Instance() { return engine::Service<Shared>().instance.Get(); }

engine::Event<const WeatherConditions&>& WeatherController::OnWeatherChaged() {
    return engine::Service<Shared>().onWeatherChanged;
}

void WeatherController::Describe(engine::Fields& fields) {
    fields("DemoTimelapse", DemoTimelapse);
    fields("Timelapse_speed", Timelapse_speed);
    fields("WeatherChangePeriod", WeatherChangePeriod);
    fields("request_interval", request_interval);
    fields("random_interval", random_interval);
    fields.Action("SetConditionsToActual", [this] { SetConditionsToActual(); });
}

void WeatherController::Awake() {
    // A second controller must leave `Shared` alone: the first one stays the instance for the
    // scenes that follow.
    if (Instance()) {
        SetEnabled(false);
        Owner().Destroy();
        return;
    }
    engine::Service<Shared>().instance = this;
    Owner().KeepAcrossScenes();
}

void WeatherController::OnEnable() {
    for (const auto& adapter : forecast_adapters) {
        adapter->OnForecastReceived().Add(MeteoCallback{this, &WeatherController::OnForecastReceived});
    }
    LocationManager::OnLocationReceived().Add(
        LocationManager::LocationReceivedCallback{this, &WeatherController::OnLocationReceived});
}

void WeatherController::OnDisable() {
    for (const auto& adapter : forecast_adapters) {
        adapter->OnForecastReceived().Remove({this, &WeatherController::OnForecastReceived});
    }
    LocationManager::OnLocationReceived().Remove({this, &WeatherController::OnLocationReceived});
}

WeatherConditions WeatherController::GetCurrentConditions() {
    if (!forecast_available) current_forecast = GetForecast();
    const MeteoConditions kind = forecast_available && !DemoTimelapse ? actual_forecast : current_forecast;
    // The stored conditions are rebuilt only when the kind differs, so for the same kind the hour
    // stays that of the last build or broadcast.
    if (!current_conditions || current_conditions->meteo_conditions != kind)
        current_conditions = GetConditions(kind);
    return *current_conditions;
}

WeatherConditions WeatherController::GetConditions(MeteoConditions forecast, float hours, float minutes) {
    const std::tm clock = engine::Device::LocalTime();
    if (hours < 0) hours = static_cast<float>(clock.tm_hour);
    // Minutes are kept as a fraction of an hour: 45 becomes 0.75. `Timelapse` passes the same
    // unit.
    if (minutes < 0) minutes = static_cast<float>(clock.tm_min) / MinutesPerHour;
    return {hours, minutes, forecast};
}

void WeatherController::SetCurrentConditions(const WeatherConditions& conditions) {
    // Stored first, so a listener that reads `ShownConditions` during the broadcast finds the new
    // value.
    current_conditions = conditions;
    OnWeatherChaged().Invoke(conditions);
}

void WeatherController::SetConditionsToActual() {
    actual = true;
    SetCurrentConditions(GetConditions(actual_forecast));
}

void WeatherController::OnLocationReceived(const LocationManager::LocationData& loc) {
    location_data = loc;
    LoadForecast();
}

void WeatherController::LoadForecast() {
    for (const auto& adapter : forecast_adapters) {
        if (adapter->IsActual().has_value()) continue;
        StartRoutine(adapter->LoadForecast(location_data));
        return;
    }
}

void WeatherController::OnForecastReceived(bool success) {
    if (!success) {
        LoadForecast();
        return;
    }
    std::optional<MeteoConditions> received;
    for (const auto& adapter : forecast_adapters) {
        if (adapter->IsActual() == true) received = adapter->GetForecast();
    }
    // A repeat of the known forecast is not broadcast again.
    if (!received || (forecast_available && *received == actual_forecast)) return;

    forecast_available = true;
    actual_forecast = *received;
    if (!DemoTimelapse) SetConditionsToActual();
}

MeteoConditions WeatherController::GetForecast() {
    const double now = engine::Time::Now();
    // With the defaults, calls within 2 seconds of the last one let through keep the weather, and
    // a new draw needs more than 10 seconds since the previous one. Both times start at 0, so
    // nothing is drawn here in the first 10 seconds.
    if (now - last_request_time <= request_interval) return current_forecast;
    last_request_time = now;
    if (now - last_random_time <= random_interval) return current_forecast;
    last_random_time = now;
    return Utils::GetRandomForecast();
}

void WeatherController::Timelapse() {
    if (!DemoTimelapse) {
        if (!actual) SetConditionsToActual();
        return;
    }
    if (actual) {
        hours = 0;
        minutes = 0;
        actual = false;
    }
    // `hours` only takes whole values, so the comparison with 0 is exact; a period of 6 gives
    // changes at 0, 6, 12 and so on.
    const bool isChangeHour = std::fmod(hours, WeatherChangePeriod) == 0;
    // An hour lasts about 100 frames at the default speed; the flag limits the draw to its first
    // frame.
    const bool randomise = isChangeHour && !randomised;
    randomised = isChangeHour;
    if (randomise) current_forecast = Utils::GetRandomForecast();
    SetCurrentConditions(GetConditions(current_forecast, hours, minutes));
    AdvanceDemoClock();
}

void WeatherController::AdvanceDemoClock() {
    minutes += Timelapse_speed;
    // The excess is carried over: 1.005 becomes 0.005 of the next hour.
    if (minutes <= 1) return;
    minutes -= 1;
    hours = std::fmod(hours + 1, WeatherSettings::HoursPerDay);
}

}  // namespace WeatherPlugin
