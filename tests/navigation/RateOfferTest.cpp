/*
 * Arms the rating offer through preferences, leaves a level, and follows the dialog that steps in
 * before the next scene. Answers are given by tapping, and are judged by the stored counters, the
 * opened addresses and whether the module would still ask. Counters and armings live in the
 * preferences, so what one answer leaves behind decides whether the next offer appears.
 */
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/device/Preferences.h"
#include "engine/ui/Graphics.h"
#include "navigation/rate/RateMeModule.h"
#include "support/PhoneTest.h"

using namespace engine;
using RateMePlugin::RateMeModule;

namespace {

class RateOfferTest : public PhoneTest {
protected:
    // Only requests the change to "Levels" and does not wait for it, so that the caller can see
    // which scene comes first. The arming is set once the level is reached, just before it is
    // left.
    void LeaveLevelTwo(Platform platform = Platform::Android) {
        LaunchOn(platform);
        Go("Level_2");
        Preferences::SetInt("ShowOne", 1);
        Loader::SwitchToScene("Levels");
    }

    /// The offer's rest of two minutes of game time, in less real time than an interstitial waits for.
    void PassTwoMinutes() {
        // 1.3 seconds at a hundredfold make 130 seconds of game time. The scale has to go back to
        // 1, or later waits would run a hundred times too long.
        Time::SetScale(100);
        Seconds(1.3);
        Time::SetScale(1);
    }

