/*
 * Turns a clock time and a forecast into ready values for the scenery. The constructor does all
 * the work: it looks up one table row for the time of day and one for the weather, combines them,
 * and then places the sun and the moon.
 */
#include "weather/model/WeatherConditions.h"

#include <fmt/core.h>

#include "engine/core/Enum.h"
#include "weather/model/Utils.h"

namespace WeatherPlugin {
namespace {

SkyObject OnArc(float progress) { return {{progress, Utils::GetSkyObjY(progress)}, true}; }

std::string Text(const SkyObject& object) {
    return fmt::format("{} ({:.1f}, {:.1f})", object.enabled ? "True" : "False", object.position.x,
                       object.position.y);
}

}  // namespace

WeatherConditions::WeatherConditions(float hours, float minutes, MeteoConditions forecast)
    : hours(hours),
      minutes(minutes),
      meteo_conditions(forecast),
      time_preiod(Utils::GetTimePeriod(hours, minutes)) {
    const DayNightParam& period = WeatherSettings::DayNightValuses[time_preiod];
    const WeatherModificator& weather = WeatherSettings::WeatherModificatorValues[forecast];

    clouds_color = weather.CloudsCol;
    clouds_scale_range = weather.CloudsScale;
    thunder_chance = weather.thunder_chance;
    clouds_producing_shadow = period.CloudsShadow && weather.sky_lights_visible;
    krickets_singing = period.Krickets && weather.sky_lights_visible;
    foreground_intensity = period.ForegroundIntensity;
    traffic_lights = period.TrafficLights;
    sky_color = Utils::ModifyColor(weather.SkyColorChangePersent, period.SkyColor);
    sun_intensity = period.SunIntensity * weather.sun_intencity;

    // Leaving here keeps both sky objects at their defaults, disabled at (0, 0).
    if (!weather.sky_lights_visible) return;
    if (IsSunVisible())
        sun = OnArc((hours - WeatherSettings::sun_start + minutes) * WeatherSettings::sun_velocity);
    if (IsMoonVisible()) {
        // After midnight the hour is smaller than moon_start, and the difference would be
        // negative. Adding a day's hours lets the time since moonrise run on: with a rise at 20,
        // one o'clock would give 1 - 20 + 24 = 5.
        const float pastMidnight = hours < WeatherSettings::moon_end ? WeatherSettings::HoursPerDay : 0;
        moon = OnArc((hours - WeatherSettings::moon_start + minutes + pastMidnight) *
                     WeatherSettings::moon_velocity);
    }
}

bool WeatherConditions::IsSunVisible() const {
    const float time = hours + minutes;
    return WeatherSettings::sun_start <= time && time < WeatherSettings::sun_end;
}

bool WeatherConditions::IsMoonVisible() const {
    const float time = hours + minutes;
    // The moon's span crosses midnight, so either test is enough, while the sun's needs both.
    return time >= WeatherSettings::moon_start || time < WeatherSettings::moon_end;
}

std::string WeatherConditions::ToString() const {
    // `minutes` prints as a fraction, so half past six reads t=6:0.5.
    return fmt::format("{} t={}:{}\nsun {} moon {}", engine::EnumName(meteo_conditions), hours, minutes,
                       Text(sun), Text(moon));
}

}  // namespace WeatherPlugin
