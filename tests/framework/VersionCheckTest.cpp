/*
 * The game is run as a phone build against a local server that plays the store, to check when it
 * asks the player to update. A launch downloads the page, the parser keeps a newer version in the
 * preferences, and the warning panel and the update button follow from that. Time moves by
 * changing the clock between launches, so preferences and counted requests carry over from one
 * launch to the next. Downloads finish in their own time, which is why the tests wait with Until.
 */
#include "engine/device/Device.h"
#include "engine/device/Preferences.h"
#include "framework/store/CheckVersionModule.h"
#include "framework/ui/WarningPanel.h"
#include "support/LoopbackServer.h"
#include "support/PhoneTest.h"

using namespace engine;
using namespace ZUB;
using namespace std::chrono_literals;

namespace {

class VersionCheckTest : public PhoneTest {
protected:
    static constexpr const char* Path = "/store/apps/details";

    VersionCheckTest() {
        // The game is one step behind the 1.0.6 that the page below offers, so an update is
        // pending unless a test changes the answer.
        game->version = "1.0.5";
        options.environment["BUMPY_STORE_URL"] = store.Url();
        AddScene("MainMenu", R"([{"name": "Canvas", "components": {"Canvas": {}}, "children": [
            {"name": "Update", "position": [-500, 0], "components": {"Image": {"sprite": "ui/update"}, "UpdateAppButton": {}}}]}])");
        store.Answer(Path, Page("1.0.6"));
    }

    static std::string Page(const std::string& version) {
        return "<div>Current Version</div><span><b>" + version + "</b></span>";
    }

    // The time is added to the clock as it stands, so the steps of a test add up.
    void LaunchAfter(std::chrono::hours time) {
        *options.clock += time;
        LaunchOn(Platform::Android);
    }

    LoopbackServer store;
};

TEST_F(VersionCheckTest, AnUpdateCanBePutOffForFourteenDays) {
    LaunchAfter(0h);
    ASSERT_TRUE(Until(&WarningPanel::IsShown));
    EXPECT_EQ(store.Requests().at(0).query.at("id"), game->identifier);
    EXPECT_TRUE(store.Requests()[0].headers.at("User-Agent").starts_with("Mozilla/5.0 (Windows; U;"));
    Tap("Cancel");
    Seconds(1);
    EXPECT_FALSE(WarningPanel::IsShown());
    Tap("Update");
    EXPECT_EQ(Device::OpenedUrls().size(), 1);

    // The panel comes back from the stored version, without a second download.
    LaunchAfter(23h);
    EXPECT_TRUE(WarningPanel::IsShown());
    EXPECT_EQ(store.Requests().size(), 1) << "once a day";

    // The steps now come to 23 + 288 = 311 hours, still short of 14 days (336 hours), so a tap
    // beside the panel may close it.
    LaunchAfter(12 * 24h);
    ASSERT_TRUE(Until(&WarningPanel::IsShown));
    TapAt({20, 700});
    Seconds(1);
    EXPECT_FALSE(WarningPanel::IsShown());

    // At 311 + 26 = 337 hours the 14 days are over: the same tap leaves the panel open, and Cancel
    // quits the game.
    LaunchAfter(26h);
    ASSERT_TRUE(Until(&WarningPanel::IsShown));
    TapAt({20, 700});
    Seconds(1);
    EXPECT_TRUE(WarningPanel::IsShown());
    Tap("Cancel");
    EXPECT_TRUE(Application::Current().WantsToQuit());
}

TEST_F(VersionCheckTest, WhatAPageDoesToAPendingUpdate) {
    LaunchBare();
    // Each case holds the page, the result of ParsePage and the version stored afterwards. A
    // result of true does not mean that the stored version changed.
    const std::vector<std::tuple<std::string, bool, std::string>> cases{
        {Page("1.10"), true, "1.10"},
        {Page("1.0.5"), true, ""},
        {Page("1.0.10"), true, "2.0"},
        {Page("1.x.9"), true, "2.0"},
        {"<i>Current Version<b>3.0.0", true, "2.0"},
        {Page("Varies"), false, "2.0"},
        {">Current Version<b>3.0.0<", false, "2.0"},
        {"", false, "2.0"},
    };
    for (const auto& [page, understood, stored] : cases) {
        // Set anew for each case, so that "2.0" afterwards shows a page that left the pending
        // update alone.
        Preferences::SetString("requereVersionUpdateStr", "2.0");
        EXPECT_EQ(CheckVersionModule::ParsePage(page), understood) << page;
        EXPECT_EQ(Preferences::GetString("requereVersionUpdateStr"), stored) << page;
    }
    EXPECT_EQ(TakeErrors("'1.x.9' is not a version"), 1);
}

// The literal is split after \x9b because a hex escape takes in all hex digits that follow, and
// the 5 would join it.
TEST_F(VersionCheckTest, APageCannotDriveTheTerminalThatShowsTheLog) {
    // A window title, a bell, a cleared screen and U+009B; Cyrillic letters hold bytes of that range.
    store.Answer(Path,
                 "<div>Current Version</div>\x1b]0;owned\a\x1b[2J\xc2\x9b"
                 "5m Версия\n<b>1.0.6</b>");
    LaunchAfter(0h);
    ASSERT_TRUE(Until(&WarningPanel::IsShown)) << "the page is still understood";
    // Escaping has to go by characters, not bytes: В is D0 92, and 92 alone would look like a
    // control code. The line break stays as it is.
    EXPECT_EQ(Logged("\\x1b]0;owned\\x07\\x1b[2J\\u009b5m Версия\n<b>1.0.6</b>"), 1);
    for (const char* raw : {"\x1b", "\a", "\xc2\x9b"}) EXPECT_EQ(Logged(raw), 0);
}

TEST_F(VersionCheckTest, AFailedDownloadClearsTheUpdateAndOtherPlatformsNeverAsk) {
    LaunchAfter(0h);
    ASSERT_TRUE(Until(&CheckVersionModule::IsAvailableUpdateApp));
    *options.clock += 48h;
    // Two days on, a new check would be due, so the unchanged request count is down to the
    // platform and not to the daily limit.
    LaunchOn(Platform::IOS);
    EXPECT_EQ(SceneDirector::FindByName("Update"), nullptr);
    EXPECT_EQ(store.Requests().size(), 1);

    store.Answer(Path, "", 404);
    // This launch is on Android again, and the check is still due from the 48 hours added above.
    LaunchAfter(0h);
    EXPECT_TRUE(Until([] { return !CheckVersionModule::IsAvailableUpdateApp(); }));
    EXPECT_FALSE(Preferences::Has("dateFirstRequereUpdate") || WarningPanel::IsShown());
}

}  // namespace
