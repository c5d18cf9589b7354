/*
 * Launches the game, changes ad and analytics settings and records the events raised in the notes
 * list. The ads member plays the ad back end: served says which types it has, and accepts whether
 * it takes a request to show one.
 */
#include "engine/device/Preferences.h"
#include "framework/hubs/AnalyticsManager.h"
#include "support/FrameworkTest.h"

using namespace engine;
using namespace ZUB;
using testing::ElementsAre;

namespace {

using Hubs = FrameworkTest;

TEST_F(Hubs, TheOldNoAdsKeyBecomesRewardedOnlyForGood) {
    LaunchBare();
    EXPECT_EQ(AdsInterop::GetEnabledAdTypes(), AdTypeFlags::Everything);
    Preferences::SetInt("AdmobDisabled", 1);
    // The second launch finds the old key gone and must still yield Rewarded, so the first has to
    // store the converted setting.
    for (int launch = 0; launch < 2; ++launch) {
        LaunchBare();
        EXPECT_EQ(AdsInterop::GetEnabledAdTypes(), AdTypeFlags::Rewarded);
        EXPECT_FALSE(Preferences::Has("AdmobDisabled"));
    }
}

TEST_F(Hubs, OnlyAdTypesThatTheBackEndReallySwitchesAreAnnounced) {
    Start();
    ads->served = With(AdTypeFlags::Small, AdType::Rewarded, true);
    AdsInterop::OnAdsEnabled().Add(
        [this](AdType type, bool on) { notes.push_back(fmt::format("{} {}", ToString(type), on)); });
    AdsInterop::EnableAdTypes(AdTypeFlags::Everything);
    // Rewarded is on already and is not announced again; only Small changes.
    AdsInterop::EnableAdTypes(AdTypeFlags::Rewarded);
    EXPECT_THAT(notes, ElementsAre("Small true", "Rewarded true", "Small false"));
}

TEST_F(Hubs, CloseHandlersCanTellARealAdFromARefusedOne) {
    Start();
    // A throwing handler is logged and does not stop the close event. It makes one error, not two,
    // as the refused ad raises no shown event.
    AdsInterop::OnRewardedShown().Add([] { throw std::runtime_error("broken"); });
    AdsInterop::OnRewardedClosed().Add(
        [this] { notes.emplace_back(AdsInterop::rewarded_shown() ? "real" : "refused"); });
    for (const bool accepts : {true, false}) {
        ads->accepts = accepts;
        EXPECT_EQ(AdsInterop::ShowAd(AdType::Rewarded), accepts);
        AdsInterop::RewardedClosed();
    }
    EXPECT_THAT(notes, ElementsAre("real", "refused"));
    EXPECT_EQ(TakeErrors("AdsInterop"), 1);
}

TEST_F(Hubs, AnalyticsReportTheStartAndEachScreenOnPhonesOnly) {
    const auto play = [this](Platform platform) {
        options.platform = platform;
        Launch();
        // Subscribed before the frames below run, so that the report of the start is heard too.
        AnalyticsManager::OnLogEvent().Add(
            [this](std::string_view name, const AnalyticsManager::FieldTable& fields) {
                notes.push_back(fmt::format("{}({})", name, AnalyticsManager::ConvertFieldsToString(fields)));
            });
        Frames();
        Settle();
        // Becomes the suffix of the screen name, as in Levels_2.
        AnalyticsManager::game_mode() = 2;
        Loader::SwitchViaEmpty("Levels");
        Settle();
        AnalyticsManager::Log("Own", {{"a", 1}, {"b", "x"}});
        // One character over the limit of 40, so the event is refused, with the error logged on
        // both platforms.
        AnalyticsManager::Log(std::string(41, 'n'));
        EXPECT_EQ(TakeErrors("Param names can be 1..40 characters long!"), 1);
        return TakeNotes();
    };
    EXPECT_THAT(play(Platform::Android), ElementsAre("StartApplication()", "LogScreen(message:MainMenu)",
                                                     "LogScreen(message:Levels_2)", "Own(a:1;b:x)"));
    EXPECT_THAT(play(Platform::Desktop), ElementsAre());
}

}  // namespace
