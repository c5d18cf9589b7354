#pragma once

#include <string>

#include "weather/model/WeatherSettings.h"

namespace WeatherPlugin {

/// Where the sun or the moon stands.
struct SkyObject {
    /// x runs along the sky arc from 0 at rise to 1 at set; y is the arc's height there.
    engine::Vec2 position{0, 0};
    bool enabled = false;
};

/// Everything the scenery needs to show one kind of weather at one time of day.
struct WeatherConditions {
    /// `hours` is the whole hour and `minutes` the fraction of it.
    WeatherConditions(float hours, float minutes, MeteoConditions forecast);

    /// By the clock alone, whatever the weather hides.
    bool IsSunVisible() const;
    bool IsMoonVisible() const;

    std::string ToString() const;

    engine::Color clouds_color;
    engine::Color sky_color;
    float hours;
    float minutes;
    float sun_intensity = 0;
    float foreground_intensity = 0;
    float traffic_lights = 0;
    float thunder_chance = 0;
    bool krickets_singing = false;
    bool clouds_producing_shadow = false;
    engine::Vec2 clouds_scale_range{1, 1};
    MeteoConditions meteo_conditions;
    SkyObject sun;
    SkyObject moon;
    DayTime time_preiod;
};

}  // namespace WeatherPlugin
