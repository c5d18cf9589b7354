/*
 * Checks the Android ads back-end against a recorded SDK: what the game passes to it, and how the
 * game takes its reports from another thread. `SetUp` installs the fake classes, the game's calls
 * leave their arguments in `last`, and a test fetches a listener from there and hands it to
 * `Report`.
 */
#include <thread>

#include <gmock/gmock.h>

#include "ads/AdsManager.h"
#include "ads/android/AndroidClasses.h"
#include "ads/android/SdkRecords.h"
#include "ads/settings/AdsSettings.h"
#include "framework/services/PauseManager.h"
#include "support/PhoneTest.h"

using namespace engine;
using namespace ZUB;
using namespace ZUB::ADS;
using Android::AndroidClasses;
using Android::SdkObject;

namespace {

/// An SDK that only remembers each method's last arguments, for the test to answer as badly as it likes.
class AndroidSdkThreads : public PhoneTest {
protected:
    void SetUp() override {
        // Added before `LaunchOn`, so the fakes are in place by the time the first scene loads.
        game->beforeFirstScene.emplace_back([this] {
            const SdkObject sdk = Recording("", {"show", "hideBanner", "isEnabled", "addStatusListener"});
            // The entry is a number, not a record; the ad status list must stay empty.
            sdk->DefineMethod("getMediationStatus",
                              [](const AndroidArguments&) { return std::string(R"({"infos": [7]})"); });
            // Constructing the bridge yields `sdk`, so later calls on it reach the recorder.
            AndroidBridge::Install(Recording(AndroidClasses::Bridge, {"<init>"}, sdk));
            AndroidBridge::Install(
                Recording(AndroidClasses::Settings, {"applySettings", "setConsent", "setMutedAdSounds"}));
        });
        LaunchOn(Platform::Android);
    }

    SdkObject Recording(const char* name, const std::vector<std::string>& methods,
                        const AndroidValue& answer = {}) {
        auto object = std::make_shared<AndroidObject>(name);
        for (const std::string& method : methods) {
            object->DefineMethod(method, [this, method, answer](const AndroidArguments& arguments) {
                // Keyed by method name alone: a new call replaces the arguments of the previous
                // one, whichever object received it.
                last[method] = arguments;
                return answer;
            });
        }
        return object;
    }

    void Report(const AndroidValue& proxy, const std::vector<const char*>& methods, const std::string& text) {
        std::thread thread([&] {
            for (const char* method : methods) std::get<SdkObject>(proxy)->Call(method, {text});
        });
        // Frames run while the thread may still be calling, so reports meet a live game loop; the
        // frames after the join handle those that came late.
        Frames(3);
        thread.join();
        Frames(2);
    }

    std::map<std::string, AndroidArguments> last;
};

TEST_F(AndroidSdkThreads, GetsItsRecordsAndLaterChanges) {
    EXPECT_THAT(std::get<std::string>(last["<init>"].at(1)),
                testing::AllOf(testing::StartsWith(R"({"appID":"","adTypes":15,"pluginName":)"),
                               testing::EndsWith(R"("demoMode":1,"bPosition":3,"bSizeW":320,"bSizeH":50})")));
    EXPECT_EQ(
        std::get<std::string>(last["applySettings"].at(0)),
        R"({"analytics":true,"debugMode":false,"loadingMode":2,"childrenTagged":1,"ccpa":0,"muted":false,"bannerRefresh":30})");
    EXPECT_EQ(last["setConsent"], AndroidArguments{false});
    AdsSettings::SetMutedAdSounds(true);
    EXPECT_EQ(last["setMutedAdSounds"], AndroidArguments{true});
}

TEST_F(AndroidSdkThreads, LateReportsOfOneShowDoNotTouchTheNext) {
    // Collects one letter per event: R for the reward, F for the failure, C for the close.
    std::string heard;
    AdsManager::OnRewardedClosed().Add([&] { heard += 'C'; });
    const auto show = [&] {
        AdsManager::TryShowRewardedVideoAd([&] { heard += 'R'; }, [&] { heard += 'F'; });
        return last["show"].at(1);
    };
    const AndroidValue first = show();
    Report(first, {"onShowFailed"}, "lost");
    EXPECT_EQ(TakeErrors("Rewarded show failed: lost"), 1);

    const AndroidValue second = show();
    // The first show is already over, so its listener must add no letter and must not lift the
    // pause of the second.
    Report(first, {"onComplete", "onClosed"}, "");
    EXPECT_EQ(heard, "FC");
    EXPECT_TRUE(PauseManager::IsPaused());
    // The repeated `onClosed` must add no second C.
    Report(second, {"onShown", "onComplete", "onClosed", "onClosed"}, "");
    EXPECT_EQ(heard, "FCRC");
    EXPECT_FALSE(PauseManager::IsPaused());
}

TEST_F(AndroidSdkThreads, MalformedRecordsAreLoggedAndDropped) {
    EXPECT_TRUE(AdsManager::GetAdStatus(AdType::Small).empty());
    int reports = 0;
    AdsManager::OnStatusChanged::Add([&](const std::shared_ptr<IAdStatus>&) { ++reports; });
    // Cut off, with an unknown state, empty, and valid: three are logged and one is reported.
    for (const char* record : {"{", R"({"state": 900})", "", R"({"name": "Good"})"}) {
        Report(last["addStatusListener"].at(0), {"onAdStatusChanged"}, record);
    }
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(TakeErrors("the SDK's"), 3);
}

}  // namespace
