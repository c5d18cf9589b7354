/*
 * Works out the time of day, the sky arc, a random forecast and scaled colours, without keeping
 * any state.
 */
#include "weather/model/Utils.h"

#include "engine/core/Random.h"
#include "engine/device/Device.h"

namespace WeatherPlugin::Utils {
namespace {

bool Happens(float chance) { return engine::Random::Value() < chance; }

bool IsWinter() {
    constexpr int February = 2;
    constexpr int December = 12;
    const int month = engine::Device::LocalTime().tm_mon + 1;
    // `tm_mon` counts from 0, hence the added 1. Winter spans the turn of the year, so the test
    // needs "or".
    return month <= February || month >= December;
}

}  // namespace

DayTime GetTimePeriod(float hours, float minutes) {
    const float time = hours + minutes;
    const auto& bounds = WeatherSettings::TimeBounds.rows;
    for (std::size_t period = 0; period < bounds.size(); ++period) {
        // The end is exclusive, so a time on a border belongs to the period that starts there.
        // Rows must follow the order of DayTime, because the index becomes the value.
        if (bounds[period].start <= time && time < bounds[period].end) return static_cast<DayTime>(period);
    }
    return DayTime::Day;
}

float GetSkyObjY(float x) {
    // The sine alone turns positive again past 2; with the absolute value, 2.5 gives -1.
    const float height = std::abs(std::sin(engine::Pi * x));
    return x < 0 || x > 1 ? -height : height;
}

MeteoConditions GetRandomForecast() {
    using enum MeteoConditions;
    constexpr std::array Fair{Clear, Clear, Clear, Clouds, Clouds};

    if (!Happens(WeatherSettings::bad_weather_chance)) {
        return Fair.at(static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(Fair.size()))));
    }
    if (Happens(WeatherSettings::fog_chance)) return Fog;
    if (IsWinter()) return Snow;
    if (Happens(WeatherSettings::thunder_chance)) return Thunderstorm;
    return Happens(WeatherSettings::ligt_rain_chance) ? Rain : RainShower;
}

engine::Color ModifyColor(float persent, engine::Color col) { return (col * persent).WithAlpha(col.a); }

}  // namespace WeatherPlugin::Utils
