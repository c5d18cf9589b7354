/*
 * Checks which ad order and settings the game ends up with when a built-in record, a downloaded
 * order and remote switches disagree. The remote-order tests point the game at a loopback server
 * through environment values set before launch, script the server's answer, launch, then read the
 * result through the static ads classes. Time is moved by hand, through the options' clock between
 * launches or by running seconds of the game. Errors that a test expects are collected with
 * TakeErrors, whose count is part of the check.
 */
#include <gmock/gmock.h>

#include "ads/AdsManager.h"
#include "ads/banner/EditorBannerUtils.h"
#include "ads/settings/AdsSettings.h"
#include "framework/utilities/ConstSettings.h"
#include "framework/utilities/Utils.h"
#include "support/LoopbackServer.h"
#include "support/PhoneTest.h"

using namespace engine;
using namespace ZUB;
using namespace ZUB::ADS;
using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

class RemoteOrderTest : public PhoneTest {
protected:
    static constexpr const char* Path = "/Scr/mdx.php";
    // Interstitial mixes good and bad indexes on purpose. -1 and 7 lie outside the three providers
    // and 2 points at the null one, so just 1 and 0 remain, in that order: Dummy2_Second, then
    // Dummy3.
    static constexpr const char* GoodOrder = R"({
        "providers": [{"net": "Dummy3", "settings": "", "load_mode": 2, "new": 1}, {"net": "Dummy2", "label": "Second"}, null],
        "Banner": [0], "Interstitial": [-1, 1, 7, 2, 0], "Rewarded": [0],
        "interstitial_delay": 45, "children_tagged": 0, "unheard_of": true})";

    // Members are constructed before this body runs, so the server already has its address, and
    // the values are in place before a test body launches the game.
    RemoteOrderTest() {
        options.environment["BUMPY_AD_ORDER_URL"] = server.Url();
        options.environment["BUMPY_AD_ORDER_SALT"] = "thirteenchars";
    }

    // A space follows each name, the last one too, so expected strings end with a space. An entry
    // without a label shows its bare network name.
    static std::string Interstitials() {
        std::string names;
        for (const auto& entry : AdsManager::GetAdOrder(AdType::Interstitial))
            names += entry->identifier() + " ";
        return names;
    }

    void LaunchAndAwaitOrder() {
        LaunchOn(Platform::IOS);
        ASSERT_TRUE(Until(&AdsManager::IsInterstitialReady));
    }

    LoopbackServer server;
};

TEST_F(RemoteOrderTest, IsFetchedMergedAndTrustedForAnHour) {
    server.Answer(Path, GoodOrder);
    LaunchAndAwaitOrder();
    const std::string alias = ConstSettings::GetApplicationAlias();
    // The hash is the MD5 of the alias, the platform number and the salt joined without
    // separators, so the 1 in it is the same 1 that is sent as the platform. The matcher ignores
    // the order of the parameters but fails on an extra one.
    EXPECT_THAT(server.Requests().at(0).query,
                testing::UnorderedElementsAre(std::pair("platform", "1"), std::pair("bundle", alias),
                                              std::pair("lang", "English"),
                                              std::pair("hash", Utils::Md5Sum(alias + "1thirteenchars"))));
    EXPECT_EQ(Interstitials(), "Dummy2_Second Dummy3 ");
    EXPECT_EQ(AdsSettings::GetInterstitialInterval(), 45);
    EXPECT_EQ(AdsSettings::GetBannerRefreshDelay(), 30);
    EXPECT_TRUE(AdsSettings::Content::IsTaggedForChildren()) << "the service has no say in this";

    *options.clock += 59min;
    // After 59 minutes the stored order still counts as fresh, so the request count stays at 1.
    // The next step brings the age to 61 minutes and a second request goes out.
    LaunchAndAwaitOrder();
    EXPECT_EQ(server.Requests().size(), 1);
    EXPECT_EQ(Interstitials(), "Dummy2_Second Dummy3 ");

    *options.clock += 2min;
    server.Answer(Path, "", 500);
    LaunchAndAwaitOrder();
    EXPECT_EQ(server.Requests().size(), 2);
    EXPECT_EQ(TakeErrors("|Core:500") + TakeErrors("downloaded empty data"), 2);
    EXPECT_EQ(Interstitials(), "Dummy2_Second Dummy3 ") << "an old order is better than none";
}

