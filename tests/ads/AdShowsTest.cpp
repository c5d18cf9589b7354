/*
 * Plays ad shows through `AdsManager` in a launched game and checks the events, the pause, scene
 * changes and logs that follow. Cases of `ShowsAcrossThreads` run once per platform in the list
 * below them; those of `AdsTest` pick their own. A case requests a show, ends it by tapping a
 * label or lets time pass, then compares. Settings, templates and scenes that a case replaces are
 * written before `LaunchOn`.
 */
#include <gmock/gmock.h>

#include "ads/AdsManager.h"
#include "ads/banner/BannerLifecycle.h"
#include "ads/banner/BannerListener.h"
#include "ads/settings/AdsSettings.h"
#include "engine/core/Enum.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/physics/Physics.h"
#include "framework/hubs/AnalyticsManager.h"
#include "framework/services/PauseManager.h"
#include "navigation/SceneLoader.h"
#include "support/PhoneTest.h"

using namespace engine;
using namespace ZUB;
using namespace ZUB::ADS;
using testing::ElementsAre;

namespace {

/// What every back-end promises. The Android one reports from another thread.
class ShowsAcrossThreads : public PhoneTest, public testing::WithParamInterface<Platform> {
protected:
    void SetUp() override {
        LaunchOn(GetParam());
        AdsManager::OnInterstitialClosed().Add(Note("interstitial closed"));
        AdsManager::OnRewardedComplete().Add(Note("video completed"));
        AdsManager::OnRewardedClosed().Add(Note("video closed"));
    }

    Action Note(const char* what) {
        return [this, what] { events.emplace_back(what); };
    }
    // Empties the list as it returns it, so a comparison covers only what came since the previous
    // one, and checks its order too.
    std::vector<std::string> Taken() { return std::exchange(events, {}); }

