#pragma once

#include <array>
#include <cstddef>

#include "engine/core/Math.h"

namespace WeatherPlugin {

enum class MeteoConditions { Clear, Clouds, Rain, RainShower, Thunderstorm, Fog, Snow };

enum class DayTime { EarlyInTheMorning, Morning, Day, Evening, Twilight, EarlyNight, LateNight };

/// The hours of the day from `start` up to, not including, `end`.
struct TimeBound {
    float start;
    float end;
};

/// How one period of the day looks in fair weather.
struct DayNightParam {
    float SunIntensity;
    float ForegroundIntensity;
    engine::Color SkyColor;
    /// The glow of the traffic lights, 0 to 1.
    float TrafficLights = 0;
    bool Krickets = false;
    bool CloudsShadow = false;
};

/// How one kind of weather changes the look of a period.
struct WeatherModificator {
    /// A zero `cloudsScale` stands for the drawn size, and a zero `cloudsCol` for white.
    constexpr explicit WeatherModificator(float S_dec = 1, float SkyChange = 1, float thunder = 0,
                                          bool lights = false, engine::Vec2 cloudsScale = {0, 0},
                                          engine::Color cloudsCol = engine::Color::Clear())
        : sun_intencity(S_dec),
          SkyColorChangePersent(SkyChange),
          thunder_chance(thunder),
          sky_lights_visible(lights),
          CloudsScale(cloudsScale.x == 0 && cloudsScale.y == 0 ? engine::Vec2{1, 1} : cloudsScale),
          CloudsCol(cloudsCol == engine::Color::Clear() ? engine::Color::White() : cloudsCol) {}

    /// Factors on the period's sunlight and sky colour.
    float sun_intencity;
    float SkyColorChangePersent;
    float thunder_chance;
    /// Whether sun, moon, crickets and cloud shadow are possible.
    bool sky_lights_visible;
    /// The smallest and the largest.
    engine::Vec2 CloudsScale;
    engine::Color CloudsCol;
};

/// One row for each of the seven periods or kinds of weather, in the order of the enumeration.
template <class Key, class Row>
struct WeatherTable {
    std::array<Row, 7> rows;

    constexpr const Row& operator[](Key key) const { return rows.at(static_cast<std::size_t>(key)); }
};

/// The tables that say how each period and each kind of weather looks.
class WeatherSettings {
    using Color = engine::Color;

public:
    // Of the random forecast; each is a share of what the earlier draws leave.
    static constexpr float bad_weather_chance = 0.4F;
    static constexpr float fog_chance = 0.1F;
    static constexpr float thunder_chance = 0.6F;
    static constexpr float ligt_rain_chance = 0.4F;

    static constexpr float HoursPerDay = 24;

    // clang-format off
    static constexpr WeatherTable<DayTime, TimeBound> TimeBounds{{{
        {4.5F,  5},      // EarlyInTheMorning
        {5,     7},      // Morning
        {7,     18},     // Day
        {18,    20},     // Evening
        {20,    21.5F},  // Twilight
        {21.5F, 24},     // EarlyNight
        {0,     4.5F},   // LateNight
    }}};

    static constexpr WeatherTable<DayTime, DayNightParam> DayNightValuses{{{
        // sun  front  sky                          glow   crickets shadow
        {0.85F, 0.9F,  Color::Bytes(255, 205, 200), 0,     false,   false},  // EarlyInTheMorning
        {0.8F,  0.95F, Color::Bytes(255, 215, 215), 0,     false,   true},   // Morning
        {1,     1,     Color::Bytes(255, 255, 255), 0,     false,   true},   // Day
        {0.6F,  0.9F,  Color::Bytes(245, 165, 180), 0.1F,  false,   false},  // Evening
        {0.4F,  0.8F,  Color::Bytes(170, 100, 115), 0.47F, true,    false},  // Twilight
        {0.1F,  0.7F,  Color::Bytes(0, 20, 30),     0.66F, true,    false},  // EarlyNight
        {0.1F,  0.7F,  Color::Bytes(0, 10, 30),     0.66F, true,    false},  // LateNight
    }}};

    static constexpr WeatherTable<MeteoConditions, WeatherModificator> WeatherModificatorValues{{
        //                 sun    sky    thunder lights cloud scale   cloud colour
        WeatherModificator{1,     1,     0,      true},                                              // Clear
        WeatherModificator{0.9F,  0.95F, 0,      true,  {1.1F, 1.4F}},                               // Clouds
        WeatherModificator{0.65F, 0.8F,  0.05F,  false, {1.2F, 1.5F}, Color::Bytes(90, 130, 145)},   // Rain
        WeatherModificator{0.5F,  0.68F, 0.1F,   false, {1.3F, 1.6F}, Color::Bytes(70, 110, 145)},   // RainShower
        WeatherModificator{0.4F,  0.6F,  0.15F,  false, {1.4F, 1.8F}, Color::Bytes(50, 70, 100)},    // Thunderstorm
        WeatherModificator{0.8F,  0.9F,  0,      true},                                              // Fog
        WeatherModificator{0.75F, 0.8F,  0,      true,  {1.2F, 1.5F}, Color::Bytes(240, 240, 240)},  // Snow
    }};
    // clang-format on

    static constexpr float sun_start = TimeBounds[DayTime::Morning].start;
    static constexpr float sun_end = TimeBounds[DayTime::Evening].end;
    static constexpr float moon_start = TimeBounds[DayTime::EarlyNight].start;
    static constexpr float moon_end = TimeBounds[DayTime::LateNight].end;

    /// Share of the sky arc per hour.
    static constexpr float sun_velocity = 1 / (sun_end - sun_start);
    static constexpr float moon_velocity = 1 / (moon_end + HoursPerDay - moon_start);
};

}  // namespace WeatherPlugin