TEST_F(RemoteOrderTest, ABadOneLeavesTheBuiltInOrderUntilTheRetry) {
    // The brackets balance, so this is well-formed JSON whose only oddity is 100,000 nested
    // arrays, enough to exhaust the stack of a parser that recurses without a limit.
    const std::string deep =
        R"({"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + R"(,"b":1,"c":2})";
    for (const std::string& body :
         {std::string("<html>"), std::string("[]"), std::string(R"({"interstitial_delay": 1})"),
          std::string(R"({"providers": [{"lvl": 1e99}]})"), deep, std::string(1'000'000, ' ')}) {
        server.Answer(Path, body);
        // The bad body is planted as the stored order too, so a launch can meet it on disk as well
        // as from the server.
        WriteFileAtomically(options.cacheFolder / "AdsRemoteOrder", body);
        LaunchAndAwaitOrder();
        EXPECT_GE(TakeErrors("MDX "), 2) << body.substr(0, 40);
        EXPECT_EQ(Interstitials(), "Dummy1_First Dummy2_Second ");
        // One of the bodies is valid JSON with an interval of 1 but no providers. Still reading 30
        // shows that nothing is taken from a rejected order, not even a usable field.
        EXPECT_EQ(AdsSettings::GetInterstitialInterval(), 30);
    }
    server.Answer(Path, GoodOrder);
    // The server answers well from here on, yet 290 seconds of play change nothing. The new order
    // then arrives in the running game, without another launch.
    Seconds(290);
    EXPECT_EQ(Interstitials(), "Dummy1_First Dummy2_Second ");
    EXPECT_TRUE(Until([] { return Interstitials() == "Dummy2_Second Dummy3 "; }));
    EXPECT_TRUE(AdsManager::IsInterstitialReady());
}

TEST_F(RemoteOrderTest, AnOrderThatComesLateStillBringsTheMenusBanner) {
    // A failure falls back to the built-in order; it is asked again at the next launch.
    for (const int status : {500, 200}) {
        // The failure has to come first: after a good answer the stored order would be trusted for
        // an hour and the second launch would not ask, leaving one request instead of two.
        server.Answer(Path, GoodOrder, status, 3s);
        options.platform = Platform::IOS;
        Launch();
        ASSERT_TRUE(Arrives("MainMenu"));
        // Guards the test itself: if the order had already arrived by the time the menu opens, the
        // banner below would prove nothing about a late one.
        EXPECT_FALSE(AdsManager::IsAdsProcessing(AdType::Small)) << "the order was not late";
        EXPECT_TRUE(Until(&AdsManager::GetBannerVisible, 10)) << status;
        EXPECT_EQ(TakeErrors("|Core:500") + TakeErrors("downloaded empty data"), status == 200 ? 0 : 2);
        Quit();
    }
    EXPECT_EQ(server.Requests().size(), 2);
}

TEST_F(RemoteOrderTest, OnlyIOSAsksForOne) {
    for (const Platform platform : {Platform::Desktop, Platform::Editor, Platform::Android})
        LaunchOn(platform);
    EXPECT_TRUE(server.Requests().empty());
}

using AdsSettingsTest = PhoneTest;

TEST_F(AdsSettingsTest, AMergeKeepsUnusedTypesOffAndEndsWithTheHouseAd) {
    LaunchBare();
    AdsSettingsData builtIn;
    builtIn.SetDemoSettings(Platform::IOS);
    builtIn.Interstitial.clear();
    AdsSettingsData order;
    ASSERT_TRUE(order.Overwrite(R"({"providers": [{"net": "AdMob", "label": "DEMO"}, {"net": "ZUBTarget"}],
                                    "Banner": [1, 0], "Interstitial": [0, 1], "Rewarded": [0]})"));
    // Interstitial was emptied in the built-in record, so the order's [0, 1] for it is dropped,
    // while the app id that the order lacks is filled in.
    order.Overwrite(builtIn, false);
    order.AddTargetAdToEnd();
    EXPECT_TRUE(order.providers[0].IsDemo());
    EXPECT_EQ(order.providers.back().identifier(), "ZUBTarget_Endless");
    // The house ad becomes provider 2 and joins the end of Banner. It is not added to the empty
    // Interstitial list, nor to Rewarded.
    EXPECT_THAT(order.Banner, ElementsAre(1, 0, 2));
    EXPECT_THAT(order.Interstitial, ElementsAre());
    EXPECT_THAT(order.Rewarded, ElementsAre(0));
    EXPECT_EQ(order.admob_app_id, builtIn.admob_app_id);
}

