/*
 * Runs the location and weather sources against a loopback server that takes the place of the
 * public services. A launched scene asks /json for a position and then the weather path for an
 * icon, and the tests check the requests recorded, the log and the conditions shown. The answers
 * have to be set before the launch, since the requests follow from it. The last test launches no
 * LocationManager and watches the timelapse instead.
 */
#include "engine/net/WebRequest.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"
#include "weather/sources/WeatherController.h"

namespace WeatherPlugin {
namespace {

using enum MeteoConditions;

constexpr const char* Sources = R"([{"name": "Weather", "components": {"WeatherController": {}}},
                                    {"name": "Location", "components": {"LocationManager": {}}}])";
constexpr const char* Key = "3a9e71c05bd24f68e0c1a7d94b5f2e36";

class WeatherSourcesTest : public GameTest {
protected:
    WeatherSourcesTest() {
        options.environment = {{"BUMPY_LOCATION_URL", server.Url()},
                               {"BUMPY_WEATHER_URL", server.Url()},
                               {"BUMPY_WEATHER_KEY", Key}};
        // The longitude holds `&` and `=` on purpose: pasted into a URL unescaped, it would split
        // off a parameter `x`. The first test expects it back whole.
        server.Answer("/json", R"({"status": "success", "lat": 51.5, "lon": "-0.1&x=1"})");
    }

    /// Lets frames pass, and gives whatever is in flight the time to finish.
    void Settle(double seconds) {
        // Counts 60 frames to the second, so Settle(1) goes round 60 times, with a wait for the
        // network before the frames of each round.
        for (int frame = 0; frame < seconds * 60; ++frame) {
            engine::WebRequest::AwaitNetwork(1);
            Frames();
        }
    }

    // Counts from the making of the server, across launches, so a test with several cases has to
    // subtract the earlier requests.
    long Asked(std::string_view path) const {
        return std::ranges::count(server.Requests(), path, &LoopbackServer::Request::path);
    }

    static bool HasBroadcast() { return WeatherController::Instance()->ShownConditions().has_value(); }

    LoopbackServer server;
};

TEST_F(WeatherSourcesTest, AsksOnceForTheWeatherAtTheLocation) {
    server.Answer("/data/2.5/weather", R"({"weather": [{"icon": "10n"}]})");
    AddScene("Next", Sources);
    LaunchBare(Sources);
    Settle(1);
    ASSERT_EQ(server.Requests().size(), 2U);
    const std::map<std::string, std::string> query{{"lat", "51.5"}, {"lon", "-0.1&x=1"}, {"APPID", Key}};
    EXPECT_EQ(server.Requests()[1].query, query);
    EXPECT_EQ(Logged("Received answer from openweathermap: Rain"), 1);
    EXPECT_EQ(Logged(Key), 0);

    const WeatherController* first = WeatherController::Instance();
    engine::SceneDirector::Load("Next");
    Settle(15);
    EXPECT_EQ(WeatherController::Instance(), first);
    EXPECT_EQ(WeatherController::Instance()->GetCurrentConditions().meteo_conditions, Rain);
    // One request from each scene's LocationManager. The weather was known by the second, so its
    // count below stays at 1.
    EXPECT_EQ(Asked("/json"), 2);
    EXPECT_EQ(Asked("/data/2.5/weather"), 1);
}

TEST_F(WeatherSourcesTest, OnlyAKnownIconReplacesTheRandomForecast) {
    // Wrong in one way at a time: an unknown icon, a good body with status 500, values of the
    // wrong type, no JSON, nothing at all, and 1,048,576 open brackets, which nest far deeper than
    // a real answer.
    const struct {
        std::string body;
        int status;
        bool accepted;
    } cases[] = {
        {R"({"weather": [{"icon": "01d"}]})", 200, true},
        {R"({"weather": [{"icon": "99x"}]})", 200, false},
        {R"({"weather": [{"icon": "13d"}]})", 500, false},
        {R"({"weather": 7})", 200, false},
        {R"({"weather": [{"icon": []}]})", 200, false},
        {"<html>", 200, false},
        {"", 200, false},
        {std::string(1 << 20, '['), 200, false},
    };
    for (const auto& c : cases) {
        server.Answer("/data/2.5/weather", c.body, c.status);
        LaunchBare(Sources);
        Settle(1);
        EXPECT_EQ(HasBroadcast(), c.accepted) << c.body.substr(0, 40);
        Quit();
    }
}

TEST_F(WeatherSourcesTest, RetriesTheLocationOnlyUntilTheServiceAnswers) {
    // Only the unreadable answer is asked for again, making 6 requests in 20 s. A readable
    // refusal, or a success with an empty longitude, ends it after one.
    const std::pair<const char*, int> cases[] = {{"not JSON", 6},
                                                 {R"({"status": "fail"})", 1},
                                                 {R"({"status": "success", "lat": "1", "lon": ""})", 1}};
    for (const auto& [body, requests] : cases) {
        server.Answer("/json", body);
        const long before = Asked("/json");
        LaunchBare(Sources);
        Settle(20);
        EXPECT_EQ(Asked("/json") - before, requests) << body;
        Quit();
    }
    EXPECT_EQ(Asked("/data/2.5/weather"), 0);
}

TEST_F(WeatherSourcesTest, ASceneMayEndWithARequestInFlight) {
    server.NeverAnswer("/json");
    AddScene("Next");
    LaunchBare(Sources);
    // No answer will come, so the waits are short, and the loop ends as soon as the server has
    // seen the request.
    for (int tries = 0; tries < 500 && Asked("/json") == 0; ++tries) {
        engine::WebRequest::AwaitNetwork(0.01);
        Frames();
    }
    // Without a request under way, the scene change below would prove nothing.
    ASSERT_GT(Asked("/json"), 0);
    engine::SceneDirector::Load("Next");
    Seconds(20);
    EXPECT_FALSE(HasBroadcast());
}

TEST_F(WeatherSourcesTest, TheDemoChangesTheWeatherOnlyAtItsBoundaries) {
    LaunchBare(R"([{"name": "Weather", "components": {"WeatherController":
                    {"DemoTimelapse": true, "Timelapse_speed": 0.3, "WeatherChangePeriod": 6}}}])");
    WeatherController& controller = *WeatherController::Instance();
    int changes = 0;
    for (int frame = 0; frame < 800; ++frame) {
        // A copy, because Frames() may change the conditions shown before the two are compared.
        const WeatherConditions before = *controller.ShownConditions();
        Frames();
        const WeatherConditions& after = *controller.ShownConditions();
        ASSERT_LT(after.hours, 24);
        if (after.meteo_conditions == before.meteo_conditions) continue;
        ++changes;
        // The hour is cut to a whole number first: 18.2 gives 18 and passes, 13.1 gives 13 and
        // fails.
        EXPECT_TRUE(after.hours != before.hours && static_cast<int>(after.hours) % 6 == 0)
            << after.ToString();
    }
    // Keeps the loop from passing because the weather hardly ever changed.
    EXPECT_GT(changes, 10);
}

}  // namespace
}  // namespace WeatherPlugin
