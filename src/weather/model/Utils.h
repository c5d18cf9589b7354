#pragma once

#include "weather/model/WeatherSettings.h"

namespace WeatherPlugin::Utils {

/// `minutes` is the fraction of the hour. A time outside the day counts as `Day`.
DayTime GetTimePeriod(float hours, float minutes);

/// The height of the sky arc: 0 at rise (`x` 0) and set (`x` 1), 1 between them, and negative beyond them.
float GetSkyObjY(float x);

/// Fair three times out of five. From December to February, snow takes the place of all rain.
MeteoConditions GetRandomForecast();

/// Darkens or brightens a colour, keeping its alpha.
engine::Color ModifyColor(float persent, engine::Color col);

}  // namespace WeatherPlugin::Utils
