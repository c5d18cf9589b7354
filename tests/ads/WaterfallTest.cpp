/*
 * Drives the loading and showing of ads against a fake network that never reports a result by
 * itself. A test passes an order to Use, which creates entries labelled a, b and so on, then plays
 * the network's part by calling the units' report methods, and lets frames or seconds pass so that
 * the manager can react. The fixture owns the network and registers it after the launch, so a test
 * that launches again and wants it must register it again. The last fixture sends reports from a
 * second thread while frames run.
 */
#include <thread>

#include "ads/AdsManager.h"
#include "ads/settings/AdsSettings.h"
#include "ads/waterfall/AdBannerAgent.h"
#include "ads/waterfall/MediationManager.h"
#include "audio/core/AudioControllerBase.h"
#include "engine/device/Device.h"
#include "engine/device/Preferences.h"
#include "framework/services/PauseManager.h"
#include "support/PhoneTest.h"

using namespace engine;
using namespace ZUB;
using namespace ZUB::ADS;

namespace {

/// An ad unit that reports only what the test tells it to.
struct Unit : AdBannerAgent {
    std::string GetNetwork() const override { return "Net"; }
    std::string GetMediationInfo() const override { return ""; }
    // Records the place the ad was requested for and counts the request, nothing more. The unit
    // then stays in loading until the test sends a report or the manager's own timeout ends it.
    std::string RequestAd() override {
        loadedPosition = GetPosition();
        loadedSize = GetSize();
        ++requests;
        return "";
    }
    void ShowAd() override {
        // Throws before the flag is set, so a broken unit is never counted as on screen.
        if (broken) throw std::runtime_error("broken");
        onScreen = true;
    }
    void HideAd() override { onScreen = false; }

    int requests = 0;
    bool onScreen = false;
    bool broken = false;
};

struct Network : IAdProvider {
    void PrepareSettings(IMediationInfo& /*info*/) override {}
    // The listener is kept even when silent, so that a test can give the answer later, from
    // whichever thread it likes.
    void InitMain(std::shared_ptr<IAdProviderListener> to) override {
        listener = std::move(to);
        ++starts;
        if (!silent) listener->OnInitializeDone();
    }
    std::shared_ptr<AdBannerAgent> InitBanner(const IMediationInfo& info) override {
        // A new unit takes the place of an older one with the same label, whatever its ad type.
        // After a second order creates entries, lookups by label therefore reach the newest units.
        return units[info.GetLabel()] = std::make_shared<Unit>();
    }
    std::shared_ptr<AdAgent> InitInterstitial(const IMediationInfo& info) override {
        return InitBanner(info);
    }
    std::shared_ptr<AdAgent> InitRewarded(const IMediationInfo& info) override { return InitBanner(info); }

    std::map<std::string, std::shared_ptr<Unit>> units;
    std::shared_ptr<IAdProviderListener> listener;
    int starts = 0;
    bool silent = false;
};

class WaterfallTest : public PhoneTest {
protected:
    using Order = AdsSettingsData::Order AdsSettingsData::*;

    void SetUp() override {
        LaunchOn(Platform::Editor);
        AdProviders::Register({"Net", [this] { return &network; }});
    }

    /// Entries "a", "b" and so on, at those levels, for one type.
    void Use(Order order, const std::vector<int>& levels,
             LoadingManagerMode pace = LoadingManagerMode::Optimal,
             LoadingNetMode sharing = LoadingNetMode::Default) {
        // The order is a pointer to one of the record's index lists, so one helper serves each ad
        // type. Levels {2, 2, 1, 0} give entries a to d and the indexes 0 to 3 in the chosen list.
        AdsSettingsData record;
        record.loadingMode = pace;
        for (const int level : levels) {
            const auto index = static_cast<int>(record.providers.size());
            record.providers.emplace_back("Net", std::string(1, static_cast<char>('a' + index)), "", level)
                .load_mode = sharing;
            (record.*order).push_back(index);
        }
        MediationManager::CreateOrUpdateProviders(record);
        Frames(4);
    }

    // Throws for a label that no unit was created for, which ends the test instead of adding an
    // empty entry.
    Unit& Of(const char* label) { return *network.units.at(label); }

    /// The labels of the entries that are loading.
    std::string Loading() const {
        // The map is sorted by label, so the result is alphabetical and says nothing about which
        // entry started first. Units left from an earlier order are counted too.
        std::string labels;
        for (const auto& [label, unit] : network.units)
            labels += unit->status() == AdStatus::Loading ? label : "";
        return labels;
    }

    void Load(const char* label) {
        Of(label).OnAdLoaded();
        Frames(2);
    }
    void Fail(const char* label) {
        Of(label).OnAdFailedToLoad("No Fill", AdAgent::UsualBackOff);
        Frames(2);
    }

