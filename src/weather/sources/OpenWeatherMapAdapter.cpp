/*
 * Fetches the current weather for a location and reduces it to one `MeteoConditions`.
 * `LoadForecast` waits for the request frame by frame, `Read` looks the icon code up in the table,
 * and the event then reports whether a match was found.
 */
#include "weather/sources/OpenWeatherMapAdapter.h"

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "weather/sources/ServiceAnswer.h"

namespace WeatherPlugin {
namespace {

struct Icon {
    std::string_view day;
    std::string_view night;
    MeteoConditions kind;
};

constexpr std::array weather_icons{
    Icon{"01d", "01n", MeteoConditions::Clear},  Icon{"02d", "02n", MeteoConditions::Clouds},
    Icon{"03d", "03n", MeteoConditions::Clouds}, Icon{"04d", "04n", MeteoConditions::Clouds},
    Icon{"10d", "10n", MeteoConditions::Rain},   Icon{"09d", "09n", MeteoConditions::RainShower},
    Icon{"13d", "13n", MeteoConditions::Snow},   Icon{"11d", "11n", MeteoConditions::Thunderstorm},
    Icon{"50d", "50n", MeteoConditions::Fog},
};

/// It holds the key, so it must never be logged.
std::string ForecastUrl(const std::string& service, const LocationManager::LocationData& loc) {
    using engine::WebRequest;
    const std::string ApiKey = engine::Device::ServiceSetting("weather_key");
    return fmt::format("{}/data/2.5/weather?lat={}&lon={}&APPID={}", service, WebRequest::Escape(loc.lat),
                       WebRequest::Escape(loc.lon), WebRequest::Escape(ApiKey));
}

}  // namespace

engine::Routine OpenWeatherMapAdapter::LoadForecast(LocationManager::LocationData loc) {
    // From here on `IsActual` holds a value, so `WeatherController::LoadForecast` passes over this
    // adapter, even after a failure.
    is_actual = false;
    const std::string service = engine::Device::ServiceSetting("weather_url");
    if (!service.empty()) {
        const engine::WebRequest request(ForecastUrl(service, loc), ServiceAnswer::RequestOptions());
        while (!request.IsDone()) co_yield engine::Wait::NextFrame();
        if (const auto answer = ServiceAnswer::Read(request)) Read(answer->Text("/weather/0/icon"));
    }
    // Also reached without a service address or a readable answer: the controller needs the
    // failure to move on to its next adapter.
    onForecastReceived.Invoke(is_actual == true);
}

void OpenWeatherMapAdapter::Read(std::string_view icon) {
    // A code missing from the table, or the empty text of an answer without one, matches nothing:
    // `is_actual` stays false and `forecast` keeps its old value.
    for (const auto& [day, night, kind] : weather_icons) {
        if (icon != day && icon != night) continue;
        engine::Log::Info(fmt::format("Received answer from openweathermap: {}", engine::EnumName(kind)));
        forecast = kind;
        is_actual = true;
        return;
    }
}

}  // namespace WeatherPlugin