    /// Good ratings, bad ones and closings.
    static std::string Counts() {
        std::string counts;
        // The three counts are joined without a separator, so "010" is one bad rating; this reads
        // clearly only while each count has one digit.
        for (const std::string key : {"positive", "negative", "closed"})
            counts += std::to_string(Preferences::GetInt("RateMeModule:" + key));
        return counts;
    }
};

TEST_F(RateOfferTest, EachAnswerCountsOnceAndResumesTheSceneChange) {
    // Five stars answer at once, while four or fewer wait for "Rate". "Rate" without a star does
    // nothing, so the closing after it is what counts, and a closing after five stars adds
    // nothing.
    const std::vector<std::pair<std::vector<const char*>, std::string>> cases{
        {{"Star 5"}, "100"},         {{"Star 4", "Rate"}, "100"}, {{"Star 5", "Close"}, "100"},
        {{"Star 2", "Rate"}, "010"}, {{"Rate", "Close"}, "001"},
    };
    for (const auto& [taps, counts] : cases) {
        LeaveLevelTwo();
        ASSERT_TRUE(Arrives("RateMeScene"));
        for (const char* name : taps) Tap(name);
        ASSERT_TRUE(Arrives("Levels"));
        // Leaves time for a second count or a second opened address to show up.
        Seconds(2);
        EXPECT_EQ(Counts(), counts) << taps[0];
        // The comparison yields 0 or 1, so a good rating must open exactly one address and the
        // other answers none.
        EXPECT_EQ(Device::OpenedUrls().size(), counts == "100");
        EXPECT_EQ(RateMeModule::IsValidEvaluation(), counts != "100");
        // Without this the counters would add up from case to case, and the first good rating
        // would silence the offer for the rest.
        Preferences::DeleteAll();
    }
}

TEST_F(RateOfferTest, TheSecondArmingAsksAgainAndTwoBadRatingsAreTheLast) {
    LeaveLevelTwo();
    ASSERT_TRUE(Arrives("RateMeScene"));
    Tap("Star 2");
    Tap("Rate");
    ASSERT_TRUE(Arrives("Levels"));
    PassTwoMinutes();

    Go("Level_5");
    Preferences::SetInt("ShowTwo", 1);
    Loader::SwitchToScene("Levels");
    ASSERT_TRUE(Arrives("RateMeScene"));
    // Asking uses up the arming, so the same one cannot bring the dialog back.
    EXPECT_EQ(Preferences::GetInt("ShowTwo"), 0);
    Tap("Star 1");
    Tap("Rate");
    ASSERT_TRUE(Arrives("Levels"));
    EXPECT_EQ(Counts(), "020");
    EXPECT_FALSE(RateMeModule::IsValidEvaluation());

    // The rest has passed again, so it is the two bad ratings that keep the dialog away, not the
    // waiting time.
    PassTwoMinutes();
    Go("Level_2");
    Preferences::SetInt("ShowOne", 1);
    Loader::SwitchToScene("Levels");
    EXPECT_TRUE(Arrives("Levels"));
    EXPECT_EQ(Preferences::GetInt("ShowOne"), 0) << "asked, and refused";
}

TEST_F(RateOfferTest, StarsLightUpToThePressedOne) {
    LeaveLevelTwo();
    ASSERT_TRUE(Arrives("RateMeScene"));
    Tap("Star 3");
    // Gives the stars time to reach their final opacity before it is read.
    Seconds(2);
    EXPECT_EQ(Find("Star 1").Require<Image>().GetColor().a, 1);
    EXPECT_EQ(Find("Star 3").Require<Image>().GetColor().a, 1);
    EXPECT_LT(Find("Star 4").Require<Image>().GetColor().a, 0.5);
    EXPECT_EQ(Counts(), "000") << "a bad rating waits for the button";
}

TEST_F(RateOfferTest, IsPassedOverOfflineAndWithoutAStore) {
    LeaveLevelTwo();
    // The network goes after the scene change was requested, so reachability has to be looked at
    // later than the request.
    Device::SetNetwork(Reachability::NotReachable);
    EXPECT_TRUE(Arrives("Levels"));
    EXPECT_EQ(Preferences::GetInt("ShowOne"), 0) << "the chance is used up";

    LeaveLevelTwo(Platform::Desktop);
    EXPECT_TRUE(Arrives("Levels"));
    // A direct call is refused on this platform too, not just the offer between scenes.
    EXPECT_FALSE(RateMeModule::ShowDialogue(true, true, false));
}

TEST_F(RateOfferTest, ACloseButtonThatNobodyHearsLeadsToTheFirstScene) {
    AddScene("Level_3", R"([{"name": "Canvas", "components": {"Canvas": {}}, "children": [
        {"name": "Close", "components": {"Rect": {"size": 200}, "Image": {}, "CloseButton": {}}}]}])");
    for (const bool moduleStarted : {false, true}) {
        LaunchOn(Platform::Android);
        // Once started, the module hears every close, even while its dialog is hidden.
        if (moduleStarted) {
            // This query is what starts the module; the two rounds differ in nothing else.
            EXPECT_FALSE(RateMeModule::IsVisible());
        }
        Go("Level_3");
        Tap("Close");
        Seconds(2);
        // A close the module hears is counted and leaves the scene as it is; an unheard one makes
        // the button go to the main menu itself.
        EXPECT_EQ(Loader::GetCurrentSceneName(), moduleStarted ? "Level_3" : "MainMenu");
        EXPECT_EQ(Counts(), moduleStarted ? "001" : "000");
    }
}

TEST_F(RateOfferTest, TheTemplateShowsInPlaceUntilItWasClosedThreeTimes) {
    // Mixes three kinds of line ending, a key in the wrong case, an empty key and a line without a
    // colon. The text keyed 10 is the one shown, and only its first colon parts key from text.
    WriteResource("RateMeModuleRes/RateMeText.txt",
                  "english:no\r\n:no\rEnglish:first\n10:Stars: how many?\nRussian");
    LaunchOn(Platform::Editor);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(RateMeModule::ShowDialogue(true, false, false));
        Frames(2);
        EXPECT_EQ(Find("Question").Require<Text>().text, "Stars: how many?");
        Tap("Close");
        EXPECT_EQ(SceneDirector::FindByName("Question"), nullptr);
        EXPECT_FALSE(RateMeModule::ShowDialogue(true, false, false)) << "not within a minute";
        // Goes past the minute's rest, so the refusal after the loop can only come from the three
        // closings.
        Seconds(61);
    }
    EXPECT_FALSE(RateMeModule::ShowDialogue(true, false, false));
}

}  // namespace
