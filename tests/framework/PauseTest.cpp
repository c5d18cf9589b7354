/*
 * Checks how pauses from the player, ads and the background combine, and what they do to the
 * clock, to tweens and to the pause panel. Most tests drive PauseManager, AdsInterop or the
 * application directly and compare IsPaused() with the time scale. The panel tests build a small
 * HUD scene from JSON and also use taps and the Escape key.
 */
#include "engine/core/Time.h"
#include "engine/scene/Tween.h"
#include "support/FrameworkTest.h"

using namespace engine;
using namespace ZUB;

namespace {

class Pause : public FrameworkTest {
protected:
    // The JSON doubles its braces because it passes through fmt; the one plain {} receives the
    // flag as true or false.
    void StartWithPanel(bool ignoreBackground) {
        Start(fmt::format(R"([{{"name": "Hud", "components": {{"Canvas": {{}}, "PausePanel":
            {{"pannel": "Panel", "blocker": "Blocker", "ignore_application_pause": {}}}}}, "children": [
          {{"name": "Pause", "position": [500, 300], "components":
            {{"Rect": {{"size": 80}}, "Image": {{}}, "Button": {{}}, "PauseButton": {{"pause": true}}}}}},
          {{"name": "Blocker", "components": {{"Rect": {{"stretch": true}}, "Image": {{}}}}}},
          {{"name": "Panel", "components": {{"Rect": {{"size": 300}}, "Image": {{}}}}}}]}}])",
                          ignoreBackground));
    }
};

TEST_F(Pause, NoSourceLiftsAPauseThatThePlayerMadeOrThatAnAdNeeds) {
    // Capitals begin and small letters end: Player, Interstitial, Rewarded video, Background.
    const std::map<char, std::function<void()>> steps{
        {'P', [] { PauseManager::SetPause(true); }},
        {'p', [] { PauseManager::SetPause(false); }},
        {'I', [] { AdsInterop::ShowInterstitialAd(); }},
        {'i', AdsInterop::InterstitialClosed},
        {'R', [] { AdsInterop::ShowRewarded(); }},
        {'r', AdsInterop::RewardedClosed},
        {'B', [] { Application::Current().SetInBackground(true); }},
        {'b', [] { Application::Current().SetInBackground(false); }}};
    // One digit per step. In "PIip" the ad's end leaves the player's pause in place (1110), and in
    // "PPp" a second pause does not need a second release (110). Each script ends unpaused, which
    // the next one relies on.
    const std::map<std::string, std::string> pausedAfterEachStep{
        {"Ii", "10"},     {"Rr", "10"},     {"Bb", "10"},     {"PPp", "110"},
        {"PIip", "1110"}, {"PBbp", "1110"}, {"RBbr", "1110"}, {"PIBbip", "111110"}};

    Start();
    int events = 0;
    PauseManager::OnPause().Add([&](bool) { ++events; });
    for (const auto& [script, expected] : pausedAfterEachStep) {
        std::string paused;
        for (const char step : script) {
            steps.at(step)();
            Frames();
            paused += PauseManager::IsPaused() ? '1' : '0';
            EXPECT_EQ(Time::Scale(), PauseManager::IsPaused() ? 0 : 1) << script;
        }
        EXPECT_EQ(paused, expected) << script;
        // Two events per script, one on and one off, however many sources overlap; the exchange
        // resets the count for the next script.
        EXPECT_EQ(std::exchange(events, 0), 2) << script;
    }
}

TEST_F(Pause, HoldsTheClockAndEvenRealTimeTweens) {
    Start();
    Object& object = Object::Create("Mover");
    Tween::MoveX(object, 10, 1).RealTime();
    PauseManager::SetPause(true);
    // Setting the scale during a pause must not start the clock again.
    Time::SetScale(1);
    Seconds(2);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(object.Position().x, 0);

    PauseManager::SetPause(false);
    // The tween lasts one second and did not advance in the pause, so it needs its full time now.
    Seconds(1.1);
    EXPECT_EQ(object.Position().x, 10);
}

TEST_F(Pause, ThePanelFollowsThePlayersPauseButNotAnAds) {
    StartWithPanel(true);
    AdsInterop::ShowInterstitialAd();
    EXPECT_FALSE(IsActive("Panel"));
    AdsInterop::InterstitialClosed();

    Tap("Pause");
    Seconds(0.3);
    EXPECT_EQ(Find("Panel").LocalScale(), Vec2{1});
    // Blocker is stretched across the canvas, so a tap away from the panel closes it and lifts the
    // pause.
    TapAt({10, 10});
    Seconds(0.3);
    EXPECT_FALSE(PauseManager::IsPaused());
    EXPECT_FALSE(IsActive("Panel"));

    Press(KeyCode::Escape);
    EXPECT_TRUE(PauseManager::IsPaused());
    // A scene change works during a pause and lifts it.
    EXPECT_EQ(GoTo("Garage"), "Garage");
    EXPECT_FALSE(PauseManager::IsPaused());
}

// With the flag true, a trip to the background leaves nothing behind. With false, the pause
// outlasts the return and the panel is open.
TEST_F(Pause, APanelCanTurnTheBackgroundIntoThePlayersPause) {
    for (const bool ignoreBackground : {true, false}) {
        StartWithPanel(ignoreBackground);
        Application::Current().SetInBackground(true);
        Application::Current().SetInBackground(false);
        Seconds(0.3);
        EXPECT_EQ(PauseManager::IsPaused(), !ignoreBackground);
        EXPECT_EQ(IsActive("Panel"), !ignoreBackground);
    }
}

}  // namespace