    Network network;
};

TEST_F(WaterfallTest, ThePaceDecidesWhichEntriesLoadAtOnce) {
    using enum LoadingManagerMode;
    for (const auto& [pace, loading] :
         {std::pair{Optimal, "ab"}, {HighePerformance, "a"}, {FastRequests, "abd"}}) {
        // The empty order drops the entries of the previous round and the clear forgets their
        // units, so each pace starts with four fresh ones. Of four equal entries Optimal loads the
        // first two, HighePerformance one, and FastRequests the first two and the last.
        Use(&AdsSettingsData::Interstitial, {});
        network.units.clear();
        Use(&AdsSettingsData::Interstitial, {0, 0, 0, 0}, pace);
        EXPECT_EQ(Loading(), loading);
    }
}

TEST_F(WaterfallTest, HigherLevelsGoFirstAndTheStateCheckOutlivesTheStepDown) {
    // a and b share level 2 and take turns; c, one level lower, starts about a second after both
    // have failed.
    Use(&AdsSettingsData::Interstitial, {2, 2, 1, 0});
    EXPECT_EQ(Loading(), "a");
    Fail("a");
    EXPECT_EQ(Loading(), "b");
    Fail("b");
    EXPECT_EQ(Loading(), "");
    Seconds(1.1);
    EXPECT_EQ(Loading(), "c");

    Seconds(10);
    // c never reports, so it runs out of time after 25 / 4 = 6.25 seconds, well within the 10, and
    // d gets its turn.
    EXPECT_EQ(Of("c").status(), AdStatus::Timeout) << "after a quarter of the 25 s interval";
    EXPECT_EQ(Loading(), "d");
    // 1.1 + 10 + 17 is 28.1 seconds since a failed, past its 25 second interval. The second
    // request shows that its timer went on while lower levels were loading.
    Seconds(17);
    EXPECT_EQ(Of("a").requests, 2) << "one interval after it failed";
}

TEST_F(WaterfallTest, EntriesShareANetworkAsTheirModeSays) {
    AdsSettings::SetForcePrepareAllNetworksMode(true);
    Use(&AdsSettingsData::Interstitial, {0, 0}, LoadingManagerMode::Optimal, LoadingNetMode::SingleCache);
    // With SingleCache a loaded ad blocks its neighbour just as a loading one does. With
    // SingleRequest, further down, b waits only until a has finished loading.
    EXPECT_EQ(Of("b").GetError(), "Another is already processed");
    Load("a");
    Seconds(3);
    EXPECT_EQ(Of("b").requests, 0) << "not while the network holds an ad";

    Use(&AdsSettingsData::Rewarded, {0, 0}, LoadingManagerMode::Optimal, LoadingNetMode::SingleRequest);
    EXPECT_EQ(Loading(), "a");
    Load("a");
    Seconds(3);
    EXPECT_EQ(Loading(), "b");
}

TEST_F(WaterfallTest, NothingIsRequestedOffline) {
    Device::SetNetwork(engine::Reachability::NotReachable);
    Use(&AdsSettingsData::Interstitial, {0});
    Seconds(5);
    // Without a connection the network is not even initialised, let alone asked for an ad.
    EXPECT_EQ(network.starts, 0);
    Device::SetNetwork(engine::Reachability::Carrier);
    Seconds(1.2);
    EXPECT_EQ(Loading(), "a");
}

TEST_F(WaterfallTest, AShowThatThrowsPassesToTheNextEntry) {
    Use(&AdsSettingsData::Interstitial, {0, 0});
    Load("a");
    Load("b");
    Of("a").broken = true;
    // The call succeeds because b steps in; the exception from a is kept as that entry's error and
    // logged once.
    EXPECT_TRUE(AdsManager::ShowInterstitial(true));
    EXPECT_EQ(TakeErrors("[Net_a]"), 1);
    EXPECT_EQ(Of("a").GetError(), "Show failed:broken");
    EXPECT_TRUE(Of("b").onScreen);
    EXPECT_EQ(AdsManager::GetInfoLastActiveAd(AdType::Interstitial), "Net_b");
}

TEST_F(WaterfallTest, ABetterBannerWaitsForTheShownOnesFiveSeconds) {
    Use(&AdsSettingsData::Banner, {0, 0});
    AdsManager::ShowSmallBanner();
    Seconds(5);  // the menu's first banner has had its time
    Load("b");
    ASSERT_TRUE(Of("b").onScreen);
    // a stands before b in the order, so it is the better one. It loads 2 seconds into b's time,
    // is still held back at 4.5 and takes over by 5.2.
    Seconds(2);
    Load("a");
    Seconds(2.5);
    EXPECT_FALSE(Of("a").onScreen);
    Seconds(0.7);
    EXPECT_TRUE(Of("a").onScreen && !Of("b").onScreen);

    AdsManager::RefreshSmallBanner(AdPosition::Top_Left, {});
    EXPECT_FALSE(Of("a").onScreen);
    // A loaded ad belongs to the position it was requested for, so moving the banner asks both
    // entries again.
    EXPECT_EQ(Loading(), "ab") << "again, for the new place";
    Load("b");
    ASSERT_TRUE(Of("b").onScreen);
    Use(&AdsSettingsData::Banner, {0});
    EXPECT_FALSE(Of("b").onScreen) << "the new order no longer has it";
}

TEST_F(WaterfallTest, TheEditorsOtherTestRecordsFindAnAd) {
    for (const auto& [mode, entries] : {std::pair{1, 30}, {2, 3}}) {
        Preferences::SetInt("useadineditormode", mode);
        LaunchOn(Platform::Editor);
        EXPECT_EQ(AdsManager::GetAdOrder(AdType::Rewarded).size(), entries);
        EXPECT_TRUE(AdsManager::IsRewardedReady());
    }
    // Still in mode 2 after the loop: its first entry has failed, and a rewarded ad was ready all
    // the same, through another entry.
    EXPECT_EQ(AdsManager::GetAdStatus(AdType::Rewarded)[0]->GetError(), "mediation SDK not found");
}

TEST_F(WaterfallTest, TheMuteOfTheGamesSoundDoesNotReachTheNetworks) {
    Preferences::SetInt("useadineditormode", 2);
    LaunchOn(Platform::Editor);
    AdsSettings::SetNativeDebug(true);
    Frames(2);
    // Proves that option changes do reach the networks, without which the missing mute line at the
    // end would mean nothing.
    EXPECT_GE(Logged("Dummy Update debug mode True"), 1) << "the networks hear other options";
    for (const float volume : {0.005F, 1.0F}) {
        Audio::AudioControllerBase::SetVolume(volume, true);
        Frames(2);
        EXPECT_EQ(AdsInterop::IsMutedAdSounds(), volume < 0.01F);
    }
    EXPECT_EQ(Logged("muted sounds"), 0);
}

class WaterfallThreads : public WaterfallTest {
protected:
    /// While frames go on.
    void FromAnotherThread(const std::function<void()>& reports) {
        // The frames run while the thread may still be reporting, and the join comes before the
        // return, so callers may capture locals by reference. The later frames handle what arrived
        // last.
        std::thread thread(reports);
        Frames(3);
        thread.join();
        Frames(4);
    }
};

TEST_F(WaterfallThreads, ANetworkThatTimedOutIsUsedWhenItAnswersAfterAll) {
    network.silent = true;
    Use(&AdsSettingsData::Interstitial, {0});
    Seconds(5.1);
    EXPECT_EQ(TakeErrors("canceld by time out"), 1);
    EXPECT_EQ(AdsManager::GetAdStatus(AdType::Interstitial)[0]->GetError(), "canceld by time out");

    FromAnotherThread([&] { network.listener->OnInitializeDone(); });
    EXPECT_EQ(Loading(), "a");
    // The late answer completes the first start; the network is not initialised a second time.
    EXPECT_EQ(network.starts, 1);
}

TEST_F(WaterfallThreads, WhateverAVideoReportsItClosesOnceAndRewardsAtMostOnce) {
    // c: completed, x: closed, f: failed.
    for (const auto& [reports, expected] :
         {std::pair{"ccxx", "RC"}, {"f", "FC"}, {"fx", "FC"}, {"fcx", "FC"}, {"cfx", "RC"}}) {
        // A fresh launch for each script keeps one round's handlers and entries out of the next.
        LaunchOn(Platform::Editor);
        AdProviders::Register({"Net", [this] { return &network; }});
        Use(&AdsSettingsData::Rewarded, {0});
        Load("a");
        std::string heard;
        AdsManager::OnRewardedClosed().Add([&] { heard += 'C'; });
        int completions = 0;
        AdsManager::OnRewardedComplete().Add([&] { ++completions; });
        ASSERT_TRUE(AdsManager::TryShowRewardedVideoAd([&] { heard += 'R'; }, [&] { heard += 'F'; }));

        FromAnotherThread([&unit = Of("a"), script = std::string(reports)] {
            for (const char report : script) {
                if (report == 'c') unit.OnAdCompleted();
                if (report == 'x') unit.OnAdClosed();
                if (report == 'f') unit.OnAdFailedToLoad("lost", 0);
            }
        });
        EXPECT_EQ(heard, expected) << reports;
        // The comparison yields 1 or 0, so the global event must fire exactly once with a reward
        // and not at all without one.
        EXPECT_EQ(completions, heard.starts_with('R')) << reports;
        EXPECT_FALSE(PauseManager::IsPaused()) << reports;
    }
}

TEST_F(WaterfallTest, AnAdOnScreenStillClosesAfterNewSettingsHaveArrived) {
    // The newer settings come once with an entry added and once with none left. In both cases the
    // close has to reach the manager, or the game would stay paused.
    for (const std::vector<int>& levels : {std::vector{0, 0}, std::vector<int>{}}) {
        Use(&AdsSettingsData::Interstitial, {0});
        Load("a");
        ASSERT_TRUE(AdsManager::ShowInterstitial(true));
        Use(&AdsSettingsData::Interstitial, levels);
        Of("a").OnAdClosed();
        Frames(3);
        EXPECT_FALSE(AdsManager::IsDisplayedInterstitial() || PauseManager::IsPaused());
    }
    EXPECT_EQ(network.starts, 1);
}

}  // namespace
