/*
 * Each test drives one framework helper in a launched game and compares its answer with a fixed
 * value. Resource files and options such as the clock or the platform are set before the launch
 * that is to see them. Mistakes in the data are checked twice: by the fallback value that the
 * helper gives, and by the number of errors that the test takes from the log. Utilities and
 * Settings are two suite names for the same fixture, while the cipher test needs no launch at all.
 */
#include "engine/device/Device.h"
#include "engine/device/Preferences.h"
#include "engine/graphics/Screen.h"
#include "framework/settings/ZUBSettings.h"
#include "framework/utilities/BufferManager.h"
#include "framework/utilities/ConstSettings.h"
#include "framework/utilities/EncryptionTool.h"
#include "framework/utilities/RandomPickers.h"
#include "framework/utilities/ScreenResolution.h"
#include "support/FrameworkTest.h"

using namespace engine;
using namespace ZUB;

namespace {

using Utilities = FrameworkTest;
using Settings = FrameworkTest;

TEST_F(Utilities, TheBufferTellsKeysAndValuesApartByType) {
    LaunchBare();
    BufferManager::SetVar(Vars::SelectedTruck, AdType::Rewarded);
    EXPECT_EQ(BufferManager::GetVar<AdType>(Vars::SelectedTruck), AdType::Rewarded);
    // The type asked for must match the type stored: the entry holds an AdType, so reading it as
    // int gives the fallback 7 and not the number behind the enum value.
    EXPECT_EQ(BufferManager::GetVar<int>(Vars::SelectedTruck, 7), 7);
    EXPECT_EQ(BufferManager::GetVar(BufferVars::Scores, AdType::None), AdType::None);
    BufferManager::RemoveVar(Vars::SelectedTruck);
    EXPECT_EQ(BufferManager::GetVar(Vars::SelectedTruck, AdType::None), AdType::None);
}

TEST_F(Utilities, AStoredTimeKeepsItsFormatAndAnUnreadableOneGivesTheDefault) {
    using namespace std::chrono;
    // The fixed clock makes the stored text predictable, so it can be compared whole. Another text
    // here means that times saved by earlier launches may no longer be read.
    options.clock = sys_days{2026y / January / 1};
    LaunchBare();
    Utils::SetCurrentTimeToPref("seen");
    EXPECT_EQ(Preferences::GetString("seen"), "-8584343812854775808");

    *options.clock += hours(25);
    LaunchBare();
    // After 25 hours a span of 1 has passed and a span of 2 has not, so the unit is a day. Each
    // default is the opposite of the expected answer, so a stored time that failed to parse would
    // show up.
    EXPECT_TRUE(Utils::HasTimePassed("seen", 1, false));
    EXPECT_FALSE(Utils::HasTimePassed("seen", 2, true));
    for (const char* text : {"", "yesterday", "99999999999999999999999"}) {
        Preferences::SetString("seen", text);
        // Both defaults are tried, because one alone could agree with a computed answer by chance.
        EXPECT_TRUE(Utils::HasTimePassed("seen", 1, true) && !Utils::HasTimePassed("seen", 1, false)) << text;
    }
}

TEST(Ciphers, GiveTheStandardResultsAndRefuseDamagedInput) {
    EXPECT_EQ(Utils::Md5Sum("a"), "0cc175b9c0f1b6a831c399e269772661");

    const EncryptionTool tool("0123456789abcdef0123456789abcdef");
    // The result is compared with a constant, so equal text under an equal key must give equal
    // output. The 24 Base64 characters hold 16 bytes, while the word itself takes 12 in UTF-8.
    EXPECT_EQ(tool.EncryptString("Привет"), "OSIHCEvm5S/c+JX0h1FHGg==");
    EXPECT_EQ(tool.DecryptString("OSIHCEvm5S/c+JX0h1FHGg=="), "Привет");
    EXPECT_EQ(tool.EncryptInt(1), "OHvc+3j88Cypp3g6YRzhhw==");
    EXPECT_EQ(tool.DecryptFloat(tool.EncryptFloat(-2.5F)), -2.5F);
    // "AAAA" is valid Base64 but holds just 3 bytes, fewer than the 16 of the results above, so
    // decoding succeeds and the decryption has to refuse it.
    for (const char* damaged : {"not Base64!", "AAAA", ""})
        EXPECT_ANY_THROW(tool.DecryptString(damaged)) << damaged;
    // The macro covers the constructor and the call, so either may be the one that throws.
    EXPECT_ANY_THROW(EncryptionTool("short").EncryptString("text"));
}

TEST_F(Utilities, RandomPickersCycleThroughEverythingAndFollowTheWeights) {
    LaunchBare();
    RandomList<int> list{1, 2, 3, 4, 5};
    const auto round = [&] {
        // Braces evaluate their elements from left to right, so the vector keeps the order of the
        // draws. Function arguments would not promise that.
        return std::vector{list.Get(), list.Get(), list.Get(), list.Get(), list.Get()};
    };
    const auto first = round();
    EXPECT_THAT(first, testing::UnorderedElementsAre(1, 2, 3, 4, 5));
    // The second round repeats the order of the first, so the list is not shuffled again between
    // rounds.
    EXPECT_EQ(round(), first);

    std::array<int, 3> picks{};
    // The weights add up to 4, so index 0 is due 4000 * 1/4 = 1000 times. The tolerance of 100 is
    // over three standard deviations, each about 27. An index out of range, such as -1, would make
    // at() throw.
    for (int i = 0; i < 4000; ++i) ++picks.at(WeightedRandom::RandomW({1, 0, 3}));
    EXPECT_NEAR(picks[0], 1000, 100);
    EXPECT_EQ(picks[1], 0);
    EXPECT_EQ(WeightedRandom::RandomW({}), -1);
}

TEST_F(Utilities, StoreLinksAndVersionNumbers) {
    WriteResource("settings/IdentifierIOS.json", R"({"bundle": "org.bumpytrucks.game", "id": "42"})");
    // In the Android link %3D and %26 stand for = and &, which keeps both utm values inside the
    // one referrer parameter.
    const std::map<Platform, std::string> links{
        {Platform::Desktop, ""},
        {Platform::Android,
         "market://"
         "details?id=org.bumpytrucks.game&referrer=utm_source%3DOpenSelf%26utm_medium%3Dzub_referral"},
        {Platform::IOS,
         "https://app42.links.example.org/?link=https://store.example.org/app/apple-store/id42"
         "&ibi=org.bumpytrucks.game&isi=42&utm_source=OpenSelf&utm_medium=zub_referral&efr=1"}};
    for (const auto& [platform, link] : links) {
        options.platform = platform;
        LaunchBare();
        EXPECT_EQ(ConstSettings::GetApplicationMarketURL(), link);
    }

    // Without its dots 1.0.12 reads 1012. The last unreadable text would read 99999999999, more
    // than a 32-bit int holds, and gives the fallback 1 like the others.
    EXPECT_EQ(ConstSettings::GetVersionNumber("1.0.12"), 1012);
    for (const char* unreadable : {"", "beta", "99999.99999.9"})
        EXPECT_EQ(ConstSettings::GetVersionNumber(unreadable), 1);
}

TEST_F(Utilities, TurningTheScreenIsReportedOnlyWhereItMayTurn) {
    LaunchBare();
    OrientationMonitor::AddOnOrientationChanged(Note("locked"));
    // The order matters: the handler added before this call stays silent even when the window
    // turns later, and the one added after it is told.
    Device::SetRotatesBothWays(true);
    OrientationMonitor::AddOnOrientationChanged(Note("turned"));

    const ScreenResolution size{1280, 720, 2};
    EXPECT_FALSE(size.SetScreen(16.0F / 9, false, true));
    // Just the last flag differs from the call above, and it decides whether the window turns from
    // 1280 by 720 to 720 by 1280.
    EXPECT_TRUE(size.SetScreen(16.0F / 9, false, false));
    Frames(3);
    EXPECT_EQ(Screen::WindowSize(), Vec2(720, 1280));
    EXPECT_THAT(notes, testing::ElementsAre("turned"));
    EXPECT_EQ(TakeErrors("Changed"), 1);
}

TEST_F(Settings, NameTheFirstScene) {
    WriteResource("settings/ProjectSettings.json", R"({"first_scene_name": "Garage"})");
    Start();
    EXPECT_EQ(Loader::GetCurrentSceneName(), "Garage");
}

TEST_F(Settings, OnceLoadedCanCloseTheStartUpGate) {
    WriteResource("settings/ProjectSettings.json", R"({"static_awake_initialization": false})");
    // Assigning the list replaces the game's own hooks, so loading the settings is all that runs
    // before the first scene.
    game->beforeFirstScene = {[] { ZUBSettings::settings(); }};
    Launch();
    Seconds(3);
    EXPECT_EQ(Loader::GetCurrentSceneName(), "InitScene");
    // One error is expected for each hook that waits behind the gate, so the count follows the
    // game's list instead of a fixed number.
    EXPECT_EQ(TakeErrors("by ZUB Settings."), game->afterFirstScene.size());
}

TEST_F(Settings, AMalformedIdentifierIsLoggedAndEmpty) {
    WriteResource("settings/IdentifierIOS.json", "{\"bundle\": ");
    LaunchBare();
    // The colon is the separator alone, with nothing on either side of it.
    EXPECT_EQ(IdentifierIOS::data().ToString(), ":");
    EXPECT_EQ(TakeErrors("IdentifierIOS"), 1);
}

}  // namespace