    std::vector<std::string> events;
};

TEST_P(ShowsAcrossThreads, AnInterstitialWaitsForItsIntervalAndHoldsTheSceneChange) {
    Go("Levels");
    EXPECT_THAT(Taken(), ElementsAre()) << "none on leaving the menu";
    Go("Garage");
    EXPECT_THAT(Taken(), ElementsAre("interstitial closed")) << "refused, as the interval is running";

    Seconds(30);
    // Only asks for the change. The interval has run out, so an ad opens and the scene stays
    // "Garage" until the ad is closed.
    Loader::SwitchToScene("Level_3");
    Seconds(5);
    // A trip to the background must neither close the ad nor end the pause it holds.
    Application::Current().SetInBackground(true);
    Frames(5);
    Application::Current().SetInBackground(false);
    Frames(5);
    EXPECT_TRUE(AdsManager::IsDisplayedInterstitial());
    EXPECT_TRUE(PauseManager::IsPaused());
    EXPECT_EQ(Loader::GetCurrentSceneName(), "Garage");

    TapLabel("Close");
    // Closing starts the interval anew, so nearly the whole 30 seconds are left.
    EXPECT_NEAR(AdsManager::GetInterDelayLeft(), 30, 0.2);
    ASSERT_TRUE(Arrives("Level_3"));
    EXPECT_THAT(Taken(), ElementsAre("interstitial closed"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(AdsManager::IsInterstitialReady()) << "the next one has loaded";
}

TEST_P(ShowsAcrossThreads, OnlyACompletedVideoRewards) {
    ASSERT_TRUE(AdsManager::TryShowRewardedVideoAd(Note("reward"), Note("no reward")));
    TapLabel("Close");
    EXPECT_THAT(Taken(), ElementsAre("no reward", "video closed"));
    // A rewarded video restarts the interstitial's interval too, even when it was closed early.
    EXPECT_NEAR(AdsManager::GetInterDelayLeft(), 30, 0.2);

    Seconds(1);
    ASSERT_TRUE(AdsManager::TryShowRewardedVideoAd(Note("reward"), Note("no reward")));
    // The call during a running show opens no second ad: its reward joins the first one's, in call
    // order, and a single tap ends both. The error it logs has to be taken.
    EXPECT_TRUE(AdsManager::TryShowRewardedVideoAd(Note("joined"), nullptr));
    EXPECT_EQ(TakeErrors("subscribed to current shown"), 1);
    TapLabel("Complete");
    EXPECT_THAT(Taken(), ElementsAre("reward", "joined", "video completed", "video closed"));
    EXPECT_FALSE(PauseManager::IsPaused());
}

TEST_P(ShowsAcrossThreads, ARewardThatChangesTheSceneDoesSoOnceUnderFullCover) {
    Go("Garage");
    // A covered change adds 1 and an uncovered one 100, so the expected 1 proves both conditions:
    // two covered changes would give 2, an uncovered one at least 100.
    int changes = 0;
    bool covered = false;
    Loader::OnScreenObscured().Add([&] { covered = true; });
    SceneDirector::OnActiveSceneChanged().Add(
        [&](const std::string&, const std::string&) { changes += covered ? 1 : 100; });

    AdsManager::TryShowRewardedVideoAd([] { Loader::SwitchToScene("Levels"); }, nullptr);
    TapLabel("Complete");
    ASSERT_TRUE(Arrives("Levels"));
    Seconds(2);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(PauseManager::IsPaused());
}

TEST_P(ShowsAcrossThreads, WithoutAnAdEachRequestStillEndsInOneClose) {
    Device::SetNetwork(engine::Reachability::NotReachable);
    AdsManager::ShowInterstitial(true);
    EXPECT_THAT(Taken(), ElementsAre()) << "never inside the call";
    Seconds(1);
    AdsManager::ShowRewardedVideoAd();
    Seconds(1);
    EXPECT_THAT(Taken(), ElementsAre("interstitial closed", "video closed"));
    // The Android back-end logs an error for both failed shows; the other two platforms log none.
    EXPECT_EQ(TakeErrors("show failed: No fill"), GetParam() == Platform::Android ? 2 : 0);
    EXPECT_FALSE(PauseManager::IsPaused());
}

TEST_P(ShowsAcrossThreads, APlayerWithoutAdsIsRewardedWithoutOne) {
    AdsManager::DisableAdTypes(AdTypeFlags::Everything);
    // With the last argument true, a player whose ads are disabled still gets the reward, followed
    // by the events of a completed video.
    EXPECT_TRUE(AdsManager::TryShowRewardedVideoAd(Note("reward"), Note("no reward"), true));
    Frames(3);
    EXPECT_THAT(Taken(), ElementsAre("reward", "video completed", "video closed"));
}

struct BannerWatcher : BannerListener {
    void BannerUpdated(Vec2 sz, Vec2 at) override { std::tie(size, anchor) = std::pair(sz, at); }
    // No expected size or anchor is negative, so the comparisons hold only after an update has
    // arrived.
    Vec2 size{-1};
    Vec2 anchor{-1};
};

TEST_P(ShowsAcrossThreads, TheBannerFollowsTheScenesAndGivesWay) {
    // `corner` is a share of the screen, measured from the bottom left: 0.95 and 0.97 lie near the
    // top right.
    const auto drawnAt = [&](Vec2 corner) { return Gui::Covers(Screen::Size() * corner); };
    constexpr Vec2 TopRight{0.95F, 0.97F};
    constexpr Vec2 Bottom{0.5F, 0.03F};
    Object& object = Object::Create("Watcher");
    // The reference to the watcher is used after several scene changes, so its object must outlive
    // them.
    object.KeepAcrossScenes();
    const auto& watcher = object.Add<BannerWatcher>();

    Seconds(3);
    EXPECT_TRUE(drawnAt(Bottom));
    Go("Level_3");
    EXPECT_TRUE(drawnAt(TopRight));
    EXPECT_EQ(watcher.anchor, Vec2(1, 1));
    // The ratio, 6.4, holds at whatever scale the banner is drawn.
    EXPECT_NEAR(watcher.size.x / watcher.size.y, 320.0 / 50, 0.01);

    AdsManager::ShowInterstitial(true);
    EXPECT_FALSE(AdsManager::GetBannerVisible());
    TapLabel("Close");
    EXPECT_TRUE(drawnAt(TopRight));

    Go("Garage");
    EXPECT_FALSE(drawnAt(TopRight));
    EXPECT_EQ(watcher.size, Vec2(0));
    navigation::SceneLoader::OverrideBannerSettings(true);
    Go("Garage");
    EXPECT_TRUE(drawnAt(TopRight));
    Go("Levels");
    EXPECT_FALSE(drawnAt(TopRight) || drawnAt(Bottom)) << "the override was for one scene";
    Go("MainMenu");
    EXPECT_TRUE(drawnAt(Bottom));
    EXPECT_FALSE(drawnAt(TopRight));
}

TEST_P(ShowsAcrossThreads, AnEntryThatADeveloperIgnoresReportsItsStatus) {
    std::vector<AdStatus> reported;
    AdsManager::OnStatusChanged::Add(
        [&](const std::shared_ptr<IAdStatus>& status) { reported.push_back(status->status()); });
    const auto entry = AdsManager::GetAdStatus(AdType::Rewarded).at(0);
    EXPECT_TRUE(entry->IsReady());
    EXPECT_EQ(entry->GetIdentifier(), AdsManager::GetAdOrder(AdType::Rewarded).at(0)->identifier());

    // The first toggle takes the entry out of use, the second brings it back to `Idle`.
    entry->ToggleIgnoreMode();
    Frames(2);
    EXPECT_THAT(reported, testing::Contains(AdStatus::Skiped));
    entry->ToggleIgnoreMode();
    Frames(2);
    EXPECT_EQ(AdsManager::GetAdStatus(AdType::Rewarded)[0]->status(), AdStatus::Idle);
}

// Runs the cases above on the three platforms. GoogleTest puts the returned text into the test's
// name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(On, ShowsAcrossThreads,
                         testing::Values(Platform::Editor, Platform::IOS, Platform::Android),
                         [](const auto& test) { return std::string(EnumName(test.param)); });

using AdsTest = PhoneTest;

TEST_F(AdsTest, TheDesktopHasNoAdsAndNoAnalytics) {
    LaunchOn(Platform::Desktop);
    Go("Levels");
    // Longer than the 30 seconds that hold back an interstitial elsewhere, so the interval cannot
    // explain its absence.
    Seconds(40);
    Go("Level_3");
    EXPECT_FALSE(AdsManager::GetBannerVisible() || AdsManager::IsInterstitialReady() ||
                 AdsManager::IsRewardedReady());
    EXPECT_FALSE(std::filesystem::exists(options.dataFolder / "analytics-sdk.jsonl"));
}

TEST_F(AdsTest, AnInterstitialStandsInForAMissingVideo) {
    SetRemoteSettings(R"({"use_ad_rewarded": false})");
    LaunchOn(Platform::Editor);
    int rewards = 0;
    int failures = 0;
    // Remote settings have switched the videos off, so the call opens an interstitial, and its end
    // counts as the reward.
    EXPECT_TRUE(AdsManager::ShowRewardedElseInterAd([&] { ++rewards; }, [&] { ++failures; }));
    TapLabel("Interstitial Ad");
    EXPECT_EQ(std::pair(rewards, failures), std::pair(1, 0));

    AdsManager::DisableAdTypes(AdTypeFlags::Interstitial);
    EXPECT_FALSE(AdsManager::ShowRewardedElseInterAd([&] { ++rewards; }, [&] { ++failures; }));
    Frames(3);
    // The counters run on from the first half: still one reward, and now one failure, reported
    // besides the false result.
    EXPECT_EQ(std::pair(rewards, failures), std::pair(1, 1));
}

TEST_F(AdsTest, TheBlockerCoversTheBannerAndNothingElse) {
    // The camera stands away from the origin, so the blocker is found only if it follows the
    // camera.
    AddScene("Level_3", R"([{"name": "Camera", "position": [40, 5], "components": {"Camera": {}},
                             "children": [{"template": "BannerBlocker"}]}])");
    LaunchOn(Platform::IOS);
    Seconds(3);
    Go("Level_3");
    const auto blocked = [](Vec2 pixel) {
        return !Physics::OverlapPoint(Camera::Current()->ScreenToWorldPoint(pixel)).empty();
    };
    // The banner fills the top right, so this is its lower left corner. Points 20 pixels left of
    // it or below it must stay free.
    const Vec2 corner = Screen::Size() - AdsManager::GetBannerSizeInPX();
    EXPECT_TRUE(blocked(corner) && blocked(Screen::Size()));
    EXPECT_FALSE(blocked(corner - Vec2(20, 0)) || blocked(corner - Vec2(0, 20)));
    AdsManager::HideSmallBanner();
    EXPECT_FALSE(blocked(corner));
}

