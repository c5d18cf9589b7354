/*
 * Checks the weather model in two ways: fixed times of day against the expected period and places
 * of sun and moon, and many random forecasts against expected shares for a summer and a winter
 * month. The second needs a launched game, because the month comes from its clock.
 */
#include <map>

#include "support/GameTest.h"
#include "weather/model/Utils.h"
#include "weather/model/WeatherConditions.h"

namespace WeatherPlugin {
namespace {

using enum DayTime;
using enum MeteoConditions;

TEST(WeatherModelTest, PlacesSunAndMoonThroughTheDay) {
    constexpr float Hidden = -1;
    // Minutes are a fraction of an hour. The sun's place runs from 5 to 20 o'clock: 12.5 gives 7.5
    // / 15 = 0.5. The moon's starts at 21.5 and spans 7 hours: 2 o'clock gives 4.5 / 7.
    const struct {
        float hours, minutes;
        MeteoConditions kind;
        DayTime period;
        float sun, moon;
    } cases[] = {
        {12, 0.5F, Clear, Day, 0.5F, Hidden},
        {12, 0.5F, Rain, Day, Hidden, Hidden},
        {4, 0.75F, Clear, EarlyInTheMorning, Hidden, Hidden},
        {5, 0, Fog, Morning, 0, Hidden},
        {20, 0, Clear, Twilight, Hidden, Hidden},
        {21, 0.75F, Snow, EarlyNight, Hidden, 0.25F / 7},
        {2, 0, Clear, LateNight, Hidden, 4.5F / 7},
    };
    for (const auto& c : cases) {
        const WeatherConditions weather(c.hours, c.minutes, c.kind);
        SCOPED_TRACE(weather.ToString());
        EXPECT_EQ(weather.time_preiod, c.period);
        EXPECT_NEAR(weather.sun.enabled ? weather.sun.position.x : Hidden, c.sun, 1e-5);
        EXPECT_NEAR(weather.moon.enabled ? weather.moon.position.x : Hidden, c.moon, 1e-5);
    }
}

using RandomForecastTest = GameTest;

TEST_F(RandomForecastTest, SnowTakesThePlaceOfRainInWinter) {
    using namespace std::chrono;
    // The three wet kinds of July add up to 0.216 + 0.0864 + 0.0576 = 0.36, the share of snow in
    // February.
    const std::pair<month, std::map<MeteoConditions, double>> seasons[] = {
        {July,
         {{Clear, 0.36},
          {Clouds, 0.24},
          {Fog, 0.04},
          {Thunderstorm, 0.216},
          {RainShower, 0.0864},
          {Rain, 0.0576}}},
        {February, {{Clear, 0.36}, {Clouds, 0.24}, {Fog, 0.04}, {Snow, 0.36}}},
    };
    // With this many draws a share of 0.36 has a standard deviation of about 0.0034, so the
    // tolerance of 0.012 is some 3.5 times that.
    constexpr int Draws = 20000;
    for (const auto& [month, shares] : seasons) {
        // The middle of the month stays in that month in every time zone.
        options.clock = sys_days{2026y / month / 15};
        LaunchBare();
        std::map<MeteoConditions, double> drawn;
        for (int i = 0; i < Draws; ++i) drawn[Utils::GetRandomForecast()] += 1.0 / Draws;
        // Must come before the loop, whose lookups add missing kinds to the map. It also catches a
        // kind that is not listed, such as rain in February.
        EXPECT_EQ(drawn.size(), shares.size());
        for (const auto& [kind, share] : shares) EXPECT_NEAR(drawn[kind], share, 0.012);
        Quit();
    }
}

}  // namespace
}  // namespace WeatherPlugin