TEST_F(AdsSettingsTest, RemoteSwitchesOverruleTheRecordAndArriveWhileTheGameRuns) {
    SetRemoteSettings(R"({"delay_ad_intertitial": 0, "refresh_banner": 0, "use_ad_banner": "wrong type"})");
    LaunchOn(Platform::Editor);
    AdsSettings::SetInterstitialInterval(45);
    // The local interval of 45 would still be running; the remote 0 wins over it.
    EXPECT_TRUE(AdsManager::IsInterDelayPassed());
    // A remote 0 comes out as 10, and the request for 40000 below is cut to 32767, the largest
    // signed 16-bit number.
    EXPECT_EQ(AdsSettings::GetBannerRefreshDelay(), 10);
    AdsSettings::RequestBannerRefreshDelay(40000);
    EXPECT_EQ(AdsSettings::GetBannerRefreshDelay(), 32767);
    EXPECT_TRUE(AdsManager::IsAdsProcessing(AdType::Small));

    Application::Current().SetInBackground(true);
    Frames();
    // The switch changes while the game is in the background and is picked up on the return, with
    // no new launch.
    SetRemoteSettings(R"({"use_ad_banner": false})");
    Application::Current().SetInBackground(false);
    Frames();
    EXPECT_FALSE(AdsManager::IsAdsProcessing(AdType::Small));
}

TEST_F(AdsSettingsTest, EntriesAreBlockedByNameOrBySystemVersion) {
    // Empty items block nothing and blanks around a name are dropped. A trailing star matches any
    // ending, so Star_One is blocked, while Plain must equal the whole identifier, which lets
    // Plain_One through.
    SetRemoteSettings(R"({"blacklist_ads": ",, Star* ,Plain"})");
    LaunchOn(Platform::Android);  // API level 29
    EXPECT_TRUE(MediationInfo("Star", "One").IsBlocked());
    EXPECT_TRUE(MediationInfo("Plain").IsBlocked());
    EXPECT_FALSE(MediationInfo("Plain", "One").IsBlocked());
    // One matching rule is enough, as 29 is in the first row. Comparisons are strict, and 2 does
    // not match 29 by its first digit. In the last row "<inf" and ">-1" would both hold for 29 as
    // numbers, so false shows that such operands are not accepted.
    for (const auto& [rules, blocked] : {std::pair{"<5.1, 29", true},
                                         {"29.0", true},
                                         {">28.5", true},
                                         {"<30", true},
                                         {"<29,>29,2", false},
                                         {"new,<inf,>-1,>,,", false}}) {
        MediationInfo entry("Other");
        entry.blacklist_os = rules;
        EXPECT_EQ(entry.IsBlocked(), blocked) << rules;
    }
}

TEST_F(AdsSettingsTest, ThePreviewTakesTheNearestDevice) {
    LaunchBare();
    const Vec2 size = EditorBannerUtils::GetAdSizeForScreen(AdSize::Standard_banner_320x50, {1920, 1080});
    // The size keeps the banner's shape: 1056 / 165 is 6.4, as is 320 / 50.
    EXPECT_NEAR(Length(size - Vec2(1056, 165)), 0, 0.01);
    EXPECT_EQ(EditorBannerUtils::GetBannerProp(1.6F).resolution, Vec2(800, 480));
    // A ratio of 3 is far wider than 1110 by 540, about 2.06, and still gets that device rather
    // than none.
    EXPECT_EQ(EditorBannerUtils::GetBannerProp(3).resolution, Vec2(1110, 540));
}

}  // namespace