TEST_F(AdsTest, TheStandInNetworkTakesItsChanceOfNoFillAndItsDelayFromItsTemplate) {
    const auto provider = [](const char* fields) {
        return fmt::format(R"({{"name": "[Editor] Ads Provider", "components": {{"DummyProvider": {}}}}})",
                           fields);
    };
    // The chance is a share, so 1 makes all requests fail.
    WriteResource("templates/EditorAdsProvider.json", provider(R"({"fail_percent": 1})"));
    LaunchOn(Platform::Editor);
    Seconds(2);
    EXPECT_FALSE(AdsManager::IsInterstitialReady() || AdsManager::IsRewardedReady());
    EXPECT_EQ(AdsManager::GetAdStatus(AdType::Interstitial).at(0)->GetError(), "No Fill");
    Quit();

    WriteResource("templates/EditorAdsProvider.json", provider(R"({"request_delay": 4})"));
    LaunchOn(Platform::Editor);
    EXPECT_FALSE(AdsManager::IsInterstitialReady());
    ASSERT_TRUE(Until(&AdsManager::IsInterstitialReady));
    // The request starts about 1 second after the launch and takes the 4 seconds set above, which
    // makes 5.
    EXPECT_NEAR(Time::Real(), 5, 0.5) << "asked a second after the launch";
}

TEST_F(AdsTest, AdsWaitForAConsentThatIsAskedFor) {
    WriteResource("settings/AdsSettingsAndroid.json", R"({"ask_consent": 2})");
    LaunchOn(Platform::Android);
    EXPECT_FALSE(AdsManager::IsRewardedReady());
    AdsSettings::SetConsent(true);
    Frames();
    EXPECT_TRUE(AdsManager::IsRewardedReady());
}

TEST_F(AdsTest, BothAnalyticsServicesHearOfScreensAndShows) {
    using testing::HasSubstr;
    SetRemoteSettings(R"({"analytics_ad_allowed": true})");
    LaunchOn(Platform::IOS);
    Go("Garage");
    AdsManager::ShowInterstitial();
    AdsManager::ShowRewardedVideoAd();
    TapLabel("Complete");
    std::string letters;
    // The letter takes two bytes in UTF-8, so 150 make 300 bytes.
    for (int i = 0; i < 150; ++i) letters += "я";
    AnalyticsManager::Log("Long", {{"text", "  " + letters}, {"none", {}}});
    AnalyticsManager::Log("LogScreen", {{"other", 1}});
    EXPECT_EQ(TakeErrors("the event has no \"message\""), 2);

    const std::string sdk = ReadFile(options.dataFolder / "analytics-sdk.jsonl").value();
    EXPECT_THAT(sdk, HasSubstr(R"({"event":"StartApplication","parameters":{}})"));
    EXPECT_THAT(sdk, HasSubstr(R"({"screen":"Garage","class":"game.scene"})"));
    EXPECT_THAT(
        sdk, testing::ContainsRegex(R"("lastTime":[0-9]+,"valid":"False","ad":"Interstitial","lastNet":"")"));
    EXPECT_THAT(sdk, HasSubstr(R"({"ad":"Rewarded","action":"Reward","adapter":"Dummy1_First"})"));
    // The SDK's log drops the leading spaces and keeps 200 bytes, which is 100 whole letters; an
    // absent value becomes 0.
    EXPECT_THAT(sdk, HasSubstr('"' + letters.substr(0, 200) + R"(","none":0)"));

    const std::string own = ReadFile(options.dataFolder / "analytics-engine.jsonl").value();
    EXPECT_THAT(
        own, HasSubstr(
                 R"("LogScreen","values":{"screen":"Garage"},"limitUserTracking":true,"deviceStats":false)"));
    // The other log keeps the full 300 bytes.
    EXPECT_THAT(own, HasSubstr(letters));
}

}  // namespace
